#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "noise/CellularNoise.h"
#include "noise/NoiseSettings.h"

// The cell search of cellular noise: the per-cell sequence of feature points, cell indices and
// the 3x3x3 block of cells around a sample, shared by the per-sample and batch forms.
namespace NoiseLib::cellular {

// Per-cell sequence: seed = step * seed + increment, modulo 2^32.
inline constexpr std::uint32_t sequenceStep = 1402024253u;
inline constexpr std::uint32_t sequenceIncrement = 586950981u;

// k advances of the sequence folded into one multiply-add, so that the coordinates of a
// feature point do not wait on each other. Exact: it is the same arithmetic modulo 2^32.
struct SequenceJump {
  std::uint32_t step;
  std::uint32_t increment;

  constexpr std::uint32_t operator()(std::uint32_t seed) const { return step * seed + increment; }
};

constexpr SequenceJump jumpBy(int advances) {
  SequenceJump jump{1u, 0u};
  for (int i = 0; i < advances; ++i) {
    jump = {sequenceStep * jump.step, sequenceStep * jump.increment + sequenceIncrement};
  }
  return jump;
}

inline constexpr SequenceJump advance1 = jumpBy(1);
inline constexpr SequenceJump advance2 = jumpBy(2);
inline constexpr SequenceJump advance3 = jumpBy(3);
inline constexpr SequenceJump advance4 = jumpBy(4);

// Cell seed multipliers per axis.
inline constexpr std::uint32_t seedX = 702395077u;
inline constexpr std::uint32_t seedY = 915488749u;
inline constexpr std::uint32_t seedZ = 2120969693u;

// A feature point coordinate within its cell is (seed + 0.5) * 2^-32. This gives 1 plus
// that value, built from the bits: it is exact (34 significant bits), and so is the cell's
// corner minus 1, so their sum is the same correctly rounded corner + coordinate, at the
// cost of one addition.
inline double onePlusUnitCoordinate(std::uint32_t seed) {
  const std::uint64_t mantissa = (std::uint64_t{seed} << 20) | (std::uint64_t{1} << 19);
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(1.0) | mantissa);
}

// Scaled coordinates must lie strictly inside this bound for their cell to fit an int.
inline constexpr double cellCoordinateLimit = 2147483648.0;

// Neighbour cells in visiting order: faces, edges, corners.
struct CellOffset {
  signed char x, y, z;
};

inline constexpr CellOffset neighbourCells[26] = {
    {-1, 0, 0},  {0, -1, 0},  {0, 0, -1}, {1, 0, 0},  {0, 1, 0},    {0, 0, 1},   {-1, -1, 0},
    {-1, 0, -1}, {0, -1, -1}, {1, 1, 0},  {1, 0, 1},  {0, 1, 1},    {-1, 1, 0},  {-1, 0, 1},
    {0, -1, 1},  {1, -1, 0},  {1, 0, -1}, {0, 1, -1}, {-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1},
    {-1, 1, 1},  {1, -1, -1}, {1, -1, 1}, {1, 1, -1}, {1, 1, 1},
};

// Cell index by truncation toward zero, minus 1 for negative values: a negative whole
// number lies at fraction 1 in the cell below. Needs |c| < 2^31.
inline int cellIndex(double c) { return static_cast<int>(c) - (c < 0.0 ? 1 : 0); }

inline bool cellsFitInt(const double a[3]) {
  return std::fabs(a[0]) < cellCoordinateLimit && std::fabs(a[1]) < cellCoordinateLimit &&
         std::fabs(a[2]) < cellCoordinateLimit;
}

// One axis of the 3x3x3 block around the sample's cell: the seed term and the lowest
// coordinate minus 1 of the cells below, at and above, the squared distances to their faces
// (0 for the cell itself), and the distances themselves where they are exact (else 0).
// Seeds wrap modulo 2^32 beyond the ends of the int range.
struct AxisCells {
  std::uint32_t seed[3];
  double baseMinusOne[3];
  double faceSquared[3];
  double faceDistance[3];

  AxisCells(double c, std::uint32_t multiplier) {
    const int cell = cellIndex(c);
    const auto wrapped = static_cast<std::uint32_t>(cell);
    const double corner = cell;
    const double fraction = c - corner;
    const double far = 1.0 - fraction;
    seed[0] = multiplier * (wrapped - 1u);
    seed[1] = multiplier * wrapped;
    seed[2] = multiplier * (wrapped + 1u);
    baseMinusOne[0] = corner - 2.0;
    baseMinusOne[1] = corner - 1.0;
    baseMinusOne[2] = corner;
    faceSquared[0] = fraction * fraction;
    faceSquared[1] = 0.0;
    faceSquared[2] = far * far;
    // c - corner is exact (Sterbenz) except for c in (-0.5, 0), where the cell is -1.
    const bool exact = !(c > -0.5 && c < 0.0);
    faceDistance[0] = exact ? fraction : 0.0;
    faceDistance[1] = 0.0;
    faceDistance[2] = exact ? far : 0.0;
  }
};

inline constexpr float weightThreshold = 0.0001f;

inline bool weighs(float w) { return w > weightThreshold || w < -weightThreshold; }

// Distances the weights use: up to the last weight of magnitude above the threshold; F1 always.
inline int orderOf(const NoiseSettings& s) {
  return weighs(s.wF4) ? 4 : weighs(s.wF3) ? 3 : weighs(s.wF2) ? 2 : 1;
}

// The noise value of the n distances: their weighted sum in single precision over the spread,
// mapped by x * 2 - 1; not a number gives 0.
inline float weightedValue(const double* distances, int n, const NoiseSettings& s) {
  const float weights[cellularMaxOrder] = {s.wF1, s.wF2, s.wF3, s.wF4};
  float v = static_cast<float>(distances[0]) * weights[0];
  for (int i = 1; i < n; ++i) v += static_cast<float>(distances[i]) * weights[i];
  const float result = v / s.worleySpread * 2.0f - 1.0f;
  return std::isnan(result) ? 0.0f : result;
}

}  // namespace NoiseLib::cellular
