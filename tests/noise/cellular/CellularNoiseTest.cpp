#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

#include "noise/NoiseLib.h"
#include "tests/noise/cellular/CellularReference.h"
#include "tests/noise/cellular/CellularSamples.h"

namespace {

NoiseLib::NoiseSettings cellularSettings(float w1, float w2, float w3, float w4, int metric) {
  NoiseLib::NoiseSettings s;
  s.noiseFunction = NoiseLib::Worley;
  s.worleyDistance = metric;
  s.wF1 = w1;
  s.wF2 = w2;
  s.wF3 = w3;
  s.wF4 = w4;
  s.worleySpread = 3.0f;
  return s;
}

struct OrderCase {
  float w[4];
  int order;
};

// The weights decide how many distances enter the sum: the highest one whose magnitude is
// above 0.0001; wF1 always counts.
TEST(CellularNoise, UsesAsManyDistancesAsTheNonZeroWeightsNeed) {
  const OrderCase cases[] = {
      {{1.0f, 0.0f, 0.0f, 0.0f}, 1},      {{1.0f, 0.5f, 0.0f, 0.0f}, 2},
      {{1.0f, 0.0f, 0.5f, 0.0f}, 3},      {{1.0f, 0.0f, 0.5f, 0.00005f}, 3},
      {{1.0f, 0.3f, 0.5f, -0.00005f}, 3}, {{1.0f, 0.0f, 0.0f, -0.0002f}, 4},
      {{0.0f, 0.0f, 0.0f, 0.0f}, 1},      {{1.0f, 0.0001f, 0.0f, 0.0f}, 1},
      {{1.0f, -0.00011f, 0.0f, 0.0f}, 2}, {{-1.0f, 2.0f, -3.0f, 4.0f}, 4},
  };
  for (const OrderCase& c : cases) {
    const auto s = cellularSettings(c.w[0], c.w[1], c.w[2], c.w[3], NoiseLib::Square);
    for (const auto& sample : cellulartest::samplePoints(60)) {
      const Point3 p(static_cast<float>(sample.p[0]), static_cast<float>(sample.p[1]),
                     static_cast<float>(sample.p[2]));
      const double pd[3] = {p.x, p.y, p.z};
      const std::vector<double> d = cellularref::nearest(pd, 4, 1);
      float v = 0.0f;
      for (int k = 0; k < c.order; ++k) v += static_cast<float>(d[k]) * c.w[k];
      EXPECT_FLOAT_EQ(NoiseLib::cellularNoise(p, s), v / 3.0f * 2.0f - 1.0f)
          << "weights " << c.w[0] << ", " << c.w[1] << ", " << c.w[2] << ", " << c.w[3];
    }
  }
}

// With only F1 weighted 1 and a spread of 2, a sample on a feature point is 0 / 2 * 2 - 1.
TEST(CellularNoise, SampleOnAFeaturePointGivesMinusOne) {
  const cellularref::Point q = cellularref::cellPoints(0, 0, 0).front();
  const Point3 p(static_cast<float>(q.x / cellularref::kDensity),
                 static_cast<float>(q.y / cellularref::kDensity),
                 static_cast<float>(q.z / cellularref::kDensity));
  auto s = cellularSettings(1.0f, 0.0f, 0.0f, 0.0f, NoiseLib::Square);
  s.worleySpread = 2.0f;
  EXPECT_NEAR(NoiseLib::cellularNoise(p, s), -1.0f, 1e-6f);
  // "Linear" returns the square root of the tiny offset left by rounding p to floats.
  s.worleyDistance = NoiseLib::Linear;
  EXPECT_NEAR(NoiseLib::cellularNoise(p, s), -1.0f, 2e-3f);
}

struct SpreadCase {
  float w1, spread, expected;
};

// The spread divides unguarded: 0 gives the signed infinity the bounded evaluation clamps;
// a quotient that is not a number gives 0.
TEST(CellularNoise, SpreadAndWeightsThatLeaveNoNumberGiveZero) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const SpreadCase cases[] = {
      {1.0f, 0.0f, inf}, {-1.0f, 0.0f, -inf}, {0.0f, 0.0f, 0.0f},  {1.0f, nan, 0.0f},
      {nan, 3.0f, 0.0f}, {1.0f, inf, -1.0f},  {0.0f, 3.0f, -1.0f},
  };
  const Point3 p(0.3f, 1.7f, -2.2f);
  for (const SpreadCase& c : cases) {
    auto s = cellularSettings(c.w1, 0.0f, 0.0f, 0.0f, NoiseLib::Linear);
    s.worleySpread = c.spread;
    EXPECT_EQ(NoiseLib::cellularNoise(p, s), c.expected) << c.w1 << " / " << c.spread;
  }
}

// Every input gives a number; a point that is not finite or whose scaled cell does not fit
// a 32-bit integer gives the neutral 0.
TEST(CellularNoise, ExtremeInputsGiveNumbers) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float big = std::numeric_limits<float>::max();
  const float values[] = {0.0f,   -0.0f, 1.5f, -2.5f, 5.39e9f, -5.39e9f, 5.4e9f, 1e30f,
                          -1e30f, big,   -big, inf,   -inf,    nan,      1e-40f};
  const float weights[] = {1.0f, -0.5f, 1e30f, -1e30f, big, inf, nan};
  for (float x : values) {
    for (float y : {0.25f, x}) {
      const Point3 p(x, y, 0.75f);
      const bool outside = !(std::fabs(x * 0.39815) < 2147483648.0);
      for (int metric = -1; metric <= 6; ++metric) {
        for (float w : weights) {
          const auto s = cellularSettings(w, 0.5f, -w, 0.25f, metric);
          const float v = NoiseLib::cellularNoise(p, s);
          ASSERT_FALSE(std::isnan(v)) << x << " " << y << " metric " << metric << " w " << w;
          if (outside) {
            ASSERT_EQ(v, 0.0f) << x;
          }
        }
      }
    }
  }
}

// The same point gives the same bits on every call and on every thread.
TEST(CellularNoise, IsBitIdenticalAcrossCallsAndThreads) {
  const std::vector<cellulartest::Sample> samples = cellulartest::samplePoints(400);
  auto evaluateAll = [&samples] {
    std::vector<std::uint32_t> out;
    for (int metric = 0; metric <= 5; ++metric) {
      const auto s = cellularSettings(1.0f, -0.5f, 0.25f, 0.125f, metric);
      for (const auto& sample : samples) {
        const Point3 p(static_cast<float>(sample.p[0]), static_cast<float>(sample.p[1]),
                       static_cast<float>(sample.p[2]));
        out.push_back(std::bit_cast<std::uint32_t>(NoiseLib::cellularNoise(p, s)));
      }
    }
    return out;
  };
  const std::vector<std::uint32_t> expected = evaluateAll();
  EXPECT_EQ(evaluateAll(), expected);
  std::vector<std::vector<std::uint32_t>> results(4);
  std::vector<std::thread> threads;
  for (auto& r : results) threads.emplace_back([&r, &evaluateAll] { r = evaluateAll(); });
  for (auto& t : threads) t.join();
  for (const auto& r : results) EXPECT_EQ(r, expected);
}

}  // namespace
