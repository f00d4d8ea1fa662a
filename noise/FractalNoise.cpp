#include "noise/FractalNoise.h"

#include <algorithm>
#include <cmath>

#include "noise/NoiseLib.h"

namespace NoiseLib {
namespace {

// The basis noise of the plain forms; the filter width is carried along but not used.
struct PlainBasis {
  const NoiseSettings& settings;
  float operator()(const Point3& p, float) const { return basisNoise(p, settings); }
};

// The basis noise of the band-limited forms, filtered with the width of the sample's scale.
struct FilteredBasis {
  const NoiseSettings& settings;
  float operator()(const Point3& p, float width) const {
    return basisNoiseFiltered(p, width, settings);
  }
};

// levels within the octave limit; not a number counts as no octaves.
float limitedLevels(float levels) {
  if (std::isnan(levels)) return 0.0f;
  constexpr float limit = static_cast<float>(maxFractalOctaves);
  return std::clamp(levels, -limit, limit);
}

// Whole octaves: levels truncated toward zero.
int fullOctaves(float levels) { return static_cast<int>(limitedLevels(levels)); }

// The part octave: levels minus its floor, where a negative whole number floors to the
// number below (so its part octave has weight 1).
float partOctave(float levels) {
  const float l = limitedLevels(levels);
  const int truncated = static_cast<int>(l);
  const float floor = static_cast<float>(l < 0.0f ? truncated - 1 : truncated);
  return l - floor;
}

// Amplitude ratio from one octave to the next.
float amplitudeRatio(const NoiseSettings& s) { return std::pow(s.fractalLacunarity, -s.fractalH); }

float numberOrZero(float v) { return std::isnan(v) ? 0.0f : v; }

// Sum over octaves of doubling frequency f with amplitude 1 / f; the part octave is
// weighted by the fraction of levels. Magnitude selects the absolute noise.
template <bool Magnitude, class Basis>
float doublingSum(Point3 p, float width, const NoiseSettings& s, Basis basis) {
  float sum = 0.0f;
  float f = 1.0f;
  float l = limitedLevels(s.levels);
  while (l >= 1.0f) {
    const float n = basis(p * f, width * f);
    sum += (Magnitude ? std::fabs(n) : n) / f;
    l -= 1.0f;
    f *= 2.0f;
  }
  if (l > 0.0f) {
    const float n = basis(p * f, width * f);
    sum += Magnitude ? std::fabs(n) / f * l : n * (l / f);
  }
  return sum;
}

// Sum over octaves scaled by the lacunarity with amplitude a^i; the part octave is weighted
// by the fraction of levels.
template <bool Magnitude, class Basis>
float fbmOctaves(Point3 p, float width, const NoiseSettings& s, Basis basis) {
  const float a = amplitudeRatio(s);
  const float lacunarity = s.fractalLacunarity;
  float sum = 0.0f;
  float amp = 1.0f;
  for (int i = 0, octaves = fullOctaves(s.levels); i < octaves; ++i) {
    const float n = basis(p, width);
    sum += (Magnitude ? std::fabs(n) : n) * amp;
    amp *= a;
    p *= lacunarity;
    width *= lacunarity;
  }
  const float r = partOctave(s.levels);
  if (r != 0.0f) {
    const float n = basis(p, width);
    sum += (Magnitude ? std::fabs(n) : n) * r * amp;
  }
  return sum;
}

template <class Basis>
float hybridOctaves(Point3 p, float width, const NoiseSettings& s, Basis basis) {
  const float a = amplitudeRatio(s);
  const float lacunarity = s.fractalLacunarity;
  const float offset = s.fractalOffset;
  const float gain = s.fractalGain;

  float result = basis(p, width) + offset;
  float weight = result * gain;
  p *= lacunarity;
  width *= lacunarity;
  float amp = a;
  for (int i = 1, octaves = fullOctaves(s.levels);
       static_cast<double>(weight) > 0.001 && i < octaves; ++i) {
    weight = std::min(weight, 1.0f);
    const float signal = (basis(p, width) + offset) * amp;
    amp *= a;
    result += weight * signal;
    weight *= signal * gain;
    p *= lacunarity;
    width *= lacunarity;
  }
  const float r = partOctave(s.levels);
  if (r != 0.0f) result += (basis(p, width) + offset) * r * amp;
  return result;
}

// Weight of a ridge from the previous signal, limited to 0..1; not a number gives 0.
float ridgeWeight(float v) {
  if (!(v > 0.0f)) return 0.0f;
  return std::min(v, 1.0f);
}

template <class Basis>
float ridgedOctaves(Point3 p, float width, const NoiseSettings& s, Basis basis) {
  const float a = amplitudeRatio(s);
  const float lacunarity = s.fractalLacunarity;
  const float offset = s.fractalOffset;

  const float ridge = offset - std::fabs(basis(p, width));
  float signal = ridge * ridge;
  float result = signal;
  float amp = a;
  for (int i = 1, octaves = fullOctaves(s.levels); i < octaves; ++i) {
    p *= lacunarity;
    width *= lacunarity;
    const float weight = ridgeWeight(signal * s.fractalGain);
    const float r = offset - std::fabs(basis(p, width));
    signal = r * r * weight;
    result += signal * amp;
    amp *= a;
  }
  return result;
}

float unitMapped(float v) { return numberOrZero((v + 1.0f) * 0.5f); }

}  // namespace

float fractalSum(Point3 point, const NoiseSettings& settings) {
  return unitMapped(doublingSum<false>(point, 0.0f, settings, PlainBasis{settings}));
}

float fractalSum(Point3 point, float width, const NoiseSettings& settings) {
  return unitMapped(doublingSum<false>(point, width, settings, FilteredBasis{settings}));
}

float turbulenceSum(Point3 point, const NoiseSettings& settings) {
  return numberOrZero(doublingSum<true>(point, 0.0f, settings, PlainBasis{settings}));
}

float turbulenceSum(Point3 point, float width, const NoiseSettings& settings) {
  return numberOrZero(doublingSum<true>(point, width, settings, FilteredBasis{settings}));
}

float fbmSum(Point3 point, const NoiseSettings& settings) {
  return unitMapped(fbmOctaves<false>(point, 0.0f, settings, PlainBasis{settings}));
}

float fbmSum(Point3 point, float width, const NoiseSettings& settings) {
  return unitMapped(fbmOctaves<false>(point, width, settings, FilteredBasis{settings}));
}

float fbmTurbulenceSum(Point3 point, const NoiseSettings& settings) {
  return numberOrZero(fbmOctaves<true>(point, 0.0f, settings, PlainBasis{settings}));
}

float fbmTurbulenceSum(Point3 point, float width, const NoiseSettings& settings) {
  return numberOrZero(fbmOctaves<true>(point, width, settings, FilteredBasis{settings}));
}

float heteroTerrain(Point3 point, const NoiseSettings& settings) {
  const float a = amplitudeRatio(settings);
  const float lacunarity = settings.fractalLacunarity;
  const float offset = settings.fractalOffset;

  float value = basisNoise(point, settings) + offset;
  point *= lacunarity;
  float amp = a;
  for (int i = 0, octaves = fullOctaves(settings.levels); i < octaves; ++i) {
    value *= (basisNoise(point, settings) + offset) * amp + 1.0f;
    amp *= a;
    point *= lacunarity;
  }
  const float r = partOctave(settings.levels);
  if (r != 0.0f) value *= (basisNoise(point, settings) + offset) * r * amp + 1.0f;
  return unitMapped(value);
}

float hybridMultiFractal(Point3 point, const NoiseSettings& settings) {
  return unitMapped(hybridOctaves(point, 0.0f, settings, PlainBasis{settings}));
}

float hybridMultiFractal(Point3 point, float width, const NoiseSettings& settings) {
  return unitMapped(hybridOctaves(point, width, settings, FilteredBasis{settings}));
}

float ridgedMultiFractal(Point3 point, const NoiseSettings& settings) {
  return numberOrZero(ridgedOctaves(point, 0.0f, settings, PlainBasis{settings}));
}

float ridgedMultiFractal(Point3 point, float width, const NoiseSettings& settings) {
  return numberOrZero(ridgedOctaves(point, width, settings, FilteredBasis{settings}));
}

}  // namespace NoiseLib
