// Time per sample of every noise basis and fractal, with libnoise measured on the same points.
// Paired cases share a name after the prefix: Ours/<case> and Peer_libnoise/<case>. The
// "_batch" cases evaluate runs of kRunLength consecutive points in one call (the peer, which
// has no batch form, loops over the same runs); their time is per sample too.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/BenchPoints.h"
#include "bench/BenchRunner.h"
#include "noise/BatchLanes.h"
#include "noise/CellularNoise.h"
#include "noise/FractalNoise.h"
#include "noise/GradientLattice3.h"
#include "noise/NoiseBatch.h"
#include "noise/NoiseLib.h"

#ifdef ZELKAN_HAVE_LIBNOISE
#include <noise.h>
#endif

namespace {

using BenchPoints::Sample;
using BenchRunner::add;
using NoiseLib::NoiseSettings;

// A filter width that leaves every octave up to the eighth unfaded, so the band-limited cases
// do the full work.
constexpr float kWidth = 0.01f;

const std::vector<Sample>& randomSamples() {
  static const std::vector<Sample> samples = BenchPoints::random(1000.0f);
  return samples;
}

const std::vector<Sample>& rasterSamples() {
  static const std::vector<Sample> samples = BenchPoints::raster();
  return samples;
}

// The random points as coordinate arrays, for the batch cases.
struct PointArrays {
  std::vector<float> x, y, z;
};

const PointArrays& randomArrays() {
  static const PointArrays arrays = [] {
    PointArrays a;
    for (const Sample& s : randomSamples()) {
      a.x.push_back(s.p.x);
      a.y.push_back(s.p.y);
      a.z.push_back(s.p.z);
    }
    return a;
  }();
  return arrays;
}

// Samples per batch call: one row of a 256-pixel-wide tile.
constexpr int kRunLength = 256;

// Evaluates eval(x, y, z, out, n) over consecutive runs of the random points on the given lane
// path; every run counts as kRunLength iterations, so the time reported is per sample.
template <class EvalRun>
benchmark::internal::Benchmark* addBatch(const std::string& name, NoiseLib::BatchPath path,
                                         EvalRun eval) {
  return benchmark::RegisterBenchmark(name.c_str(), [path, eval](benchmark::State& state) {
    const PointArrays& pts = randomArrays();
    if (!NoiseLib::useBatchPath(path)) {
      state.SkipWithError("lane path not available");
      return;
    }
    std::vector<float> out(kRunLength);
    const std::size_t mask = pts.x.size() - 1;
    std::size_t i = 0;
    while (state.KeepRunningBatch(kRunLength)) {
      eval(pts.x.data() + i, pts.y.data() + i, pts.z.data() + i, out.data(), kRunLength);
      benchmark::DoNotOptimize(out.data());
      benchmark::ClobberMemory();
      i = (i + kRunLength) & mask;
    }
    state.SetItemsProcessed(state.iterations());
  });
}

NoiseSettings cellularSettings(int metric, bool allFour) {
  NoiseSettings s;
  s.noiseFunction = NoiseLib::Worley;
  s.worleyDistance = metric;
  s.wF1 = 1.0f;
  s.wF2 = allFour ? -0.5f : 0.0f;
  s.wF3 = allFour ? 0.25f : 0.0f;
  s.wF4 = allFour ? -0.125f : 0.0f;
  return s;
}

// Octaves over 3D gradient noise; H = 1 halves the amplitude per octave, as libnoise's default
// persistence of 0.5 does.
NoiseSettings fractalSettings(int type, float levels) {
  NoiseSettings s;
  s.noiseFunction = NoiseLib::Perlin3D;
  s.fractalType = type;
  s.levels = levels;
  s.fractalH = 1.0f;
  s.fractalLacunarity = 2.0f;
  s.fractalOffset = 1.0f;
  s.fractalGain = 2.0f;
  return s;
}

void addBasisCases() {
  const auto& pts = randomSamples();
  // Each kernel of the per-sample 3D gradient noise, beside the one chosen at load.
  add("Ours/gradient3d_portable", pts, [](const Sample& s) {
    return NoiseLib::lattice3::gradientNoise3DPortable(s.p.x, s.p.y, s.p.z);
  });
#if ZELKAN_BATCH_X86
  if (__builtin_cpu_supports("avx2")) {
    add("Ours/gradient3d_avx2", pts, [](const Sample& s) {
      return NoiseLib::lattice3::gradientNoise3DAvx2(s.p.x, s.p.y, s.p.z);
    });
  }
#endif
  add("Ours/gradient2d", pts,
      [](const Sample& s) { return NoiseLib::gradientNoise2D(s.p.x, s.p.y); });
  add("Ours/gradient4d", pts,
      [](const Sample& s) { return NoiseLib::gradientNoise4D(s.p.x, s.p.y, s.p.z, s.w); });
  add("Ours/gradient2d_filtered", pts,
      [](const Sample& s) { return NoiseLib::gradientNoise2DFiltered(s.p.x, s.p.y, kWidth); });
  add("Ours/gradient3d_filtered", pts, [](const Sample& s) {
    return NoiseLib::gradientNoise3DFiltered(s.p.x, s.p.y, s.p.z, kWidth);
  });
  add("Ours/gradient4d_filtered", pts, [](const Sample& s) {
    return NoiseLib::gradientNoise4DFiltered(s.p.x, s.p.y, s.p.z, s.w, kWidth);
  });
  add("Ours/simplex1d", pts, [](const Sample& s) { return NoiseLib::simplexNoise1D(s.p.x); });
  add("Ours/simplex2d", pts,
      [](const Sample& s) { return NoiseLib::simplexNoise2D(s.p.x, s.p.y); });
  add("Ours/simplex3d", pts,
      [](const Sample& s) { return NoiseLib::simplexNoise3D(s.p.x, s.p.y, s.p.z); });
  add("Ours/simplex4d", pts,
      [](const Sample& s) { return NoiseLib::simplexNoise4D(s.p.x, s.p.y, s.p.z, s.w); });
  add("Ours/simplex2d_filtered", pts,
      [](const Sample& s) { return NoiseLib::simplexNoise2DFiltered(s.p.x, s.p.y, kWidth); });
  add("Ours/simplex3d_filtered", pts, [](const Sample& s) {
    return NoiseLib::simplexNoise3DFiltered(s.p.x, s.p.y, s.p.z, kWidth);
  });
  add("Ours/simplex4d_filtered", pts, [](const Sample& s) {
    return NoiseLib::simplexNoise4DFiltered(s.p.x, s.p.y, s.p.z, s.w, kWidth);
  });
}

void addCellularCases() {
  const char* const metrics[] = {"linear",    "square",       "manhattan",
                                 "chebychev", "minkovsky0.5", "minkovsky4"};
  for (int metric = 0; metric < 6; ++metric) {
    for (bool allFour : {false, true}) {
      const NoiseSettings settings = cellularSettings(metric, allFour);
      const std::string name =
          std::string("Ours/cellular_") + metrics[metric] + (allFour ? "_F1-F4" : "_F1");
      add(name, randomSamples(),
          [settings](const Sample& s) { return NoiseLib::cellularNoise(s.p, settings); });
    }
  }
}

void addFractalCases() {
  const char* const types[] = {"fractalSum",        "turbulenceSum", "fbmSum",
                               "fbmTurbulenceSum",  "heteroTerrain", "hybridMultiFractal",
                               "ridgedMultiFractal"};
  for (int type = 1; type <= 7; ++type) {
    for (float levels : {3.0f, 8.0f}) {
      const NoiseSettings settings = fractalSettings(type, levels);
      const std::string name =
          std::string("Ours/") + types[type - 1] + "_L" + std::to_string(static_cast<int>(levels));
      add(name, randomSamples(),
          [settings](const Sample& s) { return NoiseLib::fractalNoise(s.p, settings); });
      add(name + "_filtered", randomSamples(), [settings](const Sample& s) {
        return NoiseLib::fractalNoiseFiltered(s.p, kWidth, settings);
      });
    }
  }
}

// Where a paired case runs: its points and its number of threads (more than one adds the
// "/threads:N/real_time" suffix to the name).
struct Run {
  std::string suffix;
  const std::vector<Sample>& pts;
  int threads;
};

template <class Eval>
void addPaired(const std::string& name, const Run& run, Eval eval) {
  benchmark::internal::Benchmark* b = add(name + run.suffix, run.pts, std::move(eval));
  if (run.threads > 1) {
    b->Threads(run.threads)->UseRealTime();
  }
}

// The cases measured against the peer.
void addPairedOurs(const Run& run) {
  addPaired("Ours/gradient3d", run,
            [](const Sample& s) { return NoiseLib::gradientNoise3D(s.p.x, s.p.y, s.p.z); });
  addPaired("Ours/perlin1", run,
            [](const Sample& s) { return NoiseLib::gradientNoise3D(s.p.x, s.p.y, s.p.z); });
  for (float levels : {3.0f, 8.0f}) {
    const NoiseSettings settings = fractalSettings(NoiseLib::FBm, levels);
    const std::string name = "Ours/fbm" + std::to_string(static_cast<int>(levels));
    addPaired(name, run, [settings](const Sample& s) { return NoiseLib::fbmSum(s.p, settings); });
    // With the amplitude ratio filled once, as a caller that keeps its settings does.
    addPaired(name + "_weights", run,
              [settings, weights = NoiseLib::fractalWeights(settings)](const Sample& s) {
                return NoiseLib::fbmSum(s.p, settings, weights);
              });
  }
  const NoiseSettings cellular = cellularSettings(NoiseLib::Linear, false);
  addPaired("Ours/cellularF1", run,
            [cellular](const Sample& s) { return NoiseLib::cellularNoise(s.p, cellular); });
}

#ifdef ZELKAN_HAVE_LIBNOISE
// libnoise's fractal module at the same frequency, lacunarity and persistence as our fBm, with
// its quintic fade like ours.
noise::module::Perlin peerPerlin(int octaves) {
  noise::module::Perlin perlin;
  perlin.SetOctaveCount(octaves);
  perlin.SetFrequency(1.0);
  perlin.SetLacunarity(2.0);
  perlin.SetPersistence(0.5);
  perlin.SetNoiseQuality(noise::QUALITY_BEST);
  return perlin;
}

void addPairedPeer(const Run& run) {
  addPaired("Peer_libnoise/gradient3d", run, [](const Sample& s) {
    return noise::GradientCoherentNoise3D(s.p.x, s.p.y, s.p.z, 0, noise::QUALITY_BEST);
  });
  for (int octaves : {1, 3, 8}) {
    const std::string name = octaves == 1 ? "perlin1" : "fbm" + std::to_string(octaves);
    addPaired("Peer_libnoise/" + name, run, [perlin = peerPerlin(octaves)](const Sample& s) {
      return perlin.GetValue(s.p.x, s.p.y, s.p.z);
    });
  }
  // With the distance to the nearest point added, as our F1 returns a distance.
  noise::module::Voronoi voronoi;
  voronoi.EnableDistance(true);
  addPaired("Peer_libnoise/cellularF1", run,
            [voronoi](const Sample& s) { return voronoi.GetValue(s.p.x, s.p.y, s.p.z); });
}
#endif

// Batch forms on the lane path chosen at load (the widest), paired with the peer looping over
// the same runs, and each lane path on its own.
void addBatchCases() {
  using NoiseLib::BatchPath;
  const NoiseSettings fbm3 = fractalSettings(NoiseLib::FBm, 3.0f);
  const NoiseSettings fbm8 = fractalSettings(NoiseLib::FBm, 8.0f);
  const NoiseSettings cellular = cellularSettings(NoiseLib::Linear, false);
  const NoiseSettings minkovsky = cellularSettings(NoiseLib::Minkovsky05, false);
  const struct {
    const char* name;
    BatchPath path;
  } paths[] = {{"", NoiseLib::activeBatchPath()},
               {"_avx2", BatchPath::Avx2},
               {"_sse2", BatchPath::Sse2},
               {"_scalar", BatchPath::Scalar}};
  for (const auto& p : paths) {
    const std::string suffix = std::string("_batch") + p.name;
    addBatch("Ours/gradient3d" + suffix, p.path, NoiseLib::gradientNoise3DBatch);
    addBatch("Ours/simplex3d" + suffix, p.path, NoiseLib::simplexNoise3DBatch);
    addBatch("Ours/cellularF1" + suffix, p.path,
             [cellular](const float* x, const float* y, const float* z, float* out, int n) {
               NoiseLib::cellularNoiseBatch(x, y, z, cellular, out, n);
             });
    // The metric whose batch form runs in lanes, beside its per-sample case.
    addBatch("Ours/cellular_minkovsky0.5_F1" + suffix, p.path,
             [minkovsky](const float* x, const float* y, const float* z, float* out, int n) {
               NoiseLib::cellularNoiseBatch(x, y, z, minkovsky, out, n);
             });
    for (const auto& fbm : {std::pair{"fbm3", fbm3}, std::pair{"fbm8", fbm8}}) {
      addBatch("Ours/" + std::string(fbm.first) + suffix, p.path,
               [settings = fbm.second](const float* x, const float* y, const float* z, float* out,
                                       int n) {
                 NoiseLib::fractalNoiseBatch(x, y, z, settings, out, n);
               });
    }
  }
#ifdef ZELKAN_HAVE_LIBNOISE
  // The peer has no batch form: the same runs, one point at a time.
  const auto peerLoop = [](auto value) {
    return [value](const float* x, const float* y, const float* z, float* out, int n) {
      for (int i = 0; i < n; ++i) out[i] = static_cast<float>(value(x[i], y[i], z[i]));
    };
  };
  addBatch("Peer_libnoise/gradient3d_batch", BatchPath::Scalar,
           peerLoop([](float x, float y, float z) {
             return noise::GradientCoherentNoise3D(x, y, z, 0, noise::QUALITY_BEST);
           }));
  addBatch("Peer_libnoise/fbm3_batch", BatchPath::Scalar,
           peerLoop([perlin = peerPerlin(3)](float x, float y, float z) {
             return perlin.GetValue(x, y, z);
           }));
  noise::module::Voronoi voronoi;
  voronoi.EnableDistance(true);
  addBatch("Peer_libnoise/cellularF1_batch", BatchPath::Scalar,
           peerLoop([voronoi](float x, float y, float z) { return voronoi.GetValue(x, y, z); }));
#endif
}

// Random points at one thread and at all cores, and raster order at one thread.
void addPairedCases() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const Run runs[] = {
      {"", randomSamples(), 1}, {"_raster", rasterSamples(), 1}, {"", randomSamples(), cores}};
  for (const Run& run : runs) {
    if (run.threads == 1 || cores > 1) {
      addPairedOurs(run);
#ifdef ZELKAN_HAVE_LIBNOISE
      addPairedPeer(run);
#endif
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  addPairedCases();
  addBatchCases();
  addBasisCases();
  addCellularCases();
  addFractalCases();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
