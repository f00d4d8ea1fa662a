#pragma once

#include <array>

#include "noise/CellularNoise.h"
#include "noise/FractalNoise.h"
#include "noise/NoiseSettings.h"
#include "noise/Smoothing.h"
#include "sdk/Point3.h"

// Pure single-precision noise functions: no state, no allocation, safe from any thread.
//
// Every function returns a number for every input. A coordinate that is not finite, or whose
// lattice cell does not fit a 32-bit integer (|c| >= 2^31, after skewing for simplex noise),
// makes a gradient or simplex function return 0: an integer conversion there would be
// undefined, and the lattice has no resolution left anyway (one float step spans 256 cells).
namespace NoiseLib {

// Doubled 256-entry permutation: every index 0..511 is valid without masking.
extern const std::array<unsigned char, 512> noisePermutation;

// Ranks (0..3) of x, y, z, w for each 4D simplex comparison code; unused codes hold zeros.
extern const unsigned char simplexTraversal[64][4];

// Gradient noise, not clamped (3D: improved lattice noise scaled by 0.936).
float gradientNoise2D(float x, float y);
float gradientNoise3D(float x, float y, float z);
float gradientNoise4D(float x, float y, float z, float w);

// Band-limited forms: the plain value faded out as the filter width grows from 1.44 to 2.64.
float gradientNoise2DFiltered(float x, float y, float width);
float gradientNoise3DFiltered(float x, float y, float z, float width);
float gradientNoise4DFiltered(float x, float y, float z, float w, float width);

// Simplex noise, not clamped.
float simplexNoise1D(float x);
float simplexNoise2D(float x, float y);
float simplexNoise3D(float x, float y, float z);
float simplexNoise4D(float x, float y, float z, float w);

float simplexNoise2DFiltered(float x, float y, float width);
float simplexNoise3DFiltered(float x, float y, float z, float width);
float simplexNoise4DFiltered(float x, float y, float z, float w, float width);

// The basis function selected by settings.noiseFunction; 0 for values outside the list.
float basisNoise(const Point3& point, const NoiseSettings& settings);
float basisNoiseFiltered(const Point3& point, float width, const NoiseSettings& settings);

// The fractal selected by settings.fractalType; 0 for values outside the list.
float fractalNoise(const Point3& point, const NoiseSettings& settings);
// The same with the fBm-family amplitude ratio of fractalWeights(settings) filled once.
float fractalNoise(const Point3& point, const NoiseSettings& settings,
                   const FractalWeights& weights);
float fractalNoiseFiltered(const Point3& point, float width, const NoiseSettings& settings);

// A fractal value as the noise map shows it: thresholded (only when low < high strictly), then
// held to 0..1; not a number gives 0.
inline float boundedValue(float v, const NoiseSettings& settings) {
  if (settings.thresholdLow < settings.thresholdHigh) {
    v = threshold(v, settings.thresholdLow, settings.thresholdHigh);
  }
  if (!(v >= 0.0f)) return 0.0f;
  if (v > 1.0f) return 1.0f;
  return v;
}

// The noise map's value in 0..1: fractal noise, thresholded when low < high, then clamped.
float boundedNoise(const Point3& point, const NoiseSettings& settings);
float boundedNoise(const Point3& point, const NoiseSettings& settings,
                   const FractalWeights& weights);
// Band-limited by the larger of the lengths of the two screen derivatives of the point.
float boundedNoiseFiltered(const Point3& point, const Point3& dPdx, const Point3& dPdy,
                           const NoiseSettings& settings);

}  // namespace NoiseLib
