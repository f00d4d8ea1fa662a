#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "noise/BatchLanes.h"
#include "noise/Lattice.h"
#include "noise/NoiseLib.h"

// The parts of 3D gradient noise around the corner gradients, shared by its kernels: the cell,
// fractions, fade weights and corner hashes of a point, and the interpolation of the corner
// gradients along x, then y, then z.
namespace NoiseLib::lattice3 {

using lattice::Lanes;

typedef std::int32_t LaneInts __attribute__((vector_size(16)));

// P[i] in bits 0..7 and P[i + 1] in bits 8..15, in one load; i <= 510.
inline std::uint32_t permutationPair(std::size_t i) {
  std::uint16_t pair;
  std::memcpy(&pair, noisePermutation.data() + i, sizeof pair);
  if constexpr (std::endian::native == std::endian::big) {
    pair = static_cast<std::uint16_t>(pair << 8 | pair >> 8);
  }
  return pair;
}

// The next permutation level of the two hashes a, b in bytes 0 and 1 of `pair`: P[a + c],
// P[a + c + 1], P[b + c], P[b + c + 1] in bytes 0..3.
inline std::uint32_t hashPairs(std::uint32_t pair, std::size_t c) {
  return permutationPair((pair & 255) + c) | permutationPair((pair >> 8) + c) << 16;
}

// A point's cell as the kernels need it. Byte 2 * b + c of hashes0 (x = 0) and hashes1
// (x = 1) is the hash P[P[P[iX + a] + iY + b] + iZ + c] of the corner at y + b, z + c.
struct Cell3 {
  Lanes fraction;  // x, y, z fractions in lanes 0..2
  Lanes weight;    // their fade weights
  std::uint32_t hashes0, hashes1;
};

// Only for points whose three coordinates are lattice::cellInRange.
[[gnu::always_inline]] inline Cell3 cellOf(float x, float y, float z) {
  // The cells lane by lane: truncated, one lower where the coordinate is negative.
  const Lanes coord = {x, y, z, 0.0f};
  const LaneInts cell = __builtin_convertvector(coord, LaneInts) + (coord < 0.0f);
  const Lanes fraction = coord - __builtin_convertvector(cell, Lanes);
  const LaneInts wrappedCell = cell & 255;

  // Every index stays below 511.
  const std::size_t iy = static_cast<std::size_t>(wrappedCell[1]);
  const std::size_t iz = static_cast<std::size_t>(wrappedCell[2]);
  const std::uint32_t xLevel = permutationPair(static_cast<std::size_t>(wrappedCell[0]));
  const std::uint32_t yLevel = hashPairs(xLevel, iy);
  return {fraction, lattice::fade(fraction), hashPairs(yLevel & 0xffff, iz),
          hashPairs(yLevel >> 16, iz)};
}

// The corner gradients g0 (x = 0) and g1 (x = 1), lane 2 * b + c the corner at y + b, z + c,
// interpolated along x, y, z and scaled to the result.
[[gnu::always_inline]] inline float interpolate(Lanes weight, Lanes g0, Lanes g1) {
  // Lanes 0, 1 hold y = 0 and lanes 2, 3 y = 1 after the x step; lane 0 z = 0 and lane 1
  // z = 1 after the y step. Weights are spread with their signs (a -0 weight stays -0).
  const Lanes sx = {weight[0], weight[0], weight[0], weight[0]};
  const Lanes sy = {weight[1], weight[1], weight[1], weight[1]};
  const Lanes byX = lattice::lerp(sx, g0, g1);
  const Lanes byY = lattice::lerp(sy, byX, Lanes{byX[2], byX[3], byX[2], byX[3]});
  return lattice::lerp(weight[2], byY[0], byY[1]) * 0.936f;
}

// The kernels of gradientNoise3D, each for every input (0 outside the lattice's range).
// Four-lane vectors of any target.
float gradientNoise3DPortable(float x, float y, float z);
#if ZELKAN_BATCH_X86
// All eight corners in one AVX2 register; needs a processor with AVX2.
float gradientNoise3DAvx2(float x, float y, float z);
#endif

// The plain form of a fractal type over 3D gradient noise, mapped as its function returns it (a
// is the amplitude ratio; types outside the list give 0), with a kernel inlined into every
// octave: each kernel's own, and the one of the kernel chosen at load.
using OctavesKernel = float (*)(int type, const Point3& p, const NoiseSettings& s, float a);
float gradientOctavesPortable(int type, const Point3& p, const NoiseSettings& s, float a);
#if ZELKAN_BATCH_X86
float gradientOctavesAvx2(int type, const Point3& p, const NoiseSettings& s, float a);
#endif
OctavesKernel gradientOctavesKernel();

}  // namespace NoiseLib::lattice3
