// Nanoseconds per EvalColor of each map, one thread, at pseudo-random texture points, on the
// plain path (filtering off) and the filtered path (one-pixel derivatives of a 1024 x 1024 bake).
// "Reference/gradientNoise3D" is the bare 3D gradient noise at the points the default noise map
// evaluates (the bake's point over the map's size), so the map's cost reads as a ratio of it.
//
//   maps_bench --benchmark_filter=Wood
//   maps_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//              --benchmark_report_aggregates_only=true
//
// Each case is a map tree written as a scene, so the table below reads like the example scenes.
//
// "Run/<case>/<path>/{each,run}" shade rows of kRunLength pseudo-random texels of the noise
// cases: each through EvalColor texel by texel, run through the map's run interface in one
// call, the contexts moved the same way for both.
//
//   maps_bench --benchmark_filter=Run/ --benchmark_repetitions=9
//              --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/bitmap/HostClasses.h"
#include "host/render/BakeShadeContext.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneFile.h"
#include "noise/NoiseLib.h"
#include "sdk/Texmap.h"
#include "sdk/TexmapRun.h"

namespace {

constexpr int kSide = 1024;
// As many pixels as the bake has, in random order: a run meets each about once, so no branch
// predictor learns the sequence.
constexpr uint32_t kPoints = uint32_t(1) << 20;
// The size of the noise cases, which the reference case divides by.
constexpr float kNoiseSize = 0.1f;

struct MapCase {
  const char* name;
  const char* map;  // the "map" member of a scene
};

const MapCase kCases[] = {
    {"Noise/Perlin3D", R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1}}})"},
    {"Noise/fBm3",
     R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1, "fractalType": 3}}})"},
    {"Noise/WorleyF1",
     R"({"class": "ZelkanNoise", "blocks": {"params": {"size": 0.1, "noise_function": 6}}})"},
    {"Wood/Radial", R"({"class": "ZelkanWood", "blocks": {"params": {"size": 0.2}}})"},
    {"Wood/Perlin",
     R"({"class": "ZelkanWood", "blocks": {"params": {"size": 0.2, "woodType": 1}}})"},
    {"Tile/Default", R"({"class": "ZelkanTile"})"},
    // Many tiles across the bake: a stretcher bond of about 5 x 10 tiles, and the same with
    // its joints and gaps varied, in herringbone, and with a noise map per tile.
    {"Tile/Stretcher", R"({"class": "ZelkanTile", "blocks": {"params": {"size": 0.05}}})"},
    {"Tile/Varied", R"({"class": "ZelkanTile", "blocks": {"params": {"size": 0.05,
        "tileWidth2": 40, "tileheight2": 40, "edgeWidth2": 50, "edgeheight2": 50}}})"},
    {"Tile/Herringbone",
     R"({"class": "ZelkanTile", "blocks": {"params": {"size": 0.05, "style": 1}}})"},
    {"Tile/PerTileNoise", R"({"class": "ZelkanTile", "blocks": {"params": {"size": 0.05,
        "mapUV": true, "rotUV": 3, "map1": {"class": "ZelkanNoise",
        "blocks": {"Mapping": {"xyz_map": 0}, "params": {"size": 0.5}}}}}})"},
    {"Distortion/NoiseByNoise", R"({"class": "ZelkanMapping", "blocks": {"params": {
        "useDistortion": true, "distortionStr": 0.01,
        "map3": {"class": "ZelkanNoise", "blocks": {"Mapping": {"xyz_map": 0},
                                                    "params": {"size": 0.1}}},
        "map1": {"class": "ZelkanNoise", "blocks": {"params": {"size": 0.5}}}}}})"},
    {"Gradient/Default", R"({"class": "ZelkanGradient"})"},
};

// Pixels of the bake in a fixed pseudo-random order (a full-period generator modulo 2^20, so
// every pixel comes once per period), so neighbouring samples share no cache or branch history.
std::vector<int> randomPixels() {
  std::vector<int> pixels(kPoints);
  uint32_t state = 12345;
  for (int& p : pixels) {
    state = state * 1664525u + 1013904223u;
    p = int(state % uint32_t(kSide * kSide));
  }
  return pixels;
}

