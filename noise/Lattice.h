#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "noise/NoiseLib.h"

// Lattice arithmetic shared by gradient and simplex noise: cells, fade, corner gradients.
namespace NoiseLib::lattice {

// The cell of c is computed in int, so |c| must stay below 2^31 (the negative side needs room
// for the extra step down). The test is false for infinities and NaN as well.
inline bool cellInRange(float c) { return std::fabs(c) < 2147483648.0f; }

// Cell index: c truncated toward zero, minus 1 when c is negative, so a negative whole number
// lands in the cell below with fraction 1 (0 beyond 2^24, where a float cannot hold the step
// between them). Only for cellInRange(c).
inline int cellOf(float c) {
  const int truncated = static_cast<int>(c);
  return c < 0.0f ? truncated - 1 : truncated;
}

// Low eight bits of a cell index, 0..255 for negative indices too.
inline int wrapped(int cell) { return cell & 255; }

// s(t) = t^3 (t (6t - 15) + 10), of a float or lane by lane.
template <class T>
inline T fade(T t) {
  return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
}

template <class T>
inline T lerp(T s, T a, T b) {
  return a + s * (b - a);
}

// Four float lanes (GCC/Clang generic vectors, SSE registers on x86-64), and their bits.
typedef float Lanes __attribute__((vector_size(16)));
typedef std::uint32_t LaneBits __attribute__((vector_size(16)));

// A corner gradient is a sum of signed offsets (in 2D the second one doubled). The selection
// rules are tabulated per hash value at compile time, so that sampling does a table lookup
// instead of data-dependent branches. The tables reproduce the rules' sums bit for bit:
// - 2D uses both offsets, as factor * dx + factor * dy with factors +-1 and +-2 (exact
//   products; the order of a two-term sum does not matter).
// - 3D and 4D keep or drop each offset with a bit mask and flip its sign bit. A dropped offset
//   becomes -0, the one value whose addition changes nothing (not even the sign of a zero), and
//   the kept offsets are summed in axis order, which is the order the rules add them in.
struct Gradient2 {
  float factor[2];
};

struct alignas(16) GradientMask {
  std::uint32_t keep[4];
  std::uint32_t flip[4];
};

inline constexpr std::uint32_t kSignBit = 0x80000000u;

// 2D, h = hash & 7: u = dx if h < 4 else dy; v = dy if h < 4 else dx; (+-u) + (+-2v).
constexpr Gradient2 gradient2Rule(int h) {
  const float su = (h & 1) ? -1.0f : 1.0f;
  const float sv = (h & 2) ? -2.0f : 2.0f;
  return h < 4 ? Gradient2{{su, sv}} : Gradient2{{sv, su}};
}

// Mask entry of a gradient over `axes` offsets that adds the listed ones, each negated when
// its flag is set.
template <int Terms>
constexpr GradientMask gradientMask(int axes, const int (&axis)[Terms],
                                    const bool (&negate)[Terms]) {
  GradientMask m{};
  for (int a = 0; a < axes; ++a) m.flip[a] = kSignBit;  // dropped offsets become -0
  for (int t = 0; t < Terms; ++t) {
    m.keep[axis[t]] = ~0u;
    m.flip[axis[t]] = negate[t] ? kSignBit : 0u;
  }
  return m;
}

// 3D, h = hash & 15: u = dx if h < 8 else dy; v = dy if h < 4, dx if h is 12 or 14, else dz;
// (+-u) + (+-v).
constexpr GradientMask gradient3Rule(int h) {
  const int u = h < 8 ? 0 : 1;
  const int v = h < 4 ? 1 : (h == 12 || h == 14) ? 0 : 2;
  return gradientMask<2>(3, {u, v}, {(h & 1) != 0, (h & 2) != 0});
}

// 4D, h = hash & 31: u = dx if h < 24 else dy; v = dy if h < 16 else dz; w = dz if h < 8
// else dw; (+-u) + (+-v) + (+-w).
constexpr GradientMask gradient4Rule(int h) {
  const int u = h < 24 ? 0 : 1;
  const int v = h < 16 ? 1 : 2;
  const int w = h < 8 ? 2 : 3;
  return gradientMask<3>(4, {u, v, w}, {(h & 1) != 0, (h & 2) != 0, (h & 4) != 0});
}

template <class Entry, int Size>
constexpr std::array<Entry, Size> tabulate(Entry (*rule)(int)) {
  std::array<Entry, Size> table{};
  for (int h = 0; h < Size; ++h) table[h] = rule(h);
  return table;
}

inline constexpr auto kGradients2 = tabulate<Gradient2, 8>(gradient2Rule);
inline constexpr auto kGradients3 = tabulate<GradientMask, 16>(gradient3Rule);
inline constexpr auto kGradients4 = tabulate<GradientMask, 32>(gradient4Rule);

inline float gradient2(int hash, float dx, float dy) {
  const Gradient2& g = kGradients2[hash & 7];
  return g.factor[0] * dx + g.factor[1] * dy;
}

// Masked offsets of the first `axes` lanes of d, summed in lane order.
template <int Axes>
inline float maskedSum(const GradientMask& m, Lanes d) {
  LaneBits keep, flip;
  std::memcpy(&keep, m.keep, sizeof keep);
  std::memcpy(&flip, m.flip, sizeof flip);
  const Lanes term = std::bit_cast<Lanes>((std::bit_cast<LaneBits>(d) & keep) ^ flip);
  float sum = term[0] + term[1];
  for (int a = 2; a < Axes; ++a) sum += term[a];
  return sum;
}

// Gradient of a corner at the sample's offsets from it (dx, dy, dz, dw in lane order).
inline float gradient3(int hash, Lanes d) { return maskedSum<3>(kGradients3[hash & 15], d); }
inline float gradient4(int hash, Lanes d) { return maskedSum<4>(kGradients4[hash & 31], d); }

}  // namespace NoiseLib::lattice
