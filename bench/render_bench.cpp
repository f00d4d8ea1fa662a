// Samples per second of EvalColor through the host's tiled renderer, from one thread to every
// core, for every map class the host knows (each at its defaults, baked; the noise map also on
// a sphere) and for a fixed arithmetic workload standing in for a procedural map.
//
//   Tiled/<case>/threads:N        one picture over N threads
//   Independent/<case>/threads:N  N pictures at once, each alone on one thread
//
// On a machine whose cores slow down when all are busy (shared or virtual cores, turbo), the
// independent copies show the most any renderer could get; bench/efficiency.py sets both
// against the one-thread rate:
//
//   render_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
//                --benchmark_format=json | bench/efficiency.py
//
//   ToFile/<case>/<format>        a whole bake at every core, the file written included, with
//                                 the share of the time spent writing
//
//   render_bench --benchmark_filter=ToFile --benchmark_repetitions=3

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/bitmap/HostClasses.h"
#include "host/image/ImageFiles.h"
#include "host/image/ImageWriteThreads.h"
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
// The independent copies render small pictures back to back for a fixed time, so that the copies
// still running at the end of the window hold up the measurement by little.
constexpr int kCopySide = 128;
constexpr auto kCopyWindow = std::chrono::milliseconds(400);
// Whole bakes written to a file: large enough that the file is a real texture's.
constexpr int kFileSide = 2048;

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

// One render case: a map baked over the unit square, or shown on a sphere through a camera.
struct RenderCase {
  std::string name;
  Texmap* map = nullptr;
  bool onSphere = false;
};

class CaseRenderer {
 public:
  CaseRenderer(const RenderCase& c, int side)
      : case_(c), camera_({0, -4, 0}, {0, 0, 0}, {0, 0, 1}, 30.0f, side, side) {
    bake_.width = bake_.height = side;
    view_.camera = &camera_;
    view_.object = &sphere_;
    view_.frames = zelkan::host::SpaceFrames(Matrix3(), camera_.worldToCamera());
    view_.width = view_.height = side;
    Interval valid = FOREVER;
    c.map->Update(0, valid);
    // The pixels the sphere covers are evaluated; the others only traced.
    samplesPerPicture_ = (long long)side * side;
    if (c.onSphere) {
      samplesPerPicture_ = 0;
      const zelkan::host::Image first = render(1);
      for (const zelkan::host::Rgba& p : first.pixels()) samplesPerPicture_ += p.a > 0.0f;
    }
  }

  zelkan::host::Image render(int threads) const {
    zelkan::host::TileRenderOptions options;
    options.threads = threads;
    return case_.onSphere
               ? std::move(zelkan::host::renderOnObject(*case_.map, view_,
                                                        {zelkan::host::Aov::Color}, options)
                               .front())
               : zelkan::host::bakeTexture(*case_.map, bake_, zelkan::host::Aov::Color, options);
  }

  long long samplesPerPicture() const { return samplesPerPicture_; }

 private:
  RenderCase case_;
  zelkan::host::BakeSettings bake_;
  zelkan::host::PinholeCamera camera_;
  zelkan::host::Sphere sphere_;
  zelkan::host::RenderView view_;
  long long samplesPerPicture_ = 0;
};

void reportRate(benchmark::State& state, long long samples) {
  state.SetItemsProcessed(samples);
  state.counters["Msamples/s"] =
      benchmark::Counter(double(samples) / 1e6, benchmark::Counter::kIsRate);
}

// One picture over `threads` threads through the tiled renderer.
void measureTiled(benchmark::State& state, const CaseRenderer& renderer) {
  const int threads = int(state.range(0));
  long long samples = 0;
  for (auto _ : state) {
    const zelkan::host::Image image = renderer.render(threads);
    benchmark::DoNotOptimize(image.pixels().data());
    samples += renderer.samplesPerPicture();
  }
  reportRate(state, samples);
}

