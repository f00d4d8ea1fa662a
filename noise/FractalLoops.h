#pragma once

#include <algorithm>
#include <cmath>

#include "noise/FractalOctaves.h"
#include "noise/NoiseSettings.h"
#include "sdk/Point3.h"

// The octave loops of the fractal functions over a basis b(point, width), shared by their
// per-sample forms: each basis kernel instantiates them with itself inlined, so an octave costs
// no call. Only templates: a file built for another instruction set includes this inside its
// target region, after everything this includes, and instantiates it with a basis of its own.
namespace NoiseLib::octaves {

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
float fbmOctaves(Point3 p, float width, const NoiseSettings& s, float a, Basis basis) {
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
float hybridOctaves(Point3 p, float width, const NoiseSettings& s, float a, Basis basis) {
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

template <class Basis>
float ridgedOctaves(Point3 p, float width, const NoiseSettings& s, float a, Basis basis) {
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

template <class Basis>
float heteroOctaves(Point3 point, const NoiseSettings& settings, float a, Basis basis) {
  const float lacunarity = settings.fractalLacunarity;
  const float offset = settings.fractalOffset;

  float value = basis(point, 0.0f) + offset;
  point *= lacunarity;
  float amp = a;
  for (int i = 0, octaves = fullOctaves(settings.levels); i < octaves; ++i) {
    value *= (basis(point, 0.0f) + offset) * amp + 1.0f;
    amp *= a;
    point *= lacunarity;
  }
  const float r = partOctave(settings.levels);
  if (r != 0.0f) value *= (basis(point, 0.0f) + offset) * r * amp + 1.0f;
  return value;
}

// A fractal type's plain form: its loop and output mapping; a is the amplitude ratio (not used
// by "Fractal" and "Turbulence"), and types outside the list give 0.
template <class Basis>
float plainOctaves(int type, Point3 p, const NoiseSettings& s, float a, Basis basis) {
  switch (type) {
    case Fractal:
      return unitMapped(doublingSum<false>(p, 0.0f, s, basis));
    case Turbulence:
      return numberOrZero(doublingSum<true>(p, 0.0f, s, basis));
    case FBm:
      return unitMapped(fbmOctaves<false>(p, 0.0f, s, a, basis));
    case FBmTurbulence:
      return numberOrZero(fbmOctaves<true>(p, 0.0f, s, a, basis));
    case HeteroTerrain:
      return unitMapped(heteroOctaves(p, s, a, basis));
    case HybridMultiFractal:
      return unitMapped(hybridOctaves(p, 0.0f, s, a, basis));
    case RidgedMultiFractal:
      return numberOrZero(ridgedOctaves(p, 0.0f, s, a, basis));
    default:
      return 0.0f;
  }
}

}  // namespace NoiseLib::octaves
