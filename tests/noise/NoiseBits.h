#pragma once

#include <bit>
#include <cstdint>
#include <random>

// Helpers for exact comparisons and reproducible sample points in the noise tests.
namespace noisetest {

inline std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

// Uniform float in [lo, hi) from the raw 32-bit draws of a fixed-seed generator, the same
// sequence with every standard library.
inline float uniform(std::mt19937& rng, float lo, float hi) {
  return lo + (hi - lo) * static_cast<float>(rng() >> 8) * 0x1p-24f;
}

// Ranges of sample coordinates: the unit cell, negatives, cell-crossing spans, far cells.
struct Range {
  float lo, hi;
};
inline constexpr Range kRanges[] = {{0.0f, 1.0f},      {-1.0f, 0.0f},         {-4.0f, 4.0f},
                                    {-300.0f, 300.0f}, {-70000.0f, 70000.0f}, {1e6f, 1e6f + 64.0f}};

}  // namespace noisetest
