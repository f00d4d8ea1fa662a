#include "noise/BandLimit.h"
#include "noise/Lattice.h"
#include "noise/NoiseLib.h"

namespace NoiseLib {
namespace {

using namespace lattice;

// Gradient noise over the 2^N corners of the sample's cell: hash each corner through one
// permutation level per axis, take its gradient at the sample's offsets, then interpolate
// along x, then y, z and w with the faded fractions.
template <int N>
float gradientNoise(const float (&coord)[N], float scale) {
  constexpr int kCorners = 1 << N;
  int cell[N];
  float fraction[N];
  float weight[N];
  for (int a = 0; a < N; ++a) {
    if (!cellInRange(coord[a])) return 0.0f;
    const int i = cellOf(coord[a]);
    cell[a] = wrapped(i);
    fraction[a] = coord[a] - static_cast<float>(i);
    weight[a] = fade(fraction[a]);
  }

  // Bit a of a corner number is that corner's offset along axis a. Hashes grow level by level:
  // P[P[P[iX + a] + iY + b] + iZ + c]; every index stays below 512.
  int hash[kCorners] = {0};
  for (int a = 0; a < N; ++a) {
    for (int k = 0; k < (1 << a); ++k) {
      const int base = hash[k] + cell[a];
      hash[k] = noisePermutation[base];
      hash[k | (1 << a)] = noisePermutation[base + 1];
    }
  }

  float value[kCorners];
  for (int k = 0; k < kCorners; ++k) {
    float offset[N];
    for (int a = 0; a < N; ++a) offset[a] = fraction[a] - static_cast<float>((k >> a) & 1);
    value[k] = cornerGradient<N>(hash[k], offset);
  }

  for (int a = 0; a < N; ++a) {
    const int pairs = kCorners >> (a + 1);
    for (int k = 0; k < pairs; ++k) value[k] = lerp(weight[a], value[2 * k], value[2 * k + 1]);
  }
  return value[0] * scale;
}

}  // namespace

float gradientNoise2D(float x, float y) { return gradientNoise<2>({x, y}, 0.507f); }

float gradientNoise3D(float x, float y, float z) { return gradientNoise<3>({x, y, z}, 0.936f); }

float gradientNoise4D(float x, float y, float z, float w) {
  return gradientNoise<4>({x, y, z, w}, 0.87f);
}

float gradientNoise2DFiltered(float x, float y, float width) {
  return bandLimited(width, [&] { return gradientNoise2D(x, y); });
}

float gradientNoise3DFiltered(float x, float y, float z, float width) {
  return bandLimited(width, [&] { return gradientNoise3D(x, y, z); });
}

float gradientNoise4DFiltered(float x, float y, float z, float w, float width) {
  return bandLimited(width, [&] { return gradientNoise4D(x, y, z, w); });
}

}  // namespace NoiseLib
