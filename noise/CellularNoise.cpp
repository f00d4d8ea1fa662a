#include "noise/CellularNoise.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

#include "noise/CellularMetrics.h"

namespace NoiseLib {
namespace {

using cellular::MetricKey;
using cellular::withMetric;

// Per-cell sequence: seed = step * seed + increment, modulo 2^32.
constexpr std::uint32_t sequenceStep = 1402024253u;
constexpr std::uint32_t sequenceIncrement = 586950981u;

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

constexpr SequenceJump advance1 = jumpBy(1);
constexpr SequenceJump advance2 = jumpBy(2);
constexpr SequenceJump advance3 = jumpBy(3);
constexpr SequenceJump advance4 = jumpBy(4);

// Cell seed multipliers per axis.
constexpr std::uint32_t seedX = 702395077u;
constexpr std::uint32_t seedY = 915488749u;
constexpr std::uint32_t seedZ = 2120969693u;

// A feature point coordinate within its cell is (seed + 0.5) * 2^-32. This gives 1 plus
// that value, built from the bits: it is exact (34 significant bits), and so is the cell's
// corner minus 1, so their sum is the same correctly rounded corner + coordinate, at the
// cost of one addition.
inline double onePlusUnitCoordinate(std::uint32_t seed) {
  const std::uint64_t mantissa = (std::uint64_t{seed} << 20) | (std::uint64_t{1} << 19);
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(1.0) | mantissa);
}

// Scaled coordinates must lie strictly inside this bound for their cell to fit an int.
constexpr double cellCoordinateLimit = 2147483648.0;

// Inserts d into the ascending list of n entries if it is below the last one, after any
// entries equal to it; the last entry falls off.
inline void insertDistance(double d, int n, double* list) {
  if (!(d < list[n - 1])) return;
  int i = n - 1;
  while (i > 0 && list[i - 1] > d) {
    list[i] = list[i - 1];
    --i;
  }
  list[i] = d;
}

// The search's list for the orders the noise uses: the Order smallest metric keys, held by
// value so that they stay in registers. Empty entries are infinite.
template <int Metric, int Order>
struct KeyList {
  double keys[Order];

  KeyList() {
    std::fill(std::begin(keys), std::end(keys), std::numeric_limits<double>::infinity());
  }

  // Whether d (>= 0) is below the list's largest distance; an empty entry is infinitely far.
  bool closerThanLast(double d) const { return MetricKey<Metric>::below(d, keys[Order - 1]); }
  // Whether a point whose key is at least this one could still enter the list.
  bool admitsKey(double key) const { return key < keys[Order - 1]; }

  // Sorted insertion without branches: each entry becomes the smaller of itself and the
  // larger of the key and the entry before it.
  void insert(double key) {
    for (int k = Order - 1; k > 0; --k) {
      const double larger = key < keys[k - 1] ? keys[k - 1] : key;
      keys[k] = larger < keys[k] ? larger : keys[k];
    }
    keys[0] = key < keys[0] ? key : keys[0];
  }

  // Distances in ascending order; an entry no feature point filled keeps the "none" value.
  void writeDistances(double* distances) const {
    for (int k = 0; k < Order; ++k) {
      distances[k] = std::min(MetricKey<Metric>::distance(keys[k]), cellularNoDistance);
    }
  }
};

// The caller's list of n metric distances, for scanCell and for orders above cellularMaxOrder.
template <int Metric>
struct DistanceList {
  double* distances;
  int n;

