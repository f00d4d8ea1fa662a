/*
 * Works out the nearest feature-point distances in two slow ways for tests to compare with. Both
 * scale the sample by kDensity, find its cell with floorCell and take points from cellPoints,
 * which rebuilds a cell from its coordinates alone, so no state is shared. nearest() measures all
 * 27 cells, sorts and keeps the first n, while statedDistances() keeps a running list of n and
 * skips neighbours that its bound rules out. Both work on raw metric values and apply the root and
 * kScale last.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Brute-force cellular distances written out plainly from the algorithm's definition: every
// feature point of the 27 cells around the sample, each advance of the per-cell sequence
// taken one at a time, cells kept as 64-bit integers and hashed modulo 2^32.
namespace cellularref {

// The published feature-point counts, transcribed independently of the library.
inline constexpr unsigned char kPoissonCount[256] = {
    4, 3, 1, 1, 1, 2, 4, 2, 2, 2, 5, 1, 0, 2, 1, 2, 2, 0, 4, 3, 2, 1, 2, 1, 3, 2, 2, 4, 2, 2, 5, 1,
    2, 3, 2, 2, 2, 2, 2, 3, 2, 4, 2, 5, 3, 2, 2, 2, 5, 3, 3, 5, 2, 1, 3, 3, 4, 4, 2, 3, 0, 4, 2, 2,
    2, 1, 3, 2, 2, 2, 3, 3, 3, 1, 2, 0, 2, 1, 1, 2, 2, 2, 2, 5, 3, 2, 3, 2, 3, 2, 2, 1, 0, 2, 1, 1,
    2, 1, 2, 2, 1, 3, 4, 2, 2, 2, 5, 4, 2, 4, 2, 2, 5, 4, 3, 2, 2, 5, 4, 3, 3, 3, 5, 2, 2, 2, 2, 2,
    3, 1, 1, 4, 2, 1, 3, 3, 4, 3, 2, 4, 3, 3, 3, 4, 5, 1, 4, 2, 4, 3, 1, 2, 3, 5, 3, 2, 1, 3, 1, 3,
    3, 3, 2, 3, 1, 5, 5, 4, 2, 2, 4, 1, 3, 4, 1, 5, 3, 3, 5, 3, 4, 3, 2, 2, 1, 1, 1, 1, 1, 2, 4, 5,
    4, 5, 4, 2, 1, 5, 1, 1, 2, 3, 3, 3, 2, 5, 2, 3, 3, 2, 0, 2, 1, 1, 4, 2, 1, 3, 2, 1, 2, 2, 3, 2,
    5, 5, 3, 4, 5, 5, 2, 4, 4, 5, 3, 2, 2, 2, 1, 4, 2, 3, 3, 4, 2, 5, 4, 2, 4, 2, 2, 2, 4, 5, 3, 2,
};

inline constexpr double kDensity = 0.39815;
inline constexpr double kScale = 2.5116162250408136;

inline std::uint32_t cellSeed(std::int64_t cx, std::int64_t cy, std::int64_t cz) {
  // Negative coordinates wrap modulo 2^64, and since 2^32 divides 2^64 the low half is still the
  // right hash. Cell (-1, 0, 0) gives 4294967296 - 702395077 = 3592572219.
  const std::uint64_t s = 702395077ull * static_cast<std::uint64_t>(cx) +
                          915488749ull * static_cast<std::uint64_t>(cy) +
                          2120969693ull * static_cast<std::uint64_t>(cz);
  return static_cast<std::uint32_t>(s & 0xffffffffull);
}

inline std::uint32_t advance(std::uint32_t seed) {
  // The multiplier is below 2^31 and the seed below 2^32, so the sum fits in 64 bits and the
  // remainder is exact.
  const std::uint64_t next = 1402024253ull * seed + 586950981ull;
  return static_cast<std::uint32_t>(next % 4294967296ull);
}

struct Point {
  double x, y, z;
};

inline std::vector<Point> cellPoints(std::int64_t cx, std::int64_t cy, std::int64_t cz) {
  std::uint32_t seed = cellSeed(cx, cy, cz);
  // The top byte of the hash picks the count, so the index stays within 0 to 255. Cell (0, 0, 0)
  // hashes to 0 and has 4 points; a count of 0 gives an empty vector.
  const int count = kPoissonCount[seed >> 24];
  // This step and the one closing the loop body each pass over a state that no coordinate uses.
  // The first x comes from the second advance, and each point takes four; dropping either step
  // moves the points.
  seed = advance(seed);
  std::vector<Point> points;
  for (int i = 0; i < count; ++i) {
    seed = advance(seed);
    // The half keeps the fraction strictly between 0 and 1, even for a seed of 0 or 4294967295.
    const double fx = (seed + 0.5) / 4294967296.0;
    seed = advance(seed);
    const double fy = (seed + 0.5) / 4294967296.0;
    seed = advance(seed);
    const double fz = (seed + 0.5) / 4294967296.0;
    seed = advance(seed);
    points.push_back(
        {static_cast<double>(cx) + fx, static_cast<double>(cy) + fy, static_cast<double>(cz) + fz});
  }
  return points;
}

// The metrics of the "Distance:" list, from their textbook definitions.
inline double metric(int m, double dx, double dy, double dz) {
  const double ax = std::abs(dx), ay = std::abs(dy), az = std::abs(dz);
  switch (m) {
    case 1:
      return dx * dx + dy * dy + dz * dz;
    case 2:
      return ax + ay + az;
    case 3:
      return std::max({ax, ay, az});
    case 4:
      return std::pow(std::sqrt(ax) + std::sqrt(ay) + std::sqrt(az), 2.0);
    case 5:
      return std::pow(std::pow(ax, 4.0) + std::pow(ay, 4.0) + std::pow(az, 4.0), 0.25);
    default:
      return std::hypot(dx, dy, dz);
  }
}

inline std::int64_t floorCell(double c) {
  // The cast truncates toward zero, so -0.5 becomes 0 and then -1. A negative whole number also
  // goes one lower: -2.0 gives cell -3, and its fraction in statedDistances is 1.
  const auto t = static_cast<std::int64_t>(c);
  return c < 0.0 ? t - 1 : t;
}

// Raw metric distances of every feature point in the 27 cells around the scaled point a.
inline std::vector<double> rawDistances(const double a[3], int m) {
  const std::int64_t cx = floorCell(a[0]), cy = floorCell(a[1]), cz = floorCell(a[2]);
  std::vector<double> out;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      for (int k = -1; k <= 1; ++k)
        for (const Point& q : cellPoints(cx + i, cy + j, cz + k))
          out.push_back(metric(m, q.x - a[0], q.y - a[1], q.z - a[2]));
  std::sort(out.begin(), out.end());
  return out;
}

// What the library returns for a raw distance: its square root, scaled.
inline double finalDistance(double raw) { return std::sqrt(raw) * kScale; }

// The n smallest distances over the 27 cells around point p (unscaled), final form.
inline std::vector<double> nearest(const double p[3], int n, int m) {
  const double a[3] = {p[0] * kDensity, p[1] * kDensity, p[2] * kDensity};
  std::vector<double> raw = rawDistances(a, m);
  // Needs at least n points in the 27 cells, because resize would fill missing entries with zeros.
  raw.resize(n);
  for (double& d : raw) d = finalDistance(d);
  return raw;
}

// The cell search exactly as the algorithm states it, step by step, with the metric
// formulas written out as given: the library must return the same values.
inline double statedMetric(int m, double dx, double dy, double dz) {
  switch (m) {
    case 1:
      return dx * dx + dy * dy + dz * dz;
    case 2:
      return std::abs(dx) + std::abs(dy) + std::abs(dz);
    case 3:
      return std::max(std::max(std::abs(dx), std::abs(dy)), std::abs(dz));
    case 4: {
      const double s = std::sqrt(std::abs(dx)) + std::sqrt(std::abs(dy)) + std::sqrt(std::abs(dz));
      return s * s;
    }
    case 5:
      return std::sqrt(std::sqrt(dx * dx * dx * dx + dy * dy * dy * dy + dz * dz * dz * dz));
    default:
      return std::sqrt(dx * dx + dy * dy + dz * dz);
  }
}

inline void statedScanCell(std::int64_t cx, std::int64_t cy, std::int64_t cz, const double a[3],
                           int n, double* list, int m) {
  for (const Point& q : cellPoints(cx, cy, cz)) {
    const double d = statedMetric(m, q.x - a[0], q.y - a[1], q.z - a[2]);
    // The list stays in ascending order, so its last entry is the one to beat. With {1, 3, 5} and
    // d = 2, the 5 drops out, the 3 moves up and the list becomes {1, 2, 3}. A value equal to the
    // last entry is not inserted.
    if (d < list[n - 1]) {
      int i = n - 1;
      while (i > 0 && list[i - 1] > d) {
        list[i] = list[i - 1];
        --i;
      }
      list[i] = d;
    }
  }
}

inline std::vector<double> statedDistances(const double p[3], int n, int m) {
  std::vector<double> list(n, 999999.9);
  const double a[3] = {p[0] * kDensity, p[1] * kDensity, p[2] * kDensity};
  const std::int64_t cx = floorCell(a[0]), cy = floorCell(a[1]), cz = floorCell(a[2]);
  // The sample's own cell goes first, so the last entry is usually small before the neighbours are
  // tested against it.
  statedScanCell(cx, cy, cz, a, n, list.data(), m);
  const double fx = a[0] - cx, fy = a[1] - cy, fz = a[2] - cz;
  const double x2 = fx * fx, y2 = fy * fy, z2 = fz * fz;
  const double mx2 = (1 - fx) * (1 - fx), my2 = (1 - fy) * (1 - fy), mz2 = (1 - fz) * (1 - fz);
  struct Neighbour {
    int x, y, z;
    double bound;
  };
  const Neighbour order[] = {
      {-1, 0, 0, x2},
      {0, -1, 0, y2},
      {0, 0, -1, z2},
      {1, 0, 0, mx2},
      {0, 1, 0, my2},
      {0, 0, 1, mz2},
      {-1, -1, 0, x2 + y2},
      {-1, 0, -1, x2 + z2},
      {0, -1, -1, y2 + z2},
      {1, 1, 0, mx2 + my2},
      {1, 0, 1, mx2 + mz2},
      {0, 1, 1, my2 + mz2},
      {-1, 1, 0, x2 + my2},
      {-1, 0, 1, x2 + mz2},
      {0, -1, 1, y2 + mz2},
      {1, -1, 0, mx2 + y2},
      {1, 0, -1, mx2 + z2},
      {0, 1, -1, my2 + z2},
      {-1, -1, -1, x2 + y2 + z2},
      {-1, -1, 1, x2 + y2 + mz2},
      {-1, 1, -1, x2 + my2 + z2},
      {-1, 1, 1, x2 + my2 + mz2},
      {1, -1, -1, mx2 + y2 + z2},
      {1, -1, 1, mx2 + y2 + mz2},
      {1, 1, -1, mx2 + my2 + z2},
      {1, 1, 1, mx2 + my2 + mz2},
  };
  for (const Neighbour& c : order) {
    // The bound is a squared Euclidean distance to the cell, whatever the metric. For metric 1 a
    // skipped cell holds nothing nearer; for others it may, so the result can differ from
    // nearest() and depends on the order of visits. Keep both the order and the bounds as they
    // are.
    if (c.bound < list[n - 1]) statedScanCell(cx + c.x, cy + c.y, cz + c.z, a, n, list.data(), m);
  }
  for (double& d : list) d = std::sqrt(d) * kScale;
  return list;
}

}  // namespace cellularref
