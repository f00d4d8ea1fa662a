#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "noise/FractalNoise.h"
#include "noise/NoiseSettings.h"

// Octave counting and weights shared by the per-sample and batch fractal functions.
namespace NoiseLib::octaves {

// levels within the octave limit; not a number counts as no octaves.
inline float limitedLevels(float levels) {
  if (std::isnan(levels)) return 0.0f;
  constexpr float limit = static_cast<float>(maxFractalOctaves);
  return std::clamp(levels, -limit, limit);
}

// Whole octaves: levels truncated toward zero.
inline int fullOctaves(float levels) { return static_cast<int>(limitedLevels(levels)); }

// The part octave: levels minus its floor, where a negative whole number floors to the
// number below (so its part octave has weight 1).
inline float partOctave(float levels) {
  const float l = limitedLevels(levels);
  const int truncated = static_cast<int>(l);
  const float floor = static_cast<float>(l < 0.0f ? truncated - 1 : truncated);
  return l - floor;
}

// Amplitude ratio from one octave to the next.
inline float amplitudeRatio(const NoiseSettings& s) {
  return std::pow(s.fractalLacunarity, -s.fractalH);
}

// Out of line, so that callers holding a point keep it in registers on the usual path.
[[gnu::noinline, gnu::cold]] inline float freshAmplitudeRatio(const NoiseSettings& s) {
  return amplitudeRatio(s);
}

// The ratio kept in the weights when they were computed for the settings' lacunarity and H
// (compared bit for bit, so -0 and NaN settings are told apart too), else computed afresh.
inline float amplitudeRatio(const NoiseSettings& s, const FractalWeights& w) {
  const bool same =
      std::bit_cast<std::uint32_t>(s.fractalLacunarity) ==
          std::bit_cast<std::uint32_t>(w.lacunarity) &&
      std::bit_cast<std::uint32_t>(s.fractalH) == std::bit_cast<std::uint32_t>(w.fractalH);
  return same ? w.amplitudeRatio : freshAmplitudeRatio(s);
}

inline float numberOrZero(float v) { return std::isnan(v) ? 0.0f : v; }

inline float unitMapped(float v) { return numberOrZero((v + 1.0f) * 0.5f); }

// Weight of a ridge from the previous signal, limited to 0..1; not a number gives 0.
inline float ridgeWeight(float v) {
  if (!(v > 0.0f)) return 0.0f;
  return std::min(v, 1.0f);
}

}  // namespace NoiseLib::octaves
