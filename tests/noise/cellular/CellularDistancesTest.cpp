#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "noise/NoiseLib.h"
#include "tests/noise/cellular/CellularReference.h"
#include "tests/noise/cellular/CellularSamples.h"

namespace {

using cellulartest::nearlyEqual;
using cellulartest::samplePoints;

constexpr int kMetrics[] = {NoiseLib::Linear,    NoiseLib::Square,      NoiseLib::Manhattan,
                            NoiseLib::Chebychev, NoiseLib::Minkovsky05, NoiseLib::Minkovsky4};

std::vector<double> libraryDistances(const double p[3], int n, int metric) {
  std::vector<double> d(n);
  NoiseLib::cellularDistances(p, n, metric, d.data());
  return d;
}

TEST(PoissonCount, MatchesThePublishedTable) {
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(NoiseLib::poissonCount[i], cellularref::kPoissonCount[i]) << "entry " << i;
  }
  int sum = 0;
  for (unsigned char c : NoiseLib::poissonCount) {
    EXPECT_LE(c, 5);
    sum += c;
  }
  EXPECT_NEAR(sum / 256.0, 2.6, 0.01);
}

// Under "Square" the squared face bounds are exact, so the search finds the true nearest
// points of the 27 cells: the brute force gives the same bits for every order.
TEST(CellularDistances, SquareEqualsBruteForceEuclideanDistances) {
  for (const auto& s : samplePoints(1500)) {
    for (int n = 1; n <= 4; ++n) {
      const std::vector<double> got = libraryDistances(s.p, n, NoiseLib::Square);
      const std::vector<double> want = cellularref::nearest(s.p, n, 1);
      for (int k = 0; k < n; ++k) {
        ASSERT_EQ(got[k], want[k])
            << "F" << k + 1 << " of " << n << " at " << s.p[0] << ", " << s.p[1] << ", " << s.p[2];
      }
    }
  }
}

// Under the other metrics the bounds may skip a cell, so every metric gives real feature
// point distances of the 27 cells, in ascending order, never closer than the true nearest.
TEST(CellularDistances, EveryMetricReturnsAscendingDistancesOfRealFeaturePoints) {
  for (int metric : kMetrics) {
    for (const auto& s : samplePoints(300)) {
      const std::vector<double> got = libraryDistances(s.p, 4, metric);
      const double a[3] = {s.p[0] * cellularref::kDensity, s.p[1] * cellularref::kDensity,
                           s.p[2] * cellularref::kDensity};
      std::vector<double> all = cellularref::rawDistances(a, metric);
      for (double& d : all) d = cellularref::finalDistance(d);
      for (int k = 0; k < 4; ++k) {
        if (k > 0) {
          ASSERT_LE(got[k - 1], got[k]) << "metric " << metric;
        }
        bool found = false;
        for (double d : all) found = found || nearlyEqual(d, got[k]);
        ASSERT_TRUE(found) << "metric " << metric << " F" << k + 1 << " = " << got[k];
        ASSERT_GE(got[k], all[k] * (1.0 - 1e-12)) << "metric " << metric;
      }
    }
  }
}

// The search ranks points by cheaper keys, unrolls and reorders its arithmetic and passes
// over cells that cannot hold a closer point; none of it may change a value of the search
// as stated, for any metric or order, including near the origin where a cell's fraction is
// rounded and at the ends of the cell range.
TEST(CellularDistances, EqualsTheStatedSearchForEveryMetricAndOrder) {
  std::vector<cellulartest::Sample> samples = samplePoints(400);
  std::mt19937 rng(5u);
  for (int i = 0; i < 200; ++i) {
    const double s = -1.25 / cellularref::kDensity;  // scaled coordinates in (-1.25, 0)
    samples.push_back({{cellulartest::uniform(rng, s, 0.0), cellulartest::uniform(rng, s, 0.0),
                        cellulartest::uniform(rng, -3.0, 3.0)}});
  }
  samples.push_back({{2147483647.25 / cellularref::kDensity, -0.1, 1.0}});
  samples.push_back({{-2147483647.75 / cellularref::kDensity, 0.1, -1e-300}});
  for (int metric : kMetrics) {
    for (int n = 1; n <= 5; ++n) {
      for (const auto& s : samples) {
        const std::vector<double> got = libraryDistances(s.p, n, metric);
        const std::vector<double> want = cellularref::statedDistances(s.p, n, metric);
        for (int k = 0; k < n; ++k) {
          if (metric == NoiseLib::Minkovsky4) {
            // The fourth powers are formed as squares of squares, which rounds differently.
            ASSERT_TRUE(nearlyEqual(got[k], want[k])) << s.p[0] << " n " << n << " F" << k + 1;
          } else {
            ASSERT_EQ(got[k], want[k]) << "metric " << metric << " n " << n << " F" << k + 1
                                       << " at " << s.p[0] << ", " << s.p[1] << ", " << s.p[2];
          }
        }
      }
    }
  }
}

