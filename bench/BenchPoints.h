#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "sdk/Point3.h"

// Precomputed sample positions shared by our cases and the peer's, so both see the same points.
namespace BenchPoints {

// A sample position with the fourth coordinate the 4D functions take.
struct Sample {
  Point3 p;
  float w;
};

// Counts are powers of two, so the cursor wraps with a mask.
// Random points: 2^20 of them, so a run sees each a few times at most and a branch predictor
// cannot learn the sequence (it learns a few thousand repeated points within a run).
constexpr std::size_t kRandomCount = std::size_t(1) << 20;
// Raster order: a 64 x 64 patch, as a renderer's tile walks it.
constexpr std::size_t kRasterCount = 4096;

// Pseudo-random positions in [-range, range) from a fixed seed: every sample lands in another
// lattice cell and no branch can learn the next one.
inline std::vector<Sample> random(float range) {
  std::mt19937 rng(0x5eed2026u);
  const auto draw = [&] { return range * (static_cast<float>(rng() >> 8) * 0x1p-23f - 1.0f); };
  std::vector<Sample> samples(kRandomCount);
  for (Sample& s : samples) {
    const float x = draw(), y = draw(), z = draw();
    s = {Point3(x, y, z), draw()};
  }
  return samples;
}

// Raster order: 64 x 64 pixels of a plane stepping 1/16 of a lattice cell per pixel, the way a
// renderer walks across a textured surface.
inline std::vector<Sample> raster() {
  constexpr int kSide = 64;
  constexpr float kStep = 1.0f / 16.0f;
  static_assert(kSide * kSide == kRasterCount);
  std::vector<Sample> samples;
  samples.reserve(kRasterCount);
  for (int row = 0; row < kSide; ++row) {
    for (int col = 0; col < kSide; ++col) {
      const float x = 10.3f + kStep * static_cast<float>(col);
      const float y = -7.7f + kStep * static_cast<float>(row);
      samples.push_back({Point3(x, y, 0.37f), 0.61f});
    }
  }
  return samples;
}

}  // namespace BenchPoints
