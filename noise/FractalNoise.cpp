#include "noise/FractalNoise.h"

#include <algorithm>
#include <cmath>

#include "noise/FractalLoops.h"
#include "noise/FractalOctaves.h"
#include "noise/GradientLattice3.h"
#include "noise/NoiseLib.h"

namespace NoiseLib {
namespace {

using namespace octaves;

// The basis noise of the plain forms; the filter width is carried along but not used.
struct PlainBasis {
  const NoiseSettings& settings;
  float operator()(const Point3& p, float) const { return basisNoise(p, settings); }
};

struct Simplex3DBasis {
  float operator()(const Point3& p, float) const { return simplexNoise3D(p.x, p.y, p.z); }
};

// The other bases, out of line so that the 3D gradient path below stays small.
[[gnu::noinline]] float otherBasisFractal(int type, Point3 p, const NoiseSettings& s, float a) {
  if (s.noiseFunction == Simplex3D) return plainOctaves(type, p, s, a, Simplex3DBasis{});
  return plainOctaves(type, p, s, a, PlainBasis{s});
}

// The type's plain form over the basis of the settings, selected once per call; 3D gradient
// noise runs the loops built with its kernel inlined (the kernel's, chosen on first use).
// Inline and called last, with nothing called before it, so that the point reaches the loops
// with no copy on the way.
[[gnu::always_inline]] inline float plainFractal(int type, const Point3& p, const NoiseSettings& s,
                                                 float a = 1.0f) {
  if (s.noiseFunction == Perlin3D) {
    static const lattice3::OctavesKernel gradient = lattice3::gradientOctavesKernel();
    return gradient(type, p, s, a);
  }
  return otherBasisFractal(type, p, s, a);
}

// The basis noise of the band-limited forms, filtered with the width of the sample's scale.
struct FilteredBasis {
  const NoiseSettings& settings;
  float operator()(const Point3& p, float width) const {
    return basisNoiseFiltered(p, width, settings);
  }
};

}  // namespace

FractalWeights fractalWeights(const NoiseSettings& settings) {
  return {settings.fractalLacunarity, settings.fractalH, amplitudeRatio(settings)};
}

float fractalSum(Point3 point, const NoiseSettings& settings) {
  return plainFractal(Fractal, point, settings);
}

float fractalSum(Point3 point, float width, const NoiseSettings& settings) {
  return unitMapped(doublingSum<false>(point, width, settings, FilteredBasis{settings}));
}

float turbulenceSum(Point3 point, const NoiseSettings& settings) {
  return plainFractal(Turbulence, point, settings);
}

float turbulenceSum(Point3 point, float width, const NoiseSettings& settings) {
  return numberOrZero(doublingSum<true>(point, width, settings, FilteredBasis{settings}));
}

float fbmSum(Point3 point, const NoiseSettings& settings, const FractalWeights& weights) {
  return plainFractal(FBm, point, settings, amplitudeRatio(settings, weights));
}

float fbmSum(Point3 point, const NoiseSettings& settings) {
  return fbmSum(point, settings, fractalWeights(settings));
}

float fbmSum(Point3 point, float width, const NoiseSettings& settings) {
  return unitMapped(
      fbmOctaves<false>(point, width, settings, amplitudeRatio(settings), FilteredBasis{settings}));
}

float fbmTurbulenceSum(Point3 point, const NoiseSettings& settings, const FractalWeights& weights) {
  return plainFractal(FBmTurbulence, point, settings, amplitudeRatio(settings, weights));
}

float fbmTurbulenceSum(Point3 point, const NoiseSettings& settings) {
  return fbmTurbulenceSum(point, settings, fractalWeights(settings));
}

float fbmTurbulenceSum(Point3 point, float width, const NoiseSettings& settings) {
  return numberOrZero(
      fbmOctaves<true>(point, width, settings, amplitudeRatio(settings), FilteredBasis{settings}));
}

float heteroTerrain(Point3 point, const NoiseSettings& settings, const FractalWeights& weights) {
  return plainFractal(HeteroTerrain, point, settings, amplitudeRatio(settings, weights));
}

float heteroTerrain(Point3 point, const NoiseSettings& settings) {
  return heteroTerrain(point, settings, fractalWeights(settings));
}

float hybridMultiFractal(Point3 point, const NoiseSettings& settings,
                         const FractalWeights& weights) {
  return plainFractal(HybridMultiFractal, point, settings, amplitudeRatio(settings, weights));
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
  return plainFractal(RidgedMultiFractal, point, settings, amplitudeRatio(settings, weights));
}

float ridgedMultiFractal(Point3 point, const NoiseSettings& settings) {
  return ridgedMultiFractal(point, settings, fractalWeights(settings));
}

float ridgedMultiFractal(Point3 point, float width, const NoiseSettings& settings) {
  return numberOrZero(
      ridgedOctaves(point, width, settings, amplitudeRatio(settings), FilteredBasis{settings}));
}

}  // namespace NoiseLib