// With F1 below one cell the search under "Linear" scans every cell "Square" does, so its
// F1 is the square root of the Euclidean F1, scaled.
TEST(CellularDistances, LinearIsTheSquareRootOfTheEuclideanDistance) {
  int compared = 0;
  for (const auto& s : samplePoints(600)) {
    const double square = libraryDistances(s.p, 1, NoiseLib::Square)[0];
    const double euclidean = square / cellularref::kScale;
    if (euclidean >= 1.0) continue;
    ++compared;
    const double linear = libraryDistances(s.p, 1, NoiseLib::Linear)[0];
    ASSERT_TRUE(nearlyEqual(linear, std::sqrt(euclidean) * cellularref::kScale))
        << linear << " vs " << square;
  }
  EXPECT_GT(compared, 550);
}

// Cell (0, 0, 0) has seed 0, hence poissonCount[0] = 4 feature points; scanning it alone
// gives the raw metric distances of those four points in order.
TEST(ScanCell, GivesRawMetricDistancesOfTheCellsPoints) {
  const double a[3] = {0.3, 0.7, -0.2};
  const std::vector<cellularref::Point> points = cellularref::cellPoints(0, 0, 0);
  ASSERT_EQ(points.size(), 4u);
  for (int metric : kMetrics) {
    std::vector<double> want;
    for (const auto& q : points) {
      want.push_back(cellularref::metric(metric, q.x - a[0], q.y - a[1], q.z - a[2]));
    }
    std::sort(want.begin(), want.end());
    double list[4] = {NoiseLib::cellularNoDistance, NoiseLib::cellularNoDistance,
                      NoiseLib::cellularNoDistance, NoiseLib::cellularNoDistance};
    NoiseLib::scanCell(0, 0, 0, a, 4, list, metric);
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(nearlyEqual(list[k], want[k])) << "metric " << metric << " entry " << k;
    }
  }
}

// Each cell inserts exactly as many points as the table gives for the top byte of its seed,
// including none for an empty cell.
TEST(ScanCell, InsertsTheCellsFeaturePointCount) {
  const double a[3] = {0.0, 0.0, 0.0};
  bool sawEmptyCell = false;
  for (int cx = -100; cx <= 100; ++cx) {
    const int cy = 3 * cx, cz = -7;
    const int count = cellularref::kPoissonCount[cellularref::cellSeed(cx, cy, cz) >> 24];
    sawEmptyCell = sawEmptyCell || count == 0;
    double list[6];
    std::fill(std::begin(list), std::end(list), std::numeric_limits<double>::max());
    NoiseLib::scanCell(cx, cy, cz, a, 6, list, NoiseLib::Square);
    int inserted = 0;
    for (double d : list) inserted += d < std::numeric_limits<double>::max() ? 1 : 0;
    EXPECT_EQ(inserted, count) << "cell " << cx << ", " << cy << ", " << cz;
  }
  EXPECT_TRUE(sawEmptyCell);
}

// A point whose scaled cell does not fit a 32-bit integer, or that is not finite, finds no
// feature point: every entry is the "none found" value after the final root and scaling.
TEST(CellularDistances, PointsOutsideTheCellRangeFindNoFeaturePoint) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double limit = 2147483648.0 / cellularref::kDensity;
  const double cases[][3] = {
      {nan, 0, 0},   {0, inf, 0},    {0, 0, -inf},           {1e30, 0, 0},
      {0, -1e30, 0}, {0, 0, 3.4e38}, {limit * 1.0001, 0, 0}, {0, -limit * 1.0001, 0}};
  const double none = std::sqrt(NoiseLib::cellularNoDistance) * cellularref::kScale;
  for (const auto& p : cases) {
    for (int metric : kMetrics) {
      for (double d : libraryDistances(p, 4, metric)) {
        EXPECT_EQ(d, none) << p[0] << ", " << p[1] << ", " << p[2];
      }
    }
  }
}

// Cells at the ends of the 32-bit range have neighbours beyond it; their seeds wrap modulo
// 2^32 like every other cell's.
TEST(CellularDistances, CellsAtTheEndsOfTheIntRangeMatchTheBruteForce) {
  const double cases[][3] = {
      {2147483647.25, 0.5, 0.5}, {-2147483647.75, 0.5, 0.5}, {0.5, 2147483647.9, -2147483647.1}};
  for (const auto& scaled : cases) {
    const double p[3] = {scaled[0] / cellularref::kDensity, scaled[1] / cellularref::kDensity,
                         scaled[2] / cellularref::kDensity};
    const std::vector<double> got = libraryDistances(p, 4, NoiseLib::Square);
    const std::vector<double> want = cellularref::nearest(p, 4, 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(got[k], want[k]) << "F" << k + 1;
    EXPECT_LT(got[3], 10.0);
  }
}

// An order below 1 asks for no distances, and none are written.
TEST(CellularDistances, OrderBelowOneWritesNothing) {
  const double p[3] = {1.0, 2.0, 3.0};
  double sentinel = -7.0;
  NoiseLib::cellularDistances(p, 0, NoiseLib::Linear, &sentinel);
  NoiseLib::cellularDistances(p, -3, NoiseLib::Linear, &sentinel);
  EXPECT_EQ(sentinel, -7.0);
}

// Metric numbers outside the list measure as "Linear".
TEST(CellularDistances, UnknownMetricMeasuresAsLinear) {
  for (const auto& s : samplePoints(50)) {
    const std::vector<double> linear = libraryDistances(s.p, 4, NoiseLib::Linear);
    for (int metric : {-1, 6, 99}) EXPECT_EQ(libraryDistances(s.p, 4, metric), linear);
  }
}

}  // namespace