  bool closerThanLast(double d) const { return d < distances[n - 1]; }
  bool admitsKey(double key) const { return MetricKey<Metric>::distance(key) < distances[n - 1]; }
  void insert(double key) { insertDistance(MetricKey<Metric>::distance(key), n, distances); }
};

// Tests the feature points of the cell with the given seed against the list. (bx, by, bz)
// is the cell's lowest corner minus 1 on each axis.
template <int Metric, class List>
[[gnu::always_inline]] inline void scanSeededCell(std::uint32_t seed, double bx, double by,
                                                  double bz, const double a[3], List& list) {
  const int count = poissonCount[seed >> 24];
  seed = advance1(seed);
  for (int i = 0; i < count; ++i) {
    const double px = bx + onePlusUnitCoordinate(advance1(seed));
    const double py = by + onePlusUnitCoordinate(advance2(seed));
    const double pz = bz + onePlusUnitCoordinate(advance3(seed));
    seed = advance4(seed);
    list.insert(MetricKey<Metric>::key(px - a[0], py - a[1], pz - a[2]));
  }
}

// Neighbour cells in visiting order: faces, edges, corners.
struct CellOffset {
  signed char x, y, z;
};

constexpr CellOffset neighbourCells[26] = {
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

// A neighbour is scanned only if the squared distance to its nearest face, edge or corner
// is below the list's largest distance, whatever the metric. Of those, a neighbour none of
// whose points can enter the list is passed over, which changes nothing: every point of it
// is at least as far per axis as the exact face distances, so its metric key is at least
// the key of those distances, and correctly rounded arithmetic keeps that order.
template <int Metric, CellOffset Offset, class List>
[[gnu::always_inline]] inline void visitNeighbour(const AxisCells& x, const AxisCells& y,
                                                  const AxisCells& z, const double a[3],
                                                  List& list) {
  constexpr int i = Offset.x + 1, j = Offset.y + 1, k = Offset.z + 1;
  const double bound = x.faceSquared[i] + y.faceSquared[j] + z.faceSquared[k];
  bool scan;
  if constexpr (Metric == Square) {
    scan = list.closerThanLast(bound);  // the squared bound is this metric's key already
  } else {
    const double nearestKey =
        MetricKey<Metric>::key(x.faceDistance[i], y.faceDistance[j], z.faceDistance[k]);
    scan = list.admitsKey(nearestKey) && list.closerThanLast(bound);
  }
  if (scan) {
    scanSeededCell<Metric>(x.seed[i] + y.seed[j] + z.seed[k], x.baseMinusOne[i], y.baseMinusOne[j],
                           z.baseMinusOne[k], a, list);
  }
}

template <int Metric, class List, std::size_t... I>
[[gnu::always_inline]] inline void visitNeighbours(const AxisCells& x, const AxisCells& y,
                                                   const AxisCells& z, const double a[3],
                                                   List& list, std::index_sequence<I...>) {
  (visitNeighbour<Metric, neighbourCells[I]>(x, y, z, a, list), ...);
}

// The sample's own cell, then the neighbours in order, unrolled.
template <int Metric, class List>
void searchCells(const double a[3], List& list) {
  const AxisCells x(a[0], seedX), y(a[1], seedY), z(a[2], seedZ);
  scanSeededCell<Metric>(x.seed[1] + y.seed[1] + z.seed[1], x.baseMinusOne[1], y.baseMinusOne[1],
                         z.baseMinusOne[1], a, list);
  visitNeighbours<Metric>(x, y, z, a, list, std::make_index_sequence<std::size(neighbourCells)>{});
}

// Fills distances[0..n-1] with the raw metric distances of the nearest feature points.
template <int Metric>
void searchDistances(const double a[3], int n, double* distances) {
  auto withOrder = [&]<int Order>() {
    KeyList<Metric, Order> list;
    searchCells<Metric>(a, list);
    list.writeDistances(distances);
  };
  switch (n) {
    case 1:
      withOrder.template operator()<1>();
      break;
    case 2:
      withOrder.template operator()<2>();
      break;
    case 3:
      withOrder.template operator()<3>();
      break;
    case 4:
      withOrder.template operator()<4>();
      break;
    default: {
      DistanceList<Metric> list{distances, n};
      searchCells<Metric>(a, list);
      break;
    }
  }
}

constexpr float weightThreshold = 0.0001f;

inline bool weighs(float w) { return w > weightThreshold || w < -weightThreshold; }

}  // namespace

void scanCell(int cx, int cy, int cz, const double a[3], int n, double* distances, int metric) {
  if (n < 1) return;
  const auto ux = static_cast<std::uint32_t>(cx), uy = static_cast<std::uint32_t>(cy),
             uz = static_cast<std::uint32_t>(cz);
  withMetric(metric, [&]<int Metric>() {
    DistanceList<Metric> list{distances, n};
    scanSeededCell<Metric>(seedX * ux + seedY * uy + seedZ * uz, cx - 1.0, cy - 1.0, cz - 1.0, a,
                           list);
  });
}

void cellularDistances(const double p[3], int n, int metric, double* distances) {
  if (n < 1) return;
  std::fill(distances, distances + n, cellularNoDistance);
  const double a[3] = {p[0] * cellularDensity, p[1] * cellularDensity, p[2] * cellularDensity};
  if (cellsFitInt(a)) {
    withMetric(metric, [&]<int Metric>() { searchDistances<Metric>(a, n, distances); });
  }
  for (int i = 0; i < n; ++i) distances[i] = std::sqrt(distances[i]) * cellularDistanceScale;
}

float cellularNoise(const Point3& point, const NoiseSettings& settings) {
  const double p[3] = {point.x, point.y, point.z};
  const double a[3] = {p[0] * cellularDensity, p[1] * cellularDensity, p[2] * cellularDensity};
  if (!cellsFitInt(a)) return 0.0f;

  const float weights[cellularMaxOrder] = {settings.wF1, settings.wF2, settings.wF3, settings.wF4};
  const int n = weighs(settings.wF4) ? 4 : weighs(settings.wF3) ? 3 : weighs(settings.wF2) ? 2 : 1;
  double distances[cellularMaxOrder];
  cellularDistances(p, n, settings.worleyDistance, distances);

  float v = static_cast<float>(distances[0]) * weights[0];
  for (int i = 1; i < n; ++i) v += static_cast<float>(distances[i]) * weights[i];
  const float result = v / settings.worleySpread * 2.0f - 1.0f;
  return std::isnan(result) ? 0.0f : result;
}

}  // namespace NoiseLib
