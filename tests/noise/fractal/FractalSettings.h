#pragma once

#include <algorithm>
#include <cmath>

#include "noise/NoiseLib.h"

// Settings and reference pieces shared by the fractal tests.
namespace fractaltest {

// Lacunarity 2 and exponent 1 make the amplitude ratio exactly 0.5.
inline NoiseLib::NoiseSettings settingsFor(int noiseFunction, float levels) {
  NoiseLib::NoiseSettings s;
  s.noiseFunction = noiseFunction;
  s.levels = levels;
  s.fractalLacunarity = 2.0f;
  s.fractalH = 1.0f;
  s.fractalOffset = 0.3f;
  s.fractalGain = 1.0f;
  s.worleySpread = 3.0f;
  return s;
}

// The 3D basis functions: the point scaling acts on all three coordinates.
inline constexpr int kBases3D[] = {NoiseLib::Perlin3D, NoiseLib::Simplex3D, NoiseLib::Worley};

inline constexpr Point3 kPoints[] = {
    {0.37f, 1.21f, -2.53f}, {-4.8f, 0.05f, 3.3f}, {12.6f, -7.7f, 0.9f}};

// The fade of the band-limited basis functions, written from its definition: the factor
// by which a sample of the given filter width keeps its value.
inline float bandKeeps(float width) {
  const float t = (width * 0.8333333f - 1.2f) / (2.2f - 1.2f);
  const float fade = t < 0.0f ? 0.0f : t > 1.0f ? 1.0f : (3.0f - 2.0f * t) * t * t;
  return fade >= 0.9999f ? 0.0f : 1.0f - fade;
}

inline float ridgeWeight(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

// Float comparison that scales with the magnitude of the expected value.
inline float tolerance(float expected) { return 2e-6f * std::max(1.0f, std::fabs(expected)); }

}  // namespace fractaltest