const std::vector<int>& pixels() {
  static const std::vector<int> shared = randomPixels();
  return shared;
}

void evalColor(benchmark::State& state, const std::string& sceneText, bool filtering) {
  zelkan::host::Scene scene = zelkan::host::parseScene(sceneText, "maps_bench");
  Texmap* map = scene.map();
  Interval valid = FOREVER;
  map->Update(0, valid);
  zelkan::host::BakeShadeContext sc(kSide, kSide, filtering, 0);
  const std::vector<int>& order = pixels();
  uint32_t next = 0;
  for (auto _ : state) {
    const int p = order[next];
    next = (next + 1) & (kPoints - 1);
    sc.moveToPixel(p % kSide, p / kSide);
    AColor c = map->EvalColor(sc);
    benchmark::DoNotOptimize(c);
  }
  state.SetItemsProcessed(state.iterations());
}

// A tile row's worth of texels.
constexpr int kRunLength = 32;

// kRunLength texels at a time, each through EvalColor or all through the run interface.
void evalRun(benchmark::State& state, const std::string& sceneText, bool filtering, bool run) {
  zelkan::host::Scene scene = zelkan::host::parseScene(sceneText, "maps_bench");
  Texmap* map = scene.map();
  Interval valid = FOREVER;
  map->Update(0, valid);
  ITexmapRun* runner = GetTexmapRun(*map);
  if (runner == nullptr) {
    state.SkipWithError("the map offers no run interface");
    return;
  }
  std::vector<zelkan::host::BakeShadeContext> contexts(
      kRunLength, zelkan::host::BakeShadeContext(kSide, kSide, filtering, 0));
  std::vector<ShadeContext*> pointers;
  for (auto& sc : contexts) pointers.push_back(&sc);
  AColor out[kRunLength];
  const std::vector<int>& order = pixels();
  uint32_t next = 0;
  for (auto _ : state) {
    for (auto& sc : contexts) {
      const int p = order[next];
      next = (next + 1) & (kPoints - 1);
      sc.moveToPixel(p % kSide, p / kSide);
    }
    if (run) {
      runner->EvalColorRun(pointers.data(), kRunLength, out);
    } else {
      for (int i = 0; i < kRunLength; ++i) out[i] = map->EvalColor(*pointers[size_t(i)]);
    }
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * kRunLength);
}

// The noise the default noise map computes, at the same points and with the same pixel walk.
void gradientNoise(benchmark::State& state) {
  zelkan::host::BakeShadeContext sc(kSide, kSide, false, 0);
  const std::vector<int>& order = pixels();
  const float inverse = 1.0f / kNoiseSize;
  uint32_t next = 0;
  for (auto _ : state) {
    const int p = order[next];
    next = (next + 1) & (kPoints - 1);
    sc.moveToPixel(p % kSide, p / kSide);
    const Point3 q = sc.P() * inverse;
    benchmark::DoNotOptimize(NoiseLib::gradientNoise3D(q.x, q.y, q.z));
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zelkan::host::registerHostClasses();
  benchmark::RegisterBenchmark("Reference/gradientNoise3D", gradientNoise);
  for (const MapCase& c : kCases) {
    const std::string scene = std::string(R"({"map": )") + c.map + "}";
    for (bool filtering : {false, true}) {
      const std::string name = std::string(c.name) + (filtering ? "/filtered" : "/plain");
      benchmark::RegisterBenchmark(name.c_str(), [scene, filtering](benchmark::State& state) {
        evalColor(state, scene, filtering);
      });
    }
  }
  for (const MapCase& c : kCases) {
    if (std::string(c.name).rfind("Noise/", 0) != 0) continue;
    const std::string scene = std::string(R"({"map": )") + c.map + "}";
    for (bool filtering : {false, true}) {
      for (bool run : {false, true}) {
        const std::string name = std::string("Run/") + c.name +
                                 (filtering ? "/filtered" : "/plain") + (run ? "/run" : "/each");
        benchmark::RegisterBenchmark(name.c_str(),
                                     [scene, filtering, run](benchmark::State& state) {
                                       evalRun(state, scene, filtering, run);
                                     });
      }
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
