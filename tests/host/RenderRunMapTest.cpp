/*
 * Compares a noise map's run evaluation with its single evaluation, down to the individual calls
 * made on the shade context. Scenes are parsed from a table of JSON snippets, and each map is
 * evaluated on two identically placed sets of logging contexts, one by EvalColor and one by
 * EvalColorRun. The resulting colours, call logs and G-buffer ids must then match exactly. Because
 * evaluation changes a context's log and cache, each run length starts with new contexts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/bitmap/HostClasses.h"
#include "host/render/BakeShadeContext.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneFile.h"
#include "sdk/ParamBlock2.h"
#include "sdk/TexmapRun.h"
#include "sdk/TextureOutput.h"

namespace {

using zelkan::host::BakeShadeContext;

// A bake context that writes down, in order, the calls a map's frame makes on it and the
// values they carry, so that a run can be compared with EvalColor call for call.
class LoggingContext : public BakeShadeContext {
 public:
  // 97 and 61 are also the moduli used in place, which keeps the pixels chosen there inside the
  // bake.
  LoggingContext() : BakeShadeContext(97, 61, true, 0) {}

  // A flat list of entries, each an operation number followed by its values as raw bits: five
  // words in all for a colour, four for a point, two for an id. Bit patterns make NaNs comparable
  // and keep 0.0 apart from -0.0.
  std::vector<uint32_t> log;

  bool GetCache(Texmap* map, AColor& c) override {
    const bool hit = BakeShadeContext::GetCache(map, c);
    // A miss is logged with a default colour, so the entry does not depend on what c held before.
    note(1, hit ? c : AColor());
    return hit;
  }
  void PutCache(Texmap* map, const AColor& c) override {
    note(2, c);
    BakeShadeContext::PutCache(map, c);
  }
  void SetGBufferID(int id) override {
    log.push_back(3);
    log.push_back(uint32_t(id));
    BakeShadeContext::SetGBufferID(id);
  }
  Point3 P() override { return noted(4, BakeShadeContext::P()); }
  Point3 PObj() override { return noted(5, BakeShadeContext::PObj()); }
  Point3 UVW(int channel) override { return noted(6, BakeShadeContext::UVW(channel)); }
  // The base call has to come first because it fills in the two vectors, which are then logged as
  // two entries with the same number.
  void DP(Point3& dPdx, Point3& dPdy) override {
    BakeShadeContext::DP(dPdx, dPdy);
    noted(7, dPdx);
    noted(7, dPdy);
  }
  Point3 VectorTo(const Point3& v, RefFrame frame) override {
    return noted(8, BakeShadeContext::VectorTo(v, frame));
  }
  Point3 PointTo(const Point3& p, RefFrame frame) override {
    return noted(9, BakeShadeContext::PointTo(p, frame));
  }

 private:
  void note(uint32_t op, const AColor& c) {
    log.insert(log.end(), {op, std::bit_cast<uint32_t>(c.r), std::bit_cast<uint32_t>(c.g),
                           std::bit_cast<uint32_t>(c.b), std::bit_cast<uint32_t>(c.a)});
  }
  // Returns its argument so that an override can log a value and hand it on in one expression.
  Point3 noted(uint32_t op, const Point3& p) {
    log.insert(log.end(), {op, std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y),
                           std::bit_cast<uint32_t>(p.z)});
    return p;
  }
};

struct MapCase {
  const char* name;
  const char* map;  // the "map" member of a scene
};

// Noise types, fractal types, thresholds, sub-maps in the colour slots, per-parameter maps,
// distortion, the curve and mappings that reject points.
const MapCase kMaps[] = {
    {"default", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1}}})"},
    {"perlin 2D fBm", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.07,
        "noise_function": 0, "fractalType": 3, "levels": 4.5}}})"},
    {"perlin 4D", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.2,
        "noise_function": 2, "phase": 0.3}}})"},
    {"simplex 3D turbulence", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.05,
        "noise_function": 4, "fractalType": 2, "levels": 3.25}}})"},
    {"simplex 2D fractal", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.05,
        "noise_function": 3, "fractalType": 1, "levels": 2.5}}})"},
    {"simplex 4D hetero", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.3,
        "noise_function": 5, "fractalType": 5, "fractalOffset": 0.2}}})"},
    {"worley F2-F1", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1,
        "noise_function": 6, "wF1": -1, "wF2": 1, "worleySpread": 1}}})"},
    {"worley minkovsky 0.5 fBm turbulence", R"({"class": "ZelkanNoise", "blocks": {"params": {
        "size": 0.1, "noise_function": 6, "worleyDistance": 4, "fractalType": 4}}})"},
    {"worley chebychev ridged", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1,
        "noise_function": 6, "worleyDistance": 3, "fractalType": 7, "fractalOffset": 1,
        "fractalGain": 2}}})"},
    {"hybrid multi fractal", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1,
        "fractalType": 6, "fractalOffset": 0.7, "fractalGain": 1.5, "levels": 6}}})"},
    {"thresholds", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1,
        "thresholdLow": 0.45, "thresholdHigh": 0.55}}})"},
    {"map channel 2D", R"({"class": "ZelkanNoise", "blocks": {"Mapping": {"xyz_map": 0},
        "params": {"size": 0.1, "noise_function": 4}}})"},
    {"world XYZ", R"({"class": "ZelkanNoise", "blocks": {"Mapping": {"xyz_map": 3},
        "params": {"size": 0.1}}})"},
    {"screen", R"({"class": "ZelkanNoise", "blocks": {"Mapping": {"xyz_map": 4},
        "params": {"size": 0.1}}})"},
    {"curve", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1,
        "enableCurve": true}}, "curves": [[[0, 0], [0.08, 0.15], [0.2, 0.9], [1, 1]]]})"},
    {"sub-maps in both slots", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1,
        "map1": {"class": "ZelkanNoise", "blocks": {"params": {"size": 0.03}}},
        "map2": {"class": "ZelkanWood"}}}})"},
    {"a sub-map switched off", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1,
        "map2": {"class": "ZelkanNoise"}, "map2Enabled": false}}})"},
    {"size map", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1,
        "bmap1": {"class": "ZelkanNoise", "blocks": {"params": {"size": 0.4}}}}}})"},
    {"levels map", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1,
        "fractalType": 3, "bmap7": {"class": "ZelkanWood"}}}})"},
    {"a param map switched off", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1,
        "fractalType": 3, "bmap7": {"class": "ZelkanWood"}, "bmap7Enabled": false}}})"},
    {"distortion", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1,
        "useDistortion": true, "distortionStr": 0.05,
        "map3": {"class": "ZelkanNoise", "blocks": {"params": {"size": 0.3}}}}}})"},
    {"tiles that reject points", R"({"class": "ZelkanNoise", "blocks": {"Mapping": {
        "xyz_map": 0, "xyz_tile_x": 4, "xyz_tile_y": 4, "xyz_size_x": 0.6, "xyz_size_y": 0.6},
        "params": {"size": 0.1}}})"},
};

// The shading points of a run: pixels spread over the bake, half of them filtered, one with
// maps off and two with a result already cached for the map.
void place(std::vector<LoggingContext>& contexts, Texmap* map) {
  for (size_t i = 0; i < contexts.size(); ++i) {
    LoggingContext& sc = contexts[i];
    sc.filterMaps = i % 3 != 0;
    sc.moveToPixel(int(i * 37 % 97), int(i * 11 % 61));
    sc.doMaps = i != 5;
    // The negative and above-one channels would show up any clamping of a cached colour.
    if (i == 7 || i == 20) sc.PutCache(map, AColor(0.25f, -0.5f, 2.0f, 0.75f));
    // PutCache has just logged itself; clearing leaves only the calls made during evaluation.
    sc.log.clear();
  }
}

void expectSameBits(const AColor& a, const AColor& b, const std::string& where) {
  EXPECT_EQ(std::bit_cast<uint32_t>(a.r), std::bit_cast<uint32_t>(b.r)) << where;
  EXPECT_EQ(std::bit_cast<uint32_t>(a.g), std::bit_cast<uint32_t>(b.g)) << where;
  EXPECT_EQ(std::bit_cast<uint32_t>(a.b), std::bit_cast<uint32_t>(b.b)) << where;
  EXPECT_EQ(std::bit_cast<uint32_t>(a.a), std::bit_cast<uint32_t>(b.a)) << where;
}

// The run gives each context what EvalColor gives it, with the same calls made on it in the
// same order, for every run length up to one past a tile row, and runs longer than the frame
// hands a map at a time.
void expectRunsMatchEvalColor(Texmap* map, const std::string& name) {
  ITexmapRun* run = GetTexmapRun(*map);
  // This assertion leaves just this helper, so a caller's loop goes on to the next map.
  ASSERT_NE(run, nullptr) << name;
  std::vector<int> lengths;
  // Starts at 0, an empty run with no contexts; 32 is a full tile row and 33 goes one past it.
  for (int n = 0; n <= 33; ++n) lengths.push_back(n);
  lengths.insert(lengths.end(), {64, 65, 130});
  for (const int n : lengths) {
    const size_t count = static_cast<size_t>(n);
    std::vector<LoggingContext> single(count), together(count);
    place(single, map);
    place(together, map);
    // The results start at 9 so that an element the run fails to write shows up as a mismatch.
    std::vector<AColor> expected(count), got(count, AColor(9.0f, 9.0f, 9.0f, 9.0f));
    for (int i = 0; i < n; ++i) expected[size_t(i)] = map->EvalColor(single[size_t(i)]);
    std::vector<ShadeContext*> pointers;
    // The vector keeps its size from here on, so these addresses stay valid for the run.
    for (LoggingContext& sc : together) pointers.push_back(&sc);
    run->EvalColorRun(pointers.data(), n, got.data());
    for (int i = 0; i < n; ++i) {
      const std::string where =
          name + ", run of " + std::to_string(n) + ", sample " + std::to_string(i);
      expectSameBits(got[size_t(i)], expected[size_t(i)], where);
      EXPECT_EQ(together[size_t(i)].log, single[size_t(i)].log) << where;
      EXPECT_EQ(together[size_t(i)].out.gbufId, single[size_t(i)].out.gbufId) << where;
    }
  }
}

class RenderRunMap : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zelkan::host::registerHostClasses(); }

  // Splices the snippet in as the "map" member of a scene object and passes the case name along to
  // the parser. The map is updated at time 0 before the scene is returned, so callers can evaluate
  // it at once; one that changes parameters afterwards has to update it again.
  static zelkan::host::Scene sceneOf(const MapCase& c) {
    zelkan::host::Scene scene =
        zelkan::host::parseScene(std::string(R"({"map": )") + c.map + "}", c.name);
    Interval valid = FOREVER;
    scene.map()->Update(0, valid);
    return scene;
  }
};

TEST_F(RenderRunMap, NoiseRunsEqualEvalColorContextByContext) {
  for (const MapCase& c : kMaps) {
    zelkan::host::Scene scene = sceneOf(c);
    expectRunsMatchEvalColor(scene.map(), c.name);
  }
}

// The frame's own part: a G-buffer id and an output filter that changes every colour.
TEST_F(RenderRunMap, NoiseRunsKeepTheGBufferIdAndTheOutputFilter) {
  for (const std::string name : {"default", "worley F2-F1", "sub-maps in both slots"}) {
    // The search result is dereferenced directly, so the three names must stay in kMaps exactly as
    // written.
    const MapCase& c = *std::find_if(std::begin(kMaps), std::end(kMaps),
                                     [&](const MapCase& m) { return m.name == name; });
    zelkan::host::Scene scene = sceneOf(c);
    Texmap* map = scene.map();
    map->SetGBufID(7);
    // Reference 1 is tried first and then every reference in turn, so the test depends on the type
    // of the output and not on its position. dynamic_cast turns a null reference into null, so
    // empty slots are passed over.
    auto* output = dynamic_cast<TextureOutput*>(map->GetReference(1));
    for (int i = 0; output == nullptr && i < map->NumRefs(); ++i) {
      output = dynamic_cast<TextureOutput*>(map->GetReference(i));
    }
    ASSERT_NE(output, nullptr);
    output->GetParamBlock(0)->SetValue(kOutputAmount, 0, 1.7f);
    output->GetParamBlock(0)->SetValue(kOutputInvert, 0, 1);
    // sceneOf has updated the map with the old values, so the new amount and inversion need a
    // second update before evaluation.
    Interval valid = FOREVER;
    map->Update(0, valid);
    expectRunsMatchEvalColor(map, std::string(c.name) + " with id and output");
  }
}

}  // namespace
