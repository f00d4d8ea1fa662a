#pragma once

#include "noise/NoiseSettings.h"
#include "sdk/Point3.h"

// Fractal layerings of the basis noise over several octaves. Each function works on its own
// copy of the point. The band-limited forms take the filter width of the first octave and
// widen it with the frequency of every later one.
//
// levels is clamped to -maxFractalOctaves..maxFractalOctaves, and a levels value that is not
// a number counts as 0, so that no setting runs an unbounded number of octaves. A result
// that is not a number is returned as 0.
namespace NoiseLib {

// The amplitude ratio lacunarity^-H of the fBm-family octaves, for callers that evaluate many
// samples with the same settings: fill it once with fractalWeights(settings) and pass it with
// the settings. It remembers the lacunarity and H it was computed for; settings with others
// compute their own ratio, so a stale record never changes a result.
struct FractalWeights {
  float lacunarity = 0.0f;
  float fractalH = 0.0f;
  float amplitudeRatio = 1.0f;
};

FractalWeights fractalWeights(const NoiseSettings& settings);

// Far above the 20 octaves the noise map offers: a float frequency doubled 128 times is
// infinite, so no "Fractal" or "Turbulence" octave beyond it samples a finite point.
inline constexpr int maxFractalOctaves = 128;

// "Fractal": frequency doubles per octave, amplitude 1 / frequency; (sum + 1) * 0.5.
float fractalSum(Point3 point, const NoiseSettings& settings);
float fractalSum(Point3 point, float width, const NoiseSettings& settings);

// "Turbulence": as fractalSum over the absolute noise; the sum, unmapped.
float turbulenceSum(Point3 point, const NoiseSettings& settings);
float turbulenceSum(Point3 point, float width, const NoiseSettings& settings);

// "fBm": amplitude lacunarity^-H per octave; (sum + 1) * 0.5.
float fbmSum(Point3 point, const NoiseSettings& settings);
float fbmSum(Point3 point, const NoiseSettings& settings, const FractalWeights& weights);
float fbmSum(Point3 point, float width, const NoiseSettings& settings);

// "fBm Turbulence": as fbmSum over the absolute noise; the sum, unmapped.
float fbmTurbulenceSum(Point3 point, const NoiseSettings& settings);
float fbmTurbulenceSum(Point3 point, const NoiseSettings& settings, const FractalWeights& weights);
float fbmTurbulenceSum(Point3 point, float width, const NoiseSettings& settings);

// "Hetero Terrain": product of offset octaves; (value + 1) * 0.5. No band-limited form.
float heteroTerrain(Point3 point, const NoiseSettings& settings);
float heteroTerrain(Point3 point, const NoiseSettings& settings, const FractalWeights& weights);

// "Hybrid Multi Fractal": octaves weighted by the previous ones; (result + 1) * 0.5.
float hybridMultiFractal(Point3 point, const NoiseSettings& settings);
float hybridMultiFractal(Point3 point, const NoiseSettings& settings,
                         const FractalWeights& weights);
float hybridMultiFractal(Point3 point, float width, const NoiseSettings& settings);

// "Ridged Multi Fractal": squared ridges weighted by the previous octave; unmapped.
float ridgedMultiFractal(Point3 point, const NoiseSettings& settings);
float ridgedMultiFractal(Point3 point, const NoiseSettings& settings,
                         const FractalWeights& weights);
float ridgedMultiFractal(Point3 point, float width, const NoiseSettings& settings);

}  // namespace NoiseLib
