#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "noise/BandLimit.h"
#include "noise/Lattice.h"
#include "noise/NoiseLib.h"

// 3D gradient noise with the eight corners in two four-lane vectors. One sample is a chain of
// three dependent permutation levels; each level loads its neighbouring entries P[i], P[i + 1]
// at once, and the corner gradients are selected with lane masks instead of per-corner table
// lookups, which leaves room for the next sample's chain to overlap this one.
namespace NoiseLib {
namespace {

using namespace lattice;

typedef std::int32_t LaneInts __attribute__((vector_size(16)));

// P[i] in bits 0..7 and P[i + 1] in bits 8..15, in one load; i <= 510.
std::uint32_t permutationPair(std::size_t i) {
  std::uint16_t pair;
  std::memcpy(&pair, noisePermutation.data() + i, sizeof pair);
  if constexpr (std::endian::native == std::endian::big) {
    pair = static_cast<std::uint16_t>(pair << 8 | pair >> 8);
  }
  return pair;
}

// The next permutation level of the two hashes a, b in bytes 0 and 1 of `pair`: P[a + c],
// P[a + c + 1], P[b + c], P[b + c + 1] in bytes 0..3.
std::uint32_t hashPairs(std::uint32_t pair, std::size_t c) {
  return permutationPair((pair & 255) + c) | permutationPair((pair >> 8) + c) << 16;
}

// The lanes of `chosen` where the lane of `pick` is all ones, else those of `other`.
Lanes select(LaneBits pick, Lanes chosen, Lanes other) {
  return std::bit_cast<Lanes>((std::bit_cast<LaneBits>(chosen) & pick) |
                              (std::bit_cast<LaneBits>(other) & ~pick));
}

// Gradients of four corners at their offsets dx, dy, dz; lane j's hash is byte j of `hashes`.
// With h = hash & 15: u = dx if h < 8 else dy; v = dy if h < 4, dx if h is 12 or 14, else
// dz; (+-u) + (+-v), u negated when bit 0 of h is set and v when bit 1 is.
[[gnu::always_inline]] inline Lanes cornerGradients3(std::uint32_t hashes, Lanes dx, Lanes dy,
                                                     Lanes dz) {
  const LaneBits h = {hashes, hashes, hashes, hashes};
  constexpr LaneBits kByte = {1u, 1u << 8, 1u << 16, 1u << 24};
  const auto bit = [&](int k) {
    const LaneBits mask = kByte << k;
    return std::bit_cast<LaneBits>((h & mask) == mask);
  };
  const LaneBits b0 = bit(0), b1 = bit(1), b2 = bit(2), b3 = bit(3);
  const Lanes u = select(b3, dy, dx);
  const Lanes v = select(b2 | b3, select(b2 & b3 & ~b0, dx, dz), dy);
  const Lanes signedU = std::bit_cast<Lanes>(std::bit_cast<LaneBits>(u) ^ (b0 & kSignBit));
  const Lanes signedV = std::bit_cast<Lanes>(std::bit_cast<LaneBits>(v) ^ (b1 & kSignBit));
  return signedU + signedV;
}

// Hashes P[P[P[iX + a] + iY + b] + iZ + c] over the corners, interpolated along x, then y,
// then z with the faded fractions.
float gradientLattice3(float x, float y, float z) {
  if (!(cellInRange(x) && cellInRange(y) && cellInRange(z))) return 0.0f;
  // The cells lane by lane: truncated, one lower where the coordinate is negative.
  const Lanes coord = {x, y, z, 0.0f};
  const LaneInts cell = __builtin_convertvector(coord, LaneInts) + (coord < 0.0f);
  const Lanes fraction = coord - __builtin_convertvector(cell, Lanes);
  const Lanes weight = fade(fraction);
  const LaneInts wrappedCell = cell & 255;

  // Corner hashes as bytes, x = 0 and x = 1 apart; byte 2 * b + c is the corner at y + b,
  // z + c. Every index stays below 511.
  const std::size_t iy = static_cast<std::size_t>(wrappedCell[1]);
  const std::size_t iz = static_cast<std::size_t>(wrappedCell[2]);
  const std::uint32_t xLevel = permutationPair(static_cast<std::size_t>(wrappedCell[0]));
  const std::uint32_t yLevel = hashPairs(xLevel, iy);
  const std::uint32_t hashes0 = hashPairs(yLevel & 0xffff, iz);
  const std::uint32_t hashes1 = hashPairs(yLevel >> 16, iz);

  // Offsets from the corners; subtracting +0 leaves every fraction, -0 included, as it is.
  const Lanes dx0 = {fraction[0], fraction[0], fraction[0], fraction[0]};
  const Lanes dx1 = dx0 - 1.0f;
  const Lanes dy = fraction[1] - Lanes{0.0f, 0.0f, 1.0f, 1.0f};
  const Lanes dz = fraction[2] - Lanes{0.0f, 1.0f, 0.0f, 1.0f};
  const Lanes g0 = cornerGradients3(hashes0, dx0, dy, dz);
  const Lanes g1 = cornerGradients3(hashes1, dx1, dy, dz);

  // Lanes 0, 1 hold y = 0 and lanes 2, 3 y = 1 after the x step; lane 0 z = 0 and lane 1
  // z = 1 after the y step. Weights are spread with their signs (a -0 weight stays -0).
  const Lanes sx = {weight[0], weight[0], weight[0], weight[0]};
  const Lanes sy = {weight[1], weight[1], weight[1], weight[1]};
  const Lanes byX = lerp(sx, g0, g1);
  const Lanes byY = lerp(sy, byX, Lanes{byX[2], byX[3], byX[2], byX[3]});
  return lerp(weight[2], byY[0], byY[1]);
}

}  // namespace

float gradientNoise3D(float x, float y, float z) { return gradientLattice3(x, y, z) * 0.936f; }

float gradientNoise3DFiltered(float x, float y, float z, float width) {
  return bandLimited(width, [&] { return gradientNoise3D(x, y, z); });
}

}  // namespace NoiseLib
