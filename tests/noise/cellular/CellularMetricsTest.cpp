/*
 * Checks comparisons made on unfinished metric keys against the same comparisons made on finished
 * distances. One test sets belowRoot beside a plain std::sqrt comparison. The other takes random
 * offsets through each metric's key, distance and below, with cellularref::metric as the outside
 * judge of the distance. Fixed seeds make a failure repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "noise/CellularMetrics.h"
#include "tests/noise/cellular/CellularReference.h"
#include "tests/noise/cellular/CellularSamples.h"

namespace {

using NoiseLib::cellular::belowRoot;
using NoiseLib::cellular::MetricKey;

// The root-free test must agree with d < sqrt(k) exactly, above all where d is within a
// few units in the last place of the root.
TEST(CellularMetrics, BelowRootMatchesTheRootComparison) {
  std::mt19937 rng(7u);
  const double inf = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 20000; ++i) {
    const double k =
        std::ldexp(cellulartest::uniform(rng, 0.5, 1.0), static_cast<int>(rng() % 40) - 20);
    // Both loops draw from -3 to 3, but the first acts only on negative draws and the second only
    // on positive ones. So d ends on the rounded root or at most three representable values to
    // either side.
    double d = std::sqrt(k);
    for (int step = static_cast<int>(rng() % 7) - 3; step < 0; ++step) d = std::nextafter(d, 0.0);
    for (int step = static_cast<int>(rng() % 7) - 3; step > 0; --step) d = std::nextafter(d, inf);
    ASSERT_EQ(belowRoot(d, k), d < std::sqrt(k)) << d << " " << k;
  }
  EXPECT_TRUE(belowRoot(3.0, inf));
  EXPECT_FALSE(belowRoot(0.0, 0.0));
  EXPECT_TRUE(belowRoot(0.0, 1e-300));
}

template <int Metric>
void expectKeysFinishAsTheMetric() {
  std::mt19937 rng(11u);
  for (int i = 0; i < 2000; ++i) {
    const double dx = cellulartest::uniform(rng, -2.0, 2.0),
                 dy = cellulartest::uniform(rng, -2.0, 2.0),
                 dz = cellulartest::uniform(rng, -2.0, 2.0);
    const double got = MetricKey<Metric>::distance(MetricKey<Metric>::key(dx, dy, dz));
    const double want = cellularref::metric(Metric, dx, dy, dz);
    ASSERT_TRUE(cellulartest::nearlyEqual(got, want)) << Metric << ": " << got << " vs " << want;
    const double d = cellulartest::uniform(rng, 0.0, 4.0);
    // Compared with got, not want: below must agree exactly with its own distance, while the
    // reference matches only to a relative 1e-12.
    ASSERT_EQ(MetricKey<Metric>::below(d, MetricKey<Metric>::key(dx, dy, dz)), d < got);
  }
}

// Every metric's key finishes as the metric's distance, and below() compares with it.
TEST(CellularMetrics, KeysFinishAsTheDistanceOfEveryMetric) {
  expectKeysFinishAsTheMetric<NoiseLib::Linear>();
  expectKeysFinishAsTheMetric<NoiseLib::Square>();
  expectKeysFinishAsTheMetric<NoiseLib::Manhattan>();
  expectKeysFinishAsTheMetric<NoiseLib::Chebychev>();
  expectKeysFinishAsTheMetric<NoiseLib::Minkovsky05>();
  expectKeysFinishAsTheMetric<NoiseLib::Minkovsky4>();
}

}  // namespace
