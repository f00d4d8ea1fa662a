// Nanoseconds per EvalColor of each map, one thread, at pseudo-random texture points, on the
// plain path (filtering off) and the filtered path (one-pixel derivatives of a 1024 x 1024 bake).
//
//   maps_bench --benchmark_filter=Wood
//
// Each case is a map tree written as a scene, so the table below reads like the example scenes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/bitmap/HostClasses.h"
#include "host/render/BakeShadeContext.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneFile.h"
#include "sdk/Texmap.h"

namespace {

constexpr int kSide = 1024;
constexpr int kPoints = 4096;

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
    {"Distortion/NoiseByNoise", R"({"class": "ZelkanMapping", "blocks": {"params": {
        "useDistortion": true, "distortionStr": 0.01,
        "map3": {"class": "ZelkanNoise", "blocks": {"Mapping": {"xyz_map": 0},
                                                    "params": {"size": 0.1}}},
        "map1": {"class": "ZelkanNoise", "blocks": {"params": {"size": 0.5}}}}}})"},
    {"Gradient/Default", R"({"class": "ZelkanGradient"})"},
};

// Pixels of the bake in a fixed pseudo-random order, so neighbouring samples share no cache.
std::vector<int> randomPixels() {
  std::vector<int> pixels(kPoints);
  uint32_t state = 12345;
  for (int& p : pixels) {
    state = state * 1664525u + 1013904223u;
    p = int(state % uint32_t(kSide * kSide));
  }
  return pixels;
}

void evalColor(benchmark::State& state, const std::string& sceneText, bool filtering) {
  zelkan::host::Scene scene = zelkan::host::parseScene(sceneText, "maps_bench");
  Texmap* map = scene.map();
  Interval valid = FOREVER;
  map->Update(0, valid);
  zelkan::host::BakeShadeContext sc(kSide, kSide, filtering, 0);
  const std::vector<int> pixels = randomPixels();
  size_t next = 0;
  for (auto _ : state) {
    const int p = pixels[next];
    next = (next + 1) % pixels.size();
    sc.moveToPixel(p % kSide, p / kSide);
    AColor c = map->EvalColor(sc);
    benchmark::DoNotOptimize(c);
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zelkan::host::registerHostClasses();
  for (const MapCase& c : kCases) {
    const std::string scene = std::string(R"({"map": )") + c.map + "}";
    for (bool filtering : {false, true}) {
      const std::string name = std::string(c.name) + (filtering ? "/filtered" : "/plain");
      benchmark::RegisterBenchmark(name.c_str(), [scene, filtering](benchmark::State& state) {
        evalColor(state, scene, filtering);
      });
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
