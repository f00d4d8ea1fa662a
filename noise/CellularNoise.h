#pragma once

#include "noise/NoiseSettings.h"
#include "sdk/Point3.h"

// Cellular noise: distances from a sample point to its nearest feature points, which are
// scattered cell by cell with a fixed pseudo-random sequence that depends only on the cell.
namespace NoiseLib {

// Number of feature points (0 to 5) in a cell, indexed by the top eight bits of its seed.
extern const unsigned char poissonCount[256];

// The sample point is scaled by the density before the cell search, and the distances are
// multiplied by its inverse afterwards.
inline constexpr double cellularDensity = 0.39815;
inline constexpr double cellularDistanceScale = 2.5116162250408136;

// Raw list entry that means "no feature point found".
inline constexpr double cellularNoDistance = 999999.9;

// Most distances the noise weights (F1 to F4).
inline constexpr int cellularMaxOrder = 4;

// Weighted sum of F1 to F4 divided by the spread, mapped by x * 2 - 1. Uses only as many
// distances as the non-zero weights need. Gives 0 where the scaled point is not finite or
// its cell does not fit a 32-bit integer, and where the value is not a number. The spread
// divides unguarded: 0 gives a signed infinity, which the bounded evaluation clamps.
float cellularNoise(const Point3& point, const NoiseSettings& settings);

// Fills distances[0..n-1] with the n smallest feature-point distances in ascending order,
// each the square root of the metric's distance times cellularDistanceScale. Metric values
// outside DistanceMetric measure as Linear. Where the scaled point is not finite or its cell
// does not fit a 32-bit integer no feature point is found. Writes nothing when n < 1.
void cellularDistances(const double p[3], int n, int metric, double* distances);

// Tests the feature points of cell (cx, cy, cz) against the ascending list of n raw metric
// distances from the scaled point a, inserting every closer one in order.
void scanCell(int cx, int cy, int cz, const double a[3], int n, double* distances, int metric);

}  // namespace NoiseLib
