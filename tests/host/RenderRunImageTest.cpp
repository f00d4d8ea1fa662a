/*
 * Checks that shading a map in runs of pixels gives the same image, byte for byte, as shading it
 * one sample at a time. The first two tests draw each image twice: once from the map itself, where
 * the renderer can use its run interface, and once through a wrapper that forwards evaluation but
 * hides that interface. They sweep the example scenes over outputs, sample counts and settings,
 * for object renders and for bakes. The last test drives a bake shader by hand on one long row.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ExampleScenes.h"
#include "host/bitmap/HostClasses.h"
#include "host/render/SceneRender.h"
#include "host/render/TextureBake.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneFile.h"
#include "sdk/ShadeContext.h"
#include "sdk/Texmap.h"

namespace {

using zelkan::host::Aov;
using zelkan::host::Image;
using zelkan::host::PassOutputs;
using zelkan::host::Shading;

// The map it wraps, evaluated sample by sample: it answers every evaluation by the wrapped map's
// own and offers no run interface, so a renderer shades it pixel by pixel.
class SampleBySample : public Texmap {
 public:
  // Keeps a reference and owns nothing, so the wrapped map, and the scene that holds it, must
  // outlive the wrapper.
  explicit SampleBySample(Texmap& map) : map_(map) {}
  AColor EvalColor(ShadeContext& sc) override { return map_.EvalColor(sc); }
  float EvalMono(ShadeContext& sc) override { return map_.EvalMono(sc); }
  Point3 EvalNormalPerturb(ShadeContext& sc) override { return map_.EvalNormalPerturb(sc); }
  void Update(TimeValue t, Interval& valid) override { map_.Update(t, valid); }
  // Does not pass the reset on, so the map that both renders share keeps its parameters.
  void Reset() override {}
  Interval Validity(TimeValue t) override { return map_.Validity(t); }

 private:
  Texmap& map_;
};

// Sizes are compared first so that memcmp reads equal lengths. Comparing bytes is stricter than
// comparing floats: 0.0 and -0.0 differ, while two NaNs with the same bits are equal.
bool sameBytes(const Image& a, const Image& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::memcmp(a.pixels().data(), b.pixels().data(),
                     a.pixels().size() * sizeof(zelkan::host::Rgba)) == 0;
}

struct PassCase {
  const char* name;
  PassOutputs outputs;
};

const PassCase kPasses[] = {
    {"color", {Aov::Color}},
    {"mono", {Aov::Mono}},
    {"color, mono and normal", {Aov::Color, Aov::Mono, Aov::Normal}},
    {"bump and color", {Aov::Bump, Aov::Color}},
};

class RenderRunImage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zelkan::host::registerHostClasses(); }
};

// Every example scene, and a few noise maps of the run tests' kind, rendered on its object with
// runs where the map offers them, is byte for byte the render shaded sample by sample, for every
// pass, sample count, shading, thread count and region, filtered (one thread) or not (three).
TEST_F(RenderRunImage, ObjectRendersEqualTheSampleBySampleRender) {
  for (const auto& path : exampleScenes()) {
    zelkan::host::Scene scene = zelkan::host::loadScene(path);
    Texmap* map = scene.map();
    ASSERT_NE(map, nullptr) << path;
    SampleBySample single(*map);
    zelkan::host::RenderSettings settings = scene.render;
    settings.width = 70;
    settings.height = 45;
    for (const PassCase& pass : kPasses) {
      for (const int samples : {1, 4}) {
        for (const Shading shading : {Shading::Flat, Shading::Lit}) {
          for (const int threads : {1, 3}) {
            settings.samples = samples;
            settings.shading = shading;
            // Filtering and region are tied to the thread count instead of having loops of their
            // own: one thread renders filtered with the default region, three render an offset
            // region unfiltered. That keeps it at 4 * 2 * 2 * 2 = 32 pairs of renders per scene.
            settings.filtering = threads == 1;
            zelkan::host::TileRenderOptions options;
            options.threads = threads;
            if (threads == 3) options.region = {5, 3, 41, 37};
            const std::vector<Image> runs =
                zelkan::host::renderMapTreeOutputs(*map, settings, 0, pass.outputs, options);
            const std::vector<Image> each =
                zelkan::host::renderMapTreeOutputs(single, settings, 0, pass.outputs, options);
            ASSERT_EQ(runs.size(), each.size());
            for (size_t k = 0; k < runs.size(); ++k) {
              EXPECT_TRUE(sameBytes(runs[k], each[k]))
                  << path.filename() << ": " << pass.name << ", " << samples << " samples, "
                  << zelkan::host::shadingName(shading) << ", " << threads << " threads, output "
                  << k;
              // Two blank images would also be equal, so a leading colour output must show
              // something for the comparison to mean anything.
              if (k == 0 && pass.outputs.front() == Aov::Color) {
                const Image blank(runs[k].width(), runs[k].height());
                EXPECT_FALSE(sameBytes(runs[k], blank)) << path.filename();
              }
            }
          }
        }
      }
    }
  }
}

// The same for bakes, filtered or not, seamless or not.
TEST_F(RenderRunImage, BakesEqualTheSampleBySampleBake) {
  for (const auto& path : exampleScenes()) {
    zelkan::host::Scene scene = zelkan::host::loadScene(path);
    Texmap* map = scene.map();
    ASSERT_NE(map, nullptr) << path;
    SampleBySample single(*map);
    // Going straight to the bake shaders leaves the update to the test; one call serves both
    // sides, because the wrapper evaluates this same map.
    Interval valid = FOREVER;
    map->Update(0, valid);
    for (const PassCase& pass : kPasses) {
      for (const int samples : {1, 4}) {
        for (const bool filtering : {true, false}) {
          for (const bool seamless : {false, true}) {
            zelkan::host::BakeSettings settings;
            settings.width = 70;
            settings.height = 45;
            settings.samples = samples;
            settings.filtering = filtering;
            settings.seamless = seamless;
            zelkan::host::TileRenderOptions options;
            options.threads = samples == 1 ? 1 : 4;
            if (seamless) options.region = {33, 1, 37, 40};
            // Both maps pass through the same settings, outputs and options, so how they are
            // evaluated is the only difference. The layer count has to match the number of outputs
            // the shaders write.
            const auto bake = [&](Texmap& m) {
              return zelkan::host::renderLayers(
                  settings.width, settings.height, int(pass.outputs.size()),
                  zelkan::host::bakeShaders(m, settings, pass.outputs), options);
            };
            const std::vector<Image> runs = bake(*map), each = bake(single);
            for (size_t k = 0; k < runs.size(); ++k) {
              EXPECT_TRUE(sameBytes(runs[k], each[k]))
                  << path.filename() << ": " << pass.name << ", " << samples << " samples, "
                  << (filtering ? "filtered" : "unfiltered") << (seamless ? ", seamless" : "")
                  << ", output " << k;
            }
          }
        }
      }
    }
  }
}

// A shader handed a row longer than a tile shades it as the renderer's tile rows would: pixel
// for pixel what shade gives.
TEST_F(RenderRunImage, ARowLongerThanATileIsEveryPixelsOwnValue) {
  zelkan::host::Scene scene = zelkan::host::loadScene(
      std::filesystem::path(ZELKAN_SOURCE_DIR) / "examples" / "noise_fbm.json");
  Texmap* map = scene.map();
  Interval valid = FOREVER;
  map->Update(0, valid);
  zelkan::host::BakeSettings settings;
  settings.width = 100;
  settings.height = 9;
  settings.filtering = false;
  const PassOutputs outputs{Aov::Color};
  const auto shader = zelkan::host::bakeShaders(*map, settings, outputs)();
  std::vector<zelkan::host::Rgba> row(100);
  // One pointer per output, aimed at the first pixel to be written: with a start of 3 the 97
  // pixels fill row[3] to row[99], so index and x coordinate agree in the loop below.
  zelkan::host::Rgba* rows[] = {row.data() + 3};
  shader->shadeRow(3, 7, 97, rows);
  for (int x = 3; x < 100; ++x) {
    zelkan::host::Rgba alone;
    shader->shade(x, 7, &alone);
    EXPECT_EQ(std::memcmp(&alone, &row[size_t(x)], sizeof alone), 0) << x;
  }
}

}  // namespace
