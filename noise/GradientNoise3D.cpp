#include <bit>
#include <cstdint>

#include "noise/BandLimit.h"
#include "noise/BatchLanes.h"
#include "noise/FractalLoops.h"
#include "noise/GradientLattice3.h"
#include "noise/Lattice.h"
#include "noise/NoiseLib.h"

// 3D gradient noise with the eight corners in two four-lane vectors. One sample is a chain of
// three dependent permutation levels; each level loads its neighbouring entries P[i], P[i + 1]
// at once, and the corner gradients are selected with lane masks instead of per-corner table
// lookups, which leaves room for the next sample's chain to overlap this one. Processors with
// AVX2 take the eight-lane kernel instead, chosen once. The fractal loops are built here with
// the kernel inlined, so that the per-sample fractals make no call per octave.
namespace NoiseLib {
namespace {

using namespace lattice;
using namespace lattice3;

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

[[gnu::always_inline]] inline float portableAt(float x, float y, float z) {
  if (!(cellInRange(x) && cellInRange(y) && cellInRange(z))) return 0.0f;
  const Cell3 c = cellOf(x, y, z);
  // Offsets from the corners; subtracting +0 leaves every fraction, -0 included, as it is.
  const Lanes dx0 = {c.fraction[0], c.fraction[0], c.fraction[0], c.fraction[0]};
  const Lanes dx1 = dx0 - 1.0f;
  const Lanes dy = c.fraction[1] - Lanes{0.0f, 0.0f, 1.0f, 1.0f};
  const Lanes dz = c.fraction[2] - Lanes{0.0f, 1.0f, 0.0f, 1.0f};
  return interpolate(c.weight, cornerGradients3(c.hashes0, dx0, dy, dz),
                     cornerGradients3(c.hashes1, dx1, dy, dz));
}

struct PortableBasis {
  [[gnu::always_inline]] float operator()(const Point3& p, float) const {
    return portableAt(p.x, p.y, p.z);
  }
};

// The per-sample noise and the fractal loops of one kernel.
struct Kernel {
  float (*noise)(float, float, float);
  lattice3::OctavesKernel octaves;
};

Kernel widestKernel() {
#if ZELKAN_BATCH_X86
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) {
    return {lattice3::gradientNoise3DAvx2, lattice3::gradientOctavesAvx2};
  }
#endif
  return {lattice3::gradientNoise3DPortable, lattice3::gradientOctavesPortable};
}

}  // namespace

float lattice3::gradientNoise3DPortable(float x, float y, float z) { return portableAt(x, y, z); }

float lattice3::gradientOctavesPortable(int type, const Point3& p, const NoiseSettings& s,
                                        float a) {
  return octaves::plainOctaves(type, p, s, a, PortableBasis{});
}

lattice3::OctavesKernel lattice3::gradientOctavesKernel() { return widestKernel().octaves; }

// Chosen on first use; a function-local static, so callers from static initialisers see it set.
float gradientNoise3D(float x, float y, float z) {
  static const auto noise = widestKernel().noise;
  return noise(x, y, z);
}

float gradientNoise3DFiltered(float x, float y, float z, float width) {
  return bandLimited(width, [&] { return gradientNoise3D(x, y, z); });
}

}  // namespace NoiseLib
