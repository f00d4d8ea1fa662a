#pragma once

#include <cmath>
#include <functional>

#include "noise/NoiseLib.h"

// The plain fractal layerings written out step by step from their definitions, over any basis
// b(point), octave by octave. The library's loops, whichever kernel runs them, must give these
// bits: every step below is one float operation in the order the definitions give.
namespace fractalref {

using Basis = std::function<float(const Point3&)>;

// levels limited to -128..128, not a number counting as 0.
inline float limited(float levels) {
  if (std::isnan(levels)) return 0.0f;
  return levels < -128.0f ? -128.0f : levels > 128.0f ? 128.0f : levels;
}

inline int full(float levels) { return static_cast<int>(limited(levels)); }

// L - floor(L), with floor as truncation, minus 1 for negative values.
inline float rest(float levels) {
  const float l = limited(levels);
  int floor = static_cast<int>(l);
  if (l < 0.0f) floor = floor - 1;
  return l - static_cast<float>(floor);
}

inline float mapped(float v) {
  const float m = (v + 1.0f) * 0.5f;
  return std::isnan(m) ? 0.0f : m;
}

inline float unmapped(float v) { return std::isnan(v) ? 0.0f : v; }

inline float doubling(const Basis& b, Point3 p, const NoiseLib::NoiseSettings& s, bool absolute) {
  float sum = 0.0f, f = 1.0f, l = limited(s.levels);
  while (l >= 1.0f) {
    const float n = b(p * f);
    sum = sum + (absolute ? std::fabs(n) : n) / f;
    l = l - 1.0f;
    f = f * 2.0f;
  }
  if (l > 0.0f) {
    const float n = b(p * f);
    sum = sum + (absolute ? std::fabs(n) / f * l : n * (l / f));
  }
  return sum;
}

inline float fbm(const Basis& b, Point3 p, const NoiseLib::NoiseSettings& s, float a,
                 bool absolute) {
  float sum = 0.0f, amp = 1.0f;
  for (int i = 0; i < full(s.levels); ++i) {
    const float n = b(p);
    sum = sum + (absolute ? std::fabs(n) : n) * amp;
    amp = amp * a;
    p = p * s.fractalLacunarity;
  }
  const float r = rest(s.levels);
  if (r != 0.0f) {
    const float n = b(p);
    sum = sum + (absolute ? std::fabs(n) : n) * r * amp;
  }
  return sum;
}

inline float hetero(const Basis& b, Point3 p, const NoiseLib::NoiseSettings& s, float a) {
  float value = b(p) + s.fractalOffset;
  p = p * s.fractalLacunarity;
  float amp = a;
  for (int i = 0; i < full(s.levels); ++i) {
    value = value * ((b(p) + s.fractalOffset) * amp + 1.0f);
    amp = amp * a;
    p = p * s.fractalLacunarity;
  }
  const float r = rest(s.levels);
  if (r != 0.0f) value = value * ((b(p) + s.fractalOffset) * r * amp + 1.0f);
  return value;
}

inline float hybrid(const Basis& b, Point3 p, const NoiseLib::NoiseSettings& s, float a) {
  float result = b(p) + s.fractalOffset;
  float weight = result * s.fractalGain;
  p = p * s.fractalLacunarity;
  float amp = a;
  for (int i = 1; static_cast<double>(weight) > 0.001 && i < full(s.levels); ++i) {
    if (weight > 1.0f) weight = 1.0f;
    const float signal = (b(p) + s.fractalOffset) * amp;
    amp = amp * a;
    result = result + weight * signal;
    weight = weight * (signal * s.fractalGain);
    p = p * s.fractalLacunarity;
  }
  const float r = rest(s.levels);
  if (r != 0.0f) result = result + (b(p) + s.fractalOffset) * r * amp;
  return result;
}

inline float ridged(const Basis& b, Point3 p, const NoiseLib::NoiseSettings& s, float a) {
  const float first = s.fractalOffset - std::fabs(b(p));
  float signal = first * first;
  float result = signal;
  float amp = a;
  for (int i = 1; i < full(s.levels); ++i) {
    p = p * s.fractalLacunarity;
    float weight = signal * s.fractalGain;
    if (!(weight > 0.0f)) weight = 0.0f;
    if (weight > 1.0f) weight = 1.0f;
    const float ridge = s.fractalOffset - std::fabs(b(p));
    signal = ridge * ridge * weight;
    result = result + signal * amp;
    amp = amp * a;
  }
  return result;
}

// The plain form of the fractal type over b, mapped as its function returns it; types outside
// the list give 0.
inline float plainFractal(const Basis& b, Point3 p, const NoiseLib::NoiseSettings& s) {
  const float a = std::pow(s.fractalLacunarity, -s.fractalH);
  switch (s.fractalType) {
    case NoiseLib::Fractal:
      return mapped(doubling(b, p, s, false));
    case NoiseLib::Turbulence:
      return unmapped(doubling(b, p, s, true));
    case NoiseLib::FBm:
      return mapped(fbm(b, p, s, a, false));
    case NoiseLib::FBmTurbulence:
      return unmapped(fbm(b, p, s, a, true));
    case NoiseLib::HeteroTerrain:
      return mapped(hetero(b, p, s, a));
    case NoiseLib::HybridMultiFractal:
      return mapped(hybrid(b, p, s, a));
    case NoiseLib::RidgedMultiFractal:
      return unmapped(ridged(b, p, s, a));
    default:
      return 0.0f;
  }
}

}  // namespace fractalref
