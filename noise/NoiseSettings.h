#pragma once

namespace NoiseLib {

// Basis noise functions, in the order of the noise map's list box.
enum NoiseFunction : int {
  Perlin2D = 0,
  Perlin3D = 1,
  Perlin4D = 2,
  Simplex2D = 3,
  Simplex3D = 4,
  Simplex4D = 5,
  Worley = 6,
};

// Fractal layerings over the basis noise, in the order of the noise map's list box.
enum FractalType : int {
  None = 0,
  Fractal = 1,
  Turbulence = 2,
  FBm = 3,
  FBmTurbulence = 4,
  HeteroTerrain = 5,
  HybridMultiFractal = 6,
  RidgedMultiFractal = 7,
};

// Distance metrics of cellular noise, in the order of the noise map's "Distance:" list.
enum DistanceMetric : int {
  Linear = 0,
  Square = 1,
  Manhattan = 2,
  Chebychev = 3,
  Minkovsky05 = 4,
  Minkovsky4 = 5,
};

// Everything the noise dispatch needs for one sample; built by the caller per sample and
// passed by constant reference. Enumerated fields are plain ints so that any stored value,
// valid or not, can be represented; the dispatch gives 0 for values outside the lists.
// The defaults are the noise map's reset values.
struct NoiseSettings {
  int noiseFunction = Perlin3D;
  int fractalType = None;
  int worleyDistance = Linear;
  float phase = 0.0f;
  float worleySpread = 3.0f;
  float wF1 = 1.0f;
  float wF2 = 0.0f;
  float wF3 = 0.0f;
  float wF4 = 0.0f;
  float levels = 3.0f;
  float fractalH = 0.5f;
  float fractalLacunarity = 2.0f;
  float fractalOffset = 0.0f;
  float fractalGain = 5.0f;
  float thresholdLow = 0.0f;
  float thresholdHigh = 1.0f;
};

}  // namespace NoiseLib
