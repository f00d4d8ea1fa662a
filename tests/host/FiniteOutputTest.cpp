#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/bitmap/HostClasses.h"
#include "host/core/Warnings.h"
#include "host/render/SceneRender.h"
#include "host/scene/ListEntries.h"
#include "host/scene/MapClasses.h"
#include "host/scene/ParameterJson.h"
#include "host/scene/SceneFile.h"
#include "sdk/ClassDesc.h"
#include "sdk/ParamBlock2Desc.h"

// Every output buffer of every example scene, and of every map class with each of its
// parameters at either end of its range, holds numbers only: no NaN and no infinity, in renders
// of every output and in bakes.
namespace {

using namespace zelkan::host;

const std::filesystem::path kExamples = std::filesystem::path(ZELKAN_SOURCE_DIR) / "examples";

// "" when every value of the image is finite, else where the first other one is.
std::string firstNonFinite(const Image& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgba& p = image.at(x, y);
      for (float v : {p.r, p.g, p.b, p.a}) {
        if (!std::isfinite(v)) {
          std::ostringstream where;
          where << "pixel (" << x << ", " << y << ") holds " << v;
          return where.str();
        }
      }
    }
  }
  return "";
}

// Renders and bakes every output of the scene at size x size and checks each buffer.
void expectFiniteOutputs(Scene& scene, int size, const std::string& name) {
  scene.render.width = scene.render.height = size;
  const TileRenderOptions options{.threads = 1};
  for (Aov aov : {Aov::Color, Aov::Mono, Aov::Bump, Aov::Normal}) {
    const std::string rendered =
        firstNonFinite(renderScene(scene, scene.render.time(), aov, options));
    EXPECT_EQ(rendered, "") << name << ", render of " << aovName(aov);
    BakeSettings bake;
    bake.width = bake.height = size;
    const std::string baked = firstNonFinite(bakeScene(scene, bake, aov, options));
    EXPECT_EQ(baked, "") << name << ", bake of " << aovName(aov);
  }
}

TEST(FiniteOutputs, OfEveryExampleScene) {
  registerHostClasses();
  int scenes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kExamples)) {
    if (entry.path().extension() != ".json") continue;
    Scene scene = loadScene(entry.path());
    expectFiniteOutputs(scene, 24, entry.path().filename().string());
    ++scenes;
  }
  EXPECT_GT(scenes, 0) << "no example scenes in " << kExamples;
}

// A value at one end of a parameter's range, as a scene gives it.
struct Extreme {
  std::string block, parameter;
  Json value;
};

// Both ends of every number, list choice and switch of a class's blocks.
std::vector<Extreme> extremesOf(ClassDesc2& cd) {
  std::vector<Extreme> extremes;
  for (int b = 0; b < cd.NumParamBlockDescs(); ++b) {
    const ParamBlockDesc2& block = *cd.GetParamBlockDesc(b);
    for (int p = 0; p < block.Count(); ++p) {
      const ParamDef& def = block.ParamAt(p);
      if (!isSceneParameter(def)) continue;
      const std::string blockName = block.InternalName();
      if (def.type == ParamType::Int && isListChoice(def)) {
        const std::vector<std::string>& entries = listEntryTexts(block, def);
        if (entries.empty()) continue;
        extremes.push_back({blockName, def.name, 0});
        extremes.push_back({blockName, def.name, int(entries.size()) - 1});
      } else if ((def.type == ParamType::Float || def.type == ParamType::Int) &&
                 def.range.present) {
        const auto value = [&](float v) {
          return def.type == ParamType::Int ? Json(int(v)) : floatJson(v);
        };
        extremes.push_back({blockName, def.name, value(def.range.low)});
        extremes.push_back({blockName, def.name, value(def.range.high)});
      } else if (def.type == ParamType::Bool) {
        extremes.push_back({blockName, def.name, false});
        extremes.push_back({blockName, def.name, true});
      }
    }
  }
  return extremes;
}

TEST(FiniteOutputs, OfEveryMapClassAtTheEndsOfEveryParameter) {
  registerHostClasses();
  const auto previous = setWarningSink([](const std::string&) {});
  int cases = 0;
  for (ClassDesc2* cd : mapClasses()) {
    const std::string className = classNameOf(*cd);
    for (const Extreme& extreme : extremesOf(*cd)) {
      Json document = {{"map", {{"class", className}}}};
      document["map"]["blocks"][extreme.block][extreme.parameter] = extreme.value;
      const std::string name = className + " " + extreme.parameter + " = " + extreme.value.dump();
      Scene scene = parseScene(document.dump(), name);
      expectFiniteOutputs(scene, 6, name);
      ++cases;
    }
  }
  setWarningSink(previous);
  EXPECT_GT(cases, 100) << cases;
}

}  // namespace
