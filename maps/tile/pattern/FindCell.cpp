#include "maps/tile/pattern/FindCell.h"

#include <cmath>
#include <cstddef>

#include "maps/tile/pattern/Narrow.h"
#include "noise/NoiseLib.h"

namespace tilemap {
namespace {

constexpr float kVariationThreshold = 0.0001f;

// Noise displacing a boundary: the input is formed in double precision.
float boundaryNoise(float boundary, double seed) {
  return NoiseLib::simplexNoise1D(narrowToFloat(boundary * 31.4 + seed));
}

}  // namespace

Cell findCell(float x, float units, std::span<const float> sizes, float scale, float variation,
              double seed) {
  const float period = units * scale;
  if (period == 0.0f) return {};
  const float q = x / period;
  if (!cellQuotientInRange(q)) return {};
  const int k = fastFloor(q);
  const float kf = static_cast<float>(k);
  const float r = x - kf * period;

  const std::size_t n = sizes.size();
  std::size_t i = 0;
  float c = 0.0f;
  for (; i < n; ++i) {
    const float size = scale * sizes[i];
    if (r < c + size) break;
    c += size;
  }
  if (i == n) return {};

  const float count = static_cast<float>(n) * kf + static_cast<float>(i);
  if (!cellQuotientInRange(count)) return {};
  auto sizeOf = [&](std::size_t j) { return scale * sizes[j]; };
  const float size = sizeOf(i);
  const float a = kf * period + c;
  const float b = a + size;
  Cell cell{static_cast<int>(i), a, b, static_cast<int>(count)};
  if (variation <= kVariationThreshold) return cell;

  const std::size_t prev = i == 0 ? n - 1 : i - 1;
  const std::size_t next = (i + 1) % n;
  const float sPrev = sizeOf(prev);
  const float sNext = sizeOf(next);
  const float nA = boundaryNoise(a, seed);
  const float movedA = a + nA * variation * (nA > 0.0f ? size : sPrev);
  const float nB = boundaryNoise(b, seed);
  const float movedB = b + nB * variation * (nB >= 0.0f ? sNext : size);

  if (x < movedA) {
    const std::size_t beforePrev = prev == 0 ? n - 1 : prev - 1;
    const float s0 = a - sPrev;
    const float nS = boundaryNoise(s0, seed);
    return {static_cast<int>(prev), s0 + nS * variation * (nS > 0.0f ? sPrev : sizeOf(beforePrev)),
            movedA, cell.counter - 1};
  }
  if (x > movedB) {
    const std::size_t afterNext = (next + 1) % n;
    const float e0 = b + sNext;
    const float nE = boundaryNoise(e0, seed);
    return {static_cast<int>(next), movedB,
            e0 + nE * variation * (nE >= 0.0f ? sizeOf(afterNext) : sNext), cell.counter + 1};
  }
  cell.start = movedA;
  cell.end = movedB;
  return cell;
}

}  // namespace tilemap