// `copies` threads each rendering pictures alone, back to back, for the same window: nothing is
// shared but the map, so the rate against copies x the one-thread rate is what the machine
// itself allows.
void measureIndependent(benchmark::State& state, const CaseRenderer& renderer) {
  const int copies = int(state.range(0));
  long long samples = 0;
  for (auto _ : state) {
    std::atomic<bool> stop{false};
    std::vector<long long> pictures(size_t(copies), 0);
    std::vector<std::thread> workers;
    for (int c = 0; c < copies; ++c) {
      workers.emplace_back([&renderer, &stop, &done = pictures[size_t(c)]] {
        while (!stop.load(std::memory_order_relaxed)) {
          const zelkan::host::Image image = renderer.render(1);
          benchmark::DoNotOptimize(image.pixels().data());
          ++done;
        }
      });
    }
    std::this_thread::sleep_for(kCopyWindow);
    stop = true;
    for (std::thread& worker : workers) worker.join();
    for (long long done : pictures) samples += done * renderer.samplesPerPicture();
  }
  reportRate(state, samples);
}

// A bake at every core and its file, as `zelkan bake` makes it; the write's share of the time is
// what parallel output has to shrink.
void measureToFile(benchmark::State& state, const CaseRenderer& renderer, const char* extension) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("zelkan-render-bench-" + std::to_string(getpid()) + extension);
  zelkan::host::setImageWriteThreads(0);
  double writing = 0.0, total = 0.0;
  long long samples = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const zelkan::host::Image image = renderer.render(0);
    const auto rendered = std::chrono::steady_clock::now();
    zelkan::host::writeImage(image, file, zelkan::host::PngDepth::Eight);
    const auto written = std::chrono::steady_clock::now();
    writing += std::chrono::duration<double>(written - rendered).count();
    total += std::chrono::duration<double>(written - start).count();
    samples += renderer.samplesPerPicture();
  }
  std::filesystem::remove(file);
  reportRate(state, samples);
  state.counters["write share"] = total > 0.0 ? writing / total : 0.0;
}

std::vector<int> threadCounts() {
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<int> counts;
  for (int n = 1; n < cores; n *= 2) counts.push_back(n);
  counts.push_back(cores);
  return counts;
}

void registerCase(const RenderCase& c, std::vector<std::unique_ptr<CaseRenderer>>& renderers) {
  const CaseRenderer* picture =
      renderers.emplace_back(std::make_unique<CaseRenderer>(c, kSide)).get();
  const CaseRenderer* copy =
      renderers.emplace_back(std::make_unique<CaseRenderer>(c, kCopySide)).get();
  auto* tiled = benchmark::RegisterBenchmark(
      ("Tiled/" + c.name).c_str(),
      [picture](benchmark::State& state) { measureTiled(state, *picture); });
  auto* independent = benchmark::RegisterBenchmark(
      ("Independent/" + c.name).c_str(),
      [copy](benchmark::State& state) { measureIndependent(state, *copy); });
  for (int n : threadCounts()) {
    tiled->Arg(n);
    independent->Arg(n);
  }
  tiled->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);
  independent->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);
  if (c.onSphere) return;
  const CaseRenderer* file =
      renderers.emplace_back(std::make_unique<CaseRenderer>(c, kFileSide)).get();
  for (const char* extension : {".exr", ".png"}) {
    benchmark::RegisterBenchmark(
        ("ToFile/" + c.name + "/" + (extension + 1)).c_str(),
        [file, extension](benchmark::State& state) { measureToFile(state, *file, extension); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zelkan::host::registerHostClasses();
  static WorkloadMap workload;
  std::vector<RenderCase> cases = {{"Bake/Workload", &workload, false},
                                   {"Sphere/Workload", &workload, true}};
  std::vector<std::unique_ptr<ReferenceHolder>> maps;
  for (ClassDesc2* cd : zelkan::host::mapClasses()) {
    auto* map = dynamic_cast<Texmap*>(cd->Create(false));
    if (map == nullptr) continue;
    maps.push_back(std::make_unique<ReferenceHolder>(map));
    const std::string name = zelkan::host::classNameOf(*cd);
    cases.push_back({"Bake/" + name, map, false});
    // The noise map also on the sphere: the camera renderer's rows of hits.
    if (name == "ZelkanNoise") cases.push_back({"Sphere/" + name, map, true});
  }
  std::vector<std::unique_ptr<CaseRenderer>> renderers;
  for (const RenderCase& c : cases) registerCase(c, renderers);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
