#include "noise/CellularNoise.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

#include "noise/CellularMetrics.h"
#include "noise/CellularSearch.h"

namespace NoiseLib {
namespace {

using namespace cellular;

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

  const int n = orderOf(settings);
  double distances[cellularMaxOrder];
  cellularDistances(p, n, settings.worleyDistance, distances);
  return weightedValue(distances, n, settings);
}

}  // namespace NoiseLib
