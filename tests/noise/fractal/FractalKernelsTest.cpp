#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "noise/BatchLanes.h"
#include "noise/GradientLattice3.h"
#include "noise/NoiseLib.h"
#include "tests/noise/NoiseBits.h"
#include "tests/noise/batch/BatchPoints.h"
#include "tests/noise/fractal/FractalReference.h"

namespace {

using NoiseLib::NoiseSettings;
using noisetest::bits;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The fractals over 3D gradient noise as callers reach them, and through each octave kernel
// this processor can run, all against the definitions over the per-sample gradient noise.
struct Path {
  const char* name;
  std::function<float(const Point3&, const NoiseSettings&)> eval;
};

std::vector<Path> paths() {
  const auto kernel = [](NoiseLib::lattice3::OctavesKernel k) {
    return [k](const Point3& p, const NoiseSettings& s) {
      return k(s.fractalType, p, s, std::pow(s.fractalLacunarity, -s.fractalH));
    };
  };
  std::vector<Path> out = {
      {"fractalNoise",
       [](const Point3& p, const NoiseSettings& s) { return NoiseLib::fractalNoise(p, s); }},
      {"fractalNoise with weights",
       [](const Point3& p, const NoiseSettings& s) {
         return NoiseLib::fractalNoise(p, s, NoiseLib::fractalWeights(s));
       }},
      {"portable kernel", kernel(NoiseLib::lattice3::gradientOctavesPortable)},
  };
#if ZELKAN_BATCH_X86
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) {
    out.push_back({"AVX2 kernel", kernel(NoiseLib::lattice3::gradientOctavesAvx2)});
  }
#endif
  return out;
}

float reference(const Point3& p, const NoiseSettings& s) {
  return fractalref::plainFractal(
      [](const Point3& q) { return NoiseLib::gradientNoise3D(q.x, q.y, q.z); }, p, s);
}

NoiseSettings settings(int type, float levels, float lacunarity, float h) {
  NoiseSettings s;
  s.noiseFunction = NoiseLib::Perlin3D;
  s.fractalType = type;
  s.levels = levels;
  s.fractalLacunarity = lacunarity;
  s.fractalH = h;
  s.fractalOffset = 0.8f;
  s.fractalGain = 2.5f;
  return s;
}

void expectReferenceBits(const Path& path, const batchtest::Points& pts, const NoiseSettings& s) {
  for (int i = 0; i < pts.size(); ++i) {
    const Point3 p(pts.x[i], pts.y[i], pts.z[i]);
    ASSERT_EQ(bits(path.eval(p, s)), bits(reference(p, s)))
        << path.name << ", type " << s.fractalType << ", levels " << s.levels << ", lacunarity "
        << s.fractalLacunarity << ", H " << s.fractalH << ", offset " << s.fractalOffset
        << ", gain " << s.fractalGain << " at (" << p.x << ", " << p.y << ", " << p.z << ")";
  }
}

// Fresh random points of every coordinate range, under every type at the settings maps use.
TEST(FractalKernels, EveryPathGivesTheBitsOfTheDefinitionsAtRandomPoints) {
  std::mt19937 rng(0x6f637461u);
  batchtest::Points pts;
  for (int i = 0; i < 100000; ++i) {
    const noisetest::Range& r = noisetest::kRanges[rng() % std::size(noisetest::kRanges)];
    pts.add(noisetest::uniform(rng, r.lo, r.hi), noisetest::uniform(rng, r.lo, r.hi),
            noisetest::uniform(rng, r.lo, r.hi));
  }
  for (const Path& path : paths()) {
    for (int type = NoiseLib::Fractal; type <= NoiseLib::RidgedMultiFractal; ++type) {
      expectReferenceBits(path, pts, settings(type, 3.0f, 2.0f, 1.0f));
      expectReferenceBits(path, pts, settings(type, 8.5f, 1.93f, 0.7f));
    }
  }
}

// Cell edges, huge and non-finite coordinates under every type (and ones outside the list),
// with whole, part, negative, huge and NaN octave counts, and odd lacunarity, H, offset and
// gain.
TEST(FractalKernels, EveryPathGivesTheBitsOfTheDefinitionsAtTheEdges) {
  const batchtest::Points pts = batchtest::table(0x65646765u, 4);
  const float levels[] = {0.0f, 0.5f, 1.0f, 2.5f, 3.0f, 20.0f, -1.5f, -3.0f, kNan, 200.0f};
  const float lacunarityH[][2] = {{2.0f, 1.0f},  {1.93f, 0.7f}, {0.0f, 0.0f},
                                  {-2.0f, 1.0f}, {kNan, 1.0f},  {kInf, 0.5f},
                                  {2.0f, kNan},  {3.3f, -0.4f}, {1e30f, 1.0f}};
  const float offsetGain[][2] = {{0.8f, 2.5f}, {0.0f, 0.0f}, {-1.0f, kInf}, {kNan, 1.0f}};
  for (const Path& path : paths()) {
    for (int type = NoiseLib::None - 1; type <= NoiseLib::RidgedMultiFractal + 1; ++type) {
      if (type == NoiseLib::None) continue;  // the dispatch's own case, no octave loop
      for (float l : levels) {
        for (const auto& lh : lacunarityH) {
          NoiseSettings s = settings(type, l, lh[0], lh[1]);
          // Only the last three types read the offset and gain.
          const int variants = type >= NoiseLib::HeteroTerrain ? std::size(offsetGain) : 1;
          for (const auto& og : std::span(offsetGain, variants)) {
            s.fractalOffset = og[0];
            s.fractalGain = og[1];
            expectReferenceBits(path, pts, s);
          }
        }
      }
    }
  }
}

}  // namespace
