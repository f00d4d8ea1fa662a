#include "noise/FractalNoise.h"

#include <algorithm>
#include <cmath>

#include "noise/FractalOctaves.h"
#include "noise/NoiseLib.h"

namespace NoiseLib {
namespace {

using namespace octaves;

// The basis noise of the plain forms; the filter width is carried along but not used.
struct PlainBasis {
  const NoiseSettings& settings;
  float operator()(const Point3& p, float) const { return basisNoise(p, settings); }
};

// The 3D basis functions called directly, so that an octave loop chosen once for them makes no
// dispatch per octave.
struct Gradient3DBasis {
  float operator()(const Point3& p, float) const { return gradientNoise3D(p.x, p.y, p.z); }
};

struct Simplex3DBasis {
  float operator()(const Point3& p, float) const { return simplexNoise3D(p.x, p.y, p.z); }
};

// octaveLoop(basis) with the plain basis of the settings, selected once per call.
template <class OctaveLoop>
float withPlainBasis(const NoiseSettings& s, OctaveLoop octaveLoop) {
  switch (s.noiseFunction) {
    case Perlin3D:
      return octaveLoop(Gradient3DBasis{});
    case Simplex3D:
      return octaveLoop(Simplex3DBasis{});
    default:
      return octaveLoop(PlainBasis{s});
  }
}

// The basis noise of the band-limited forms, filtered with the width of the sample's scale.
struct FilteredBasis {
  const NoiseSettings& settings;
  float operator()(const Point3& p, float width) const {
    return basisNoiseFiltered(p, width, settings);
  }
};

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

}  // namespace

FractalWeights fractalWeights(const NoiseSettings& settings) {
  return {settings.fractalLacunarity, settings.fractalH, amplitudeRatio(settings)};
}

float fractalSum(Point3 point, const NoiseSettings& settings) {
  return unitMapped(withPlainBasis(
      settings, [&](auto basis) { return doublingSum<false>(point, 0.0f, settings, basis); }));
}

float fractalSum(Point3 point, float width, const NoiseSettings& settings) {
  return unitMapped(doublingSum<false>(point, width, settings, FilteredBasis{settings}));
}

float turbulenceSum(Point3 point, const NoiseSettings& settings) {
  return numberOrZero(withPlainBasis(
      settings, [&](auto basis) { return doublingSum<true>(point, 0.0f, settings, basis); }));
}

float turbulenceSum(Point3 point, float width, const NoiseSettings& settings) {
  return numberOrZero(doublingSum<true>(point, width, settings, FilteredBasis{settings}));
}

float fbmSum(Point3 point, const NoiseSettings& settings, const FractalWeights& weights) {
  return unitMapped(withPlainBasis(settings, [&](auto basis) {
    return fbmOctaves<false>(point, 0.0f, settings, amplitudeRatio(settings, weights), basis);
  }));
}

float fbmSum(Point3 point, const NoiseSettings& settings) {
  return fbmSum(point, settings, fractalWeights(settings));
}

float fbmSum(Point3 point, float width, const NoiseSettings& settings) {
  return unitMapped(
      fbmOctaves<false>(point, width, settings, amplitudeRatio(settings), FilteredBasis{settings}));
}

float fbmTurbulenceSum(Point3 point, const NoiseSettings& settings, const FractalWeights& weights) {
  return numberOrZero(withPlainBasis(settings, [&](auto basis) {
    return fbmOctaves<true>(point, 0.0f, settings, amplitudeRatio(settings, weights), basis);
  }));
}

float fbmTurbulenceSum(Point3 point, const NoiseSettings& settings) {
  return fbmTurbulenceSum(point, settings, fractalWeights(settings));
}

float fbmTurbulenceSum(Point3 point, float width, const NoiseSettings& settings) {
  return numberOrZero(
      fbmOctaves<true>(point, width, settings, amplitudeRatio(settings), FilteredBasis{settings}));
}

float heteroTerrain(Point3 point, const NoiseSettings& settings, const FractalWeights& weights) {
  return unitMapped(withPlainBasis(settings, [&](auto basis) {
    return heteroOctaves(point, settings, amplitudeRatio(settings, weights), basis);
  }));
}

float heteroTerrain(Point3 point, const NoiseSettings& settings) {
  return heteroTerrain(point, settings, fractalWeights(settings));
}

float hybridMultiFractal(Point3 point, const NoiseSettings& settings,
                         const FractalWeights& weights) {
  return unitMapped(withPlainBasis(settings, [&](auto basis) {
    return hybridOctaves(point, 0.0f, settings, amplitudeRatio(settings, weights), basis);
  }));
}

float hybridMultiFractal(Point3 point, const NoiseSettings& settings) {
  return hybridMultiFractal(point, settings, fractalWeights(settings));
}

float hybridMultiFractal(Point3 point, float width, const NoiseSettings& settings) {
  return unitMapped(
      hybridOctaves(point, width, settings, amplitudeRatio(settings), FilteredBasis{settings}));
}

float ridgedMultiFractal(Point3 point, const NoiseSettings& settings,
                         const FractalWeights& weights) {
  return numberOrZero(withPlainBasis(settings, [&](auto basis) {
    return ridgedOctaves(point, 0.0f, settings, amplitudeRatio(settings, weights), basis);
  }));
}

float ridgedMultiFractal(Point3 point, const NoiseSettings& settings) {
  return ridgedMultiFractal(point, settings, fractalWeights(settings));
}

float ridgedMultiFractal(Point3 point, float width, const NoiseSettings& settings) {
  return numberOrZero(
      ridgedOctaves(point, width, settings, amplitudeRatio(settings), FilteredBasis{settings}));
}

}  // namespace NoiseLib
