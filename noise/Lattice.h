#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "noise/NoiseLib.h"

// Lattice arithmetic shared by gradient and simplex noise: cells, fade, corner gradients.
namespace NoiseLib::lattice {

// The cell of c is computed in int, so |c| must stay below 2^31 (the negative side needs room
// for the extra step down). The test is false for infinities and NaN as well.
inline bool cellInRange(float c) { return std::fabs(c) < 2147483648.0f; }

// Cell index: c truncated toward zero, minus 1 when c is negative, so a negative whole number
// lands in the cell below with fraction 1. Only for cellInRange(c).
inline int cellOf(float c) {
  const int truncated = static_cast<int>(c);
  return c < 0.0f ? truncated - 1 : truncated;
}

// Low eight bits of a cell index, 0..255 for negative indices too.
inline int wrapped(int cell) { return cell & 255; }

// s(t) = t^3 (t (6t - 15) + 10).
inline float fade(float t) { return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f); }

inline float lerp(float s, float a, float b) { return a + s * (b - a); }

// A corner gradient is a sum of signed (and in 2D doubled) offsets. The selection rules are
// tabulated per hash value once, at compile time, so that sampling does a table lookup instead
// of data-dependent branches; the sums are formed in the same order as the rules state them.
struct GradientTerm {
  std::uint8_t axis;  // 0 = dx, 1 = dy, 2 = dz, 3 = dw
  float factor;       // +-1, or +-2 for the second term in 2D
};

template <int Terms>
struct Gradient {
  GradientTerm term[Terms];
};

// 2D, h = hash & 7: u = dx if h < 4 else dy; v = dy if h < 4 else dx; (+-u) + (+-2v).
constexpr Gradient<2> gradient2Rule(int h) {
  const std::uint8_t u = h < 4 ? 0 : 1;
  const std::uint8_t v = h < 4 ? 1 : 0;
  return {{{u, (h & 1) ? -1.0f : 1.0f}, {v, (h & 2) ? -2.0f : 2.0f}}};
}

// 3D, h = hash & 15: u = dx if h < 8 else dy; v = dy if h < 4, dx if h is 12 or 14, else dz.
constexpr Gradient<2> gradient3Rule(int h) {
  const std::uint8_t u = h < 8 ? 0 : 1;
  const std::uint8_t v = h < 4 ? 1 : (h == 12 || h == 14) ? 0 : 2;
  return {{{u, (h & 1) ? -1.0f : 1.0f}, {v, (h & 2) ? -1.0f : 1.0f}}};
}

// 4D, h = hash & 31: u = dx if h < 24 else dy; v = dy if h < 16 else dz; w = dz if h < 8 else dw.
constexpr Gradient<3> gradient4Rule(int h) {
  const std::uint8_t u = h < 24 ? 0 : 1;
  const std::uint8_t v = h < 16 ? 1 : 2;
  const std::uint8_t w = h < 8 ? 2 : 3;
  return {{{u, (h & 1) ? -1.0f : 1.0f}, {v, (h & 2) ? -1.0f : 1.0f}, {w, (h & 4) ? -1.0f : 1.0f}}};
}

template <int Terms, int Size>
constexpr std::array<Gradient<Terms>, Size> tabulate(Gradient<Terms> (*rule)(int)) {
  std::array<Gradient<Terms>, Size> table{};
  for (int h = 0; h < Size; ++h) table[h] = rule(h);
  return table;
}

inline constexpr auto kGradients2 = tabulate<2, 8>(gradient2Rule);
inline constexpr auto kGradients3 = tabulate<2, 16>(gradient3Rule);
inline constexpr auto kGradients4 = tabulate<3, 32>(gradient4Rule);

template <int Terms>
inline float applyGradient(const Gradient<Terms>& g, const float* offset) {
  float sum = g.term[0].factor * offset[g.term[0].axis];
  for (int k = 1; k < Terms; ++k) sum += g.term[k].factor * offset[g.term[k].axis];
  return sum;
}

// Gradient of a corner with the given hash at the sample's offsets from that corner.
template <int Dimensions>
inline float cornerGradient(int hash, const float* offset) {
  static_assert(Dimensions >= 2 && Dimensions <= 4);
  if constexpr (Dimensions == 2) {
    return applyGradient(kGradients2[hash & 7], offset);
  } else if constexpr (Dimensions == 3) {
    return applyGradient(kGradients3[hash & 15], offset);
  } else {
    return applyGradient(kGradients4[hash & 31], offset);
  }
}

}  // namespace NoiseLib::lattice
