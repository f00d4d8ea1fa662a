// Samples per second of EvalColor through the host's tiled renderer, at one thread and at every
// core, for every map class the host knows (each at its defaults) and for a fixed arithmetic
// workload standing in for a procedural map.
//
//   render_bench --benchmark_counters_tabular=true
//
// "Msamples/s" is the rate of map evaluations; "efficiency" is the rate per thread divided by
// the one-thread rate of the same case (1.0 is linear scaling), given once both have run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/bitmap/HostClasses.h"
#include "host/render/ObjectRender.h"
#include "host/render/TextureBake.h"
#include "host/scene/MapClasses.h"
#include "host/scene/Sphere.h"
#include "sdk/ClassDesc.h"
#include "sdk/Reference.h"
#include "sdk/ShadeContext.h"
#include "sdk/Texmap.h"

namespace {

constexpr int kSide = 1024;

// A few dozen float operations per sample, about what one octave of a lattice noise costs.
class WorkloadMap : public Texmap {
 public:
  AColor EvalColor(ShadeContext& sc) override {
    const Point3 p = sc.UVW(1);
    float a = 0.0f, scale = 1.0f;
    for (int octave = 0; octave < 4; ++octave) {
      a += std::sin(p.x * 12.9898f * scale + p.y * 78.233f * scale) / scale;
      scale *= 2.0f;
    }
    return {a, p.x, p.y, 1.0f};
  }
  Point3 EvalNormalPerturb(ShadeContext&) override { return {}; }
  void Update(TimeValue, Interval&) override {}
  void Reset() override {}
  Interval Validity(TimeValue) override { return FOREVER; }
};

// One-thread rates by case name, for the efficiency counter.
std::map<std::string, double>& singleThreadRates() {
  static std::map<std::string, double> rates;
  return rates;
}

void measure(benchmark::State& state, const std::string& name, Texmap& map, bool onSphere) {
  const int threads = int(state.range(0));
  zelkan::host::TileRenderOptions options;
  options.threads = threads;
  zelkan::host::BakeSettings bake;
  bake.width = bake.height = kSide;
  const zelkan::host::PinholeCamera camera({0, -4, 0}, {0, 0, 0}, {0, 0, 1}, 30.0f, kSide, kSide);
  const zelkan::host::Sphere sphere;
  zelkan::host::RenderView view;
  view.camera = &camera;
  view.object = &sphere;
  view.frames = zelkan::host::SpaceFrames(Matrix3(), camera.worldToCamera());
  view.width = view.height = kSide;
  Interval valid = FOREVER;
  map.Update(0, valid);

  // The pixels the sphere covers are evaluated; the others only traced.
  long long perPicture = (long long)kSide * kSide;
  if (onSphere) {
    perPicture = 0;
    const zelkan::host::Image first =
        zelkan::host::renderOnObject(map, view, zelkan::host::Aov::Color, options);
    for (const zelkan::host::Rgba& p : first.pixels()) perPicture += p.a > 0.0f ? 1 : 0;
  }
  long long samples = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const zelkan::host::Image image =
        onSphere ? zelkan::host::renderOnObject(map, view, zelkan::host::Aov::Color, options)
                 : zelkan::host::bakeTexture(map, bake, options);
    benchmark::DoNotOptimize(image.pixels().data());
    samples += perPicture;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.SetItemsProcessed(samples);
  const double rate = double(samples) / seconds / 1e6;
  state.counters["Msamples/s"] = rate;
  if (threads == 1) singleThreadRates()[name] = rate;
  const auto single = singleThreadRates().find(name);
  if (single != singleThreadRates().end()) {
    state.counters["efficiency"] = rate / (double(threads) * single->second);
  }
}

void registerCase(const std::string& name, Texmap* map, bool onSphere) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  benchmark::RegisterBenchmark(
      name.c_str(),
      [name, map, onSphere](benchmark::State& state) { measure(state, name, *map, onSphere); })
      ->Arg(1)
      ->Arg(2)
      ->Arg(4)
      ->Arg(8)
      ->Arg(int(cores))
      ->ArgName("threads")
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zelkan::host::registerHostClasses();
  static WorkloadMap workload;
  registerCase("Bake/Workload", &workload, false);
  registerCase("Sphere/Workload", &workload, true);
  std::vector<std::unique_ptr<ReferenceHolder>> maps;
  for (ClassDesc2* cd : zelkan::host::mapClasses()) {
    auto* map = dynamic_cast<Texmap*>(cd->Create(false));
    if (map == nullptr) continue;
    maps.push_back(std::make_unique<ReferenceHolder>(map));
    registerCase("Bake/" + zelkan::host::classNameOf(*cd), map, false);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
