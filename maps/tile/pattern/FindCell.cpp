/*
 * Displaces the two boundaries of a cell by noise and then decides whether x still lies in that
 * cell or in a neighbour. The noise input is formed from the boundary's coordinate and the seed
 * alone, not from x. Only one step to either side is taken.
 */
#include "maps/tile/pattern/FindCell.h"

#include <cmath>
#include <cstddef>

#include "maps/tile/pattern/Narrow.h"
#include "noise/NoiseLib.h"

namespace tilemap {
namespace {

// Noise displacing a boundary: the input is formed in double precision.
float boundaryNoise(float boundary, double seed) {
  return NoiseLib::simplexNoise1D(narrowToFloat(boundary * 31.4 + seed));
}

}  // namespace

Cell moveCellBoundaries(float x, Cell cell, std::span<const float> sizes, float scale,
                        float variation, double seed) {
  // The cell must come from a successful lookup in the same sizes: an index of -1 or an empty list
  // would break the indexing and the modulo below.
  const std::size_t n = sizes.size();
  const std::size_t i = static_cast<std::size_t>(cell.index);
  auto sizeOf = [&](std::size_t j) { return scale * sizes[j]; };
  const float size = sizeOf(i);
  const float a = cell.start;
  const float b = cell.end;

  // Neighbours wrap around, as the sizes repeat; with a single size the cell is its own neighbour
  // on both sides.
  const std::size_t prev = i == 0 ? n - 1 : i - 1;
  const std::size_t next = (i + 1) % n;
  const float sPrev = sizeOf(prev);
  const float sNext = sizeOf(next);
  const float nA = boundaryNoise(a, seed);
  // Positive noise pushes the boundary into this cell and negative noise into the previous one, so
  // the shift scales with the cell that gives way. With start 0, size 1, variation 0.1 and noise
  // 0.5 the boundary moves to 0.05.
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
