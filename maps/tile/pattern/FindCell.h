#pragma once

#include <climits>
#include <cmath>
#include <cstddef>
#include <span>

// The one-dimensional lookup behind rows and the tiles within a row.
namespace tilemap {

// 2^31: period counts from here on cannot be numbered by a 32-bit integer.
inline constexpr float kCellCountLimit = 2147483648.0f;

// The integer part of q for q >= 0 and the integer part minus one for q < 0, so that -2.0
// gives -3. Quotients beyond the 32-bit range saturate and NaN gives 0; callers treat those
// as no cell (see cellQuotientInRange).
inline int fastFloor(float q) {
  if (q >= kCellCountLimit) return INT_MAX;
  if (q <= -kCellCountLimit) return INT_MIN;
  if (std::isnan(q)) return 0;
  const int i = static_cast<int>(q);
  return q < 0.0f ? i - 1 : i;
}

// Whether a period count q can be numbered by a 32-bit integer.
inline bool cellQuotientInRange(float q) { return std::fabs(q) < kCellCountLimit; }

// A cell found by findCell: its index in the size list, its extent and its running number.
struct Cell {
  int index = -1;  // -1: no cell
  float start = 0.0f;
  float end = 0.0f;
  int counter = 0;  // n * period number + index, varied by one at a moved boundary
};

// Variations up to this leave the boundaries where they are.
inline constexpr float kCellVariationThreshold = 0.0001f;

// The cell findCell found for x before variation, with both its boundaries moved by noise
// seeded with seed; x may then lie in a neighbour. Out of line: only varied joints need it.
Cell moveCellBoundaries(float x, Cell cell, std::span<const float> sizes, float scale,
                        float variation, double seed);

// The cell of x in the repetition of sizes (each times scale, period units times scale).
// With variation above 0.0001 both boundaries of the cell move by noise seeded with seed, by
// up to variation times the cell they move into, and x may land in a neighbour. No cell for a
// zero or non-finite period, for x too far out to number, or when x falls past the sizes.
// Inline, as every sample looks up a row and a column.
inline Cell findCell(float x, float units, std::span<const float> sizes, float scale,
                     float variation, double seed) {
  const float period = units * scale;
  if (period == 0.0f) return {};
  const float q = x / period;
  if (!cellQuotientInRange(q)) return {};
  const float kf = static_cast<float>(fastFloor(q));
  const float r = x - kf * period;

  const std::size_t n = sizes.size();
  std::size_t i = 0;
  float c = 0.0f;
  float size = 0.0f;
  for (; i < n; ++i) {
    size = scale * sizes[i];
    if (r < c + size) break;
    c += size;
  }
  if (i == n) return {};

  const float count = static_cast<float>(n) * kf + static_cast<float>(i);
  if (!cellQuotientInRange(count)) return {};
  const float a = kf * period + c;
  const Cell cell{static_cast<int>(i), a, a + size, static_cast<int>(count)};
  if (variation <= kCellVariationThreshold) return cell;
  return moveCellBoundaries(x, cell, sizes, scale, variation, seed);
}

}  // namespace tilemap
