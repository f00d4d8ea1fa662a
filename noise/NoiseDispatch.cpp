/*
 * Turns the integer selectors in the settings into calls of the matching noise functions. A
 * bounded call first picks a fractal by fractalType, then passes the result through boundedValue,
 * which thresholds and clamps it. When there is no fractal, the basis function is picked directly
 * by noiseFunction and its signed value is moved to a 0..1 scale. The filtered variants follow the
 * same route but carry a filter width along. Nothing is stored between calls.
 */
#include <cmath>

#include "noise/NoiseLib.h"

namespace NoiseLib {

// The 2D functions drop z, so points that differ only in z get the same value. The 4D functions
// take settings.phase as the fourth coordinate, so changing the phase varies the pattern while the
// point stays put.
float basisNoise(const Point3& p, const NoiseSettings& settings) {
  switch (settings.noiseFunction) {
    case Perlin2D:
      return gradientNoise2D(p.x, p.y);
    case Perlin3D:
      return gradientNoise3D(p.x, p.y, p.z);
    case Perlin4D:
      return gradientNoise4D(p.x, p.y, p.z, settings.phase);
    case Simplex2D:
      return simplexNoise2D(p.x, p.y);
    case Simplex3D:
      return simplexNoise3D(p.x, p.y, p.z);
    case Simplex4D:
      return simplexNoise4D(p.x, p.y, p.z, settings.phase);
    case Worley:
      return cellularNoise(p, settings);
    default:
      return 0.0f;
  }
}

// Cellular noise has no band-limited form and ignores the width.
float basisNoiseFiltered(const Point3& p, float width, const NoiseSettings& settings) {
  switch (settings.noiseFunction) {
    case Perlin2D:
      return gradientNoise2DFiltered(p.x, p.y, width);
    case Perlin3D:
      return gradientNoise3DFiltered(p.x, p.y, p.z, width);
    case Perlin4D:
      return gradientNoise4DFiltered(p.x, p.y, p.z, settings.phase, width);
    case Simplex2D:
      return simplexNoise2DFiltered(p.x, p.y, width);
    case Simplex3D:
      return simplexNoise3DFiltered(p.x, p.y, p.z, width);
    case Simplex4D:
      return simplexNoise4DFiltered(p.x, p.y, p.z, settings.phase, width);
    case Worley:
      return cellularNoise(p, settings);
    default:
      return 0.0f;
  }
}

// The fractal functions take the point by value: each call scales its own copy.
float fractalNoise(const Point3& p, const NoiseSettings& settings) {
  switch (settings.fractalType) {
    case None:
      // Maps -1..1 to 0..1 without clamping: a basis value of -0.4 gives 0.3. An unlisted
      // noiseFunction has basis value 0 and so gives 0.5 here, whereas an unlisted fractalType
      // gives 0.
      return (basisNoise(p, settings) + 1.0f) * 0.5f;
    case Fractal:
      return fractalSum(p, settings);
    case Turbulence:
      return turbulenceSum(p, settings);
    case FBm:
      return fbmSum(p, settings);
    case FBmTurbulence:
      return fbmTurbulenceSum(p, settings);
    case HeteroTerrain:
      return heteroTerrain(p, settings);
    case HybridMultiFractal:
      return hybridMultiFractal(p, settings);
    case RidgedMultiFractal:
      return ridgedMultiFractal(p, settings);
    default:
      return 0.0f;
  }
}

// The types without an amplitude ratio take the plain dispatch.
float fractalNoise(const Point3& p, const NoiseSettings& settings, const FractalWeights& weights) {
  // The weights must have been filled from these same settings, since they stand in for values
  // that depend on them.
  switch (settings.fractalType) {
    case FBm:
      return fbmSum(p, settings, weights);
    case FBmTurbulence:
      return fbmTurbulenceSum(p, settings, weights);
    case HeteroTerrain:
      return heteroTerrain(p, settings, weights);
    case HybridMultiFractal:
      return hybridMultiFractal(p, settings, weights);
    case RidgedMultiFractal:
      return ridgedMultiFractal(p, settings, weights);
    default:
      // None, Fractal, Turbulence and unlisted types come here; the weights are ignored and the
      // overload without them decides, including the 0 for unlisted types.
      return fractalNoise(p, settings);
  }
}

// "Hetero Terrain" has no band-limited form; its plain form serves both dispatches.
float fractalNoiseFiltered(const Point3& p, float width, const NoiseSettings& settings) {
  switch (settings.fractalType) {
    case None:
      // The fade acts on the signed basis value before the remapping, so a gradient basis widened
      // past its fade range settles at 0.5, the middle of the scale, and not at 0.
      return (basisNoiseFiltered(p, width, settings) + 1.0f) * 0.5f;
    case Fractal:
      return fractalSum(p, width, settings);
    case Turbulence:
      return turbulenceSum(p, width, settings);
    case FBm:
      return fbmSum(p, width, settings);
    case FBmTurbulence:
      return fbmTurbulenceSum(p, width, settings);
    case HeteroTerrain:
      return heteroTerrain(p, settings);
    case HybridMultiFractal:
      return hybridMultiFractal(p, width, settings);
    case RidgedMultiFractal:
      return ridgedMultiFractal(p, width, settings);
    default:
      return 0.0f;
  }
}

float boundedNoise(const Point3& p, const NoiseSettings& settings) {
  // Bounding comes last, on the finished fractal value. With thresholdLow equal to thresholdHigh
  // the threshold step is skipped and only the clamp acts, so 1.3 becomes 1 and -0.2 becomes 0.
  return boundedValue(fractalNoise(p, settings), settings);
}

float boundedNoise(const Point3& p, const NoiseSettings& settings, const FractalWeights& weights) {
  return boundedValue(fractalNoise(p, settings, weights), settings);
}

// The filter width is the longer screen derivative; a derivative whose length is not a number
// is passed over in favour of the other one.
float boundedNoiseFiltered(const Point3& p, const Point3& dPdx, const Point3& dPdy,
                           const NoiseSettings& settings) {
  // Lengths of 0.5 and 2.0 give a width of 2.0. fmax returns the numeric operand when the other is
  // NaN; only if both are NaN does the width become NaN as well.
  const float width = std::fmax(dPdx.Length(), dPdy.Length());
  return boundedValue(fractalNoiseFiltered(p, width, settings), settings);
}

}  // namespace NoiseLib
