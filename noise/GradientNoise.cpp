#include "noise/BandLimit.h"
#include "noise/Lattice.h"
#include "noise/NoiseLib.h"

namespace NoiseLib {
namespace {

using namespace lattice;

// Gradient noise in 2D and 4D over the 2^N corners of the sample's cell: hash each corner through
// one permutation level per axis, take its gradient at the sample's offsets, then interpolate along
// x, then y, z and w with the faded fractions.
template <int N>
float gradientNoise(const float (&coord)[N], float scale) {
  constexpr int kCorners = 1 << N;
  bool inRange = true;
  for (int a = 0; a < N; ++a) inRange &= cellInRange(coord[a]);
  if (!inRange) return 0.0f;

  int cell[N];
  Lanes fraction = {0.0f, 0.0f, 0.0f, 0.0f};
  float weight[N];
#pragma GCC unroll 4
  for (int a = 0; a < N; ++a) {
    const int i = cellOf(coord[a]);
    cell[a] = wrapped(i);
    fraction[a] = coord[a] - static_cast<float>(i);
    weight[a] = fade(fraction[a]);
  }

  // Bit a of a corner number is that corner's offset along axis a. Hashes grow level by level:
  // P[P[P[iX + a] + iY + b] + iZ + c]; every index stays below 512.
  int hash[kCorners] = {0};
#pragma GCC unroll 4
  for (int a = 0; a < N; ++a) {
#pragma GCC unroll 8
    for (int k = 0; k < (1 << a); ++k) {
      const int base = hash[k] + cell[a];
      hash[k] = noisePermutation[base];
      hash[k | (1 << a)] = noisePermutation[base + 1];
    }
  }

  float value[kCorners];
#pragma GCC unroll 16
  for (int k = 0; k < kCorners; ++k) {
    const Lanes corner = {static_cast<float>(k & 1), static_cast<float>((k >> 1) & 1),
                          static_cast<float>((k >> 2) & 1), static_cast<float>((k >> 3) & 1)};
    const Lanes offset = fraction - corner;
    if constexpr (N == 2) {
      value[k] = gradient2(hash[k], offset[0], offset[1]);
    } else {
      value[k] = gradient4(hash[k], offset);
    }
  }

#pragma GCC unroll 4
  for (int a = 0; a < N; ++a) {
    const int pairs = kCorners >> (a + 1);
#pragma GCC unroll 8
    for (int k = 0; k < pairs; ++k) value[k] = lerp(weight[a], value[2 * k], value[2 * k + 1]);
  }
  return value[0] * scale;
}

}  // namespace

float gradientNoise2D(float x, float y) { return gradientNoise<2>({x, y}, 0.507f); }

float gradientNoise4D(float x, float y, float z, float w) {
  return gradientNoise<4>({x, y, z, w}, 0.87f);
}

float gradientNoise2DFiltered(float x, float y, float width) {
  return bandLimited(width, [&] { return gradientNoise2D(x, y); });
}

float gradientNoise4DFiltered(float x, float y, float z, float w, float width) {
  return bandLimited(width, [&] { return gradientNoise4D(x, y, z, w); });
}

}  // namespace NoiseLib
