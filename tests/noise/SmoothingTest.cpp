/*
 * Pins down three ramp helpers: smoothRamp stays at 0 or 1 beyond its limits and threshold is 0
 * below its lower one, while the bare cubic smoothCurve runs on past both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "noise/NoiseLib.h"

namespace {

TEST(Smoothing, SmoothRampCases) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float x, lo, hi, expected;
  } cases[] = {
      {1.7f, 1.2f, 2.2f, 0.5f},  // midpoint of the ramp: (3 - 1) * 0.25
      {0.0f, 1.2f, 2.2f, 0.0f},  {1.2f, 1.2f, 2.2f, 0.0f}, {2.2f, 1.2f, 2.2f, 1.0f},
      {9.0f, 1.2f, 2.2f, 1.0f},  {nan, 1.2f, 2.2f, 0.0f},  {1.0f, 1.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    // The 1 to 1 ramp has no width, where a plain division would give 0 / 0; a NaN result fails
    // this check.
    EXPECT_NEAR(NoiseLib::smoothRamp(c.x, c.lo, c.hi), c.expected, 1e-6f) << c.x;
  }
}

TEST(Smoothing, SmoothCurveIsNotClamped) {
  EXPECT_FLOAT_EQ(NoiseLib::smoothCurve(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(NoiseLib::smoothCurve(2.0f), -4.0f);  // (3 - 4) * 4
  EXPECT_FLOAT_EQ(NoiseLib::smoothCurve(-1.0f), 5.0f);  // (3 + 2) * 1
}

TEST(Smoothing, ThresholdRamp) {
  // The ends must be exact; the midpoint gets a tolerance because 0.4f and 0.6f are rounded.
  EXPECT_EQ(NoiseLib::threshold(0.4f, 0.4f, 0.6f), 0.0f);
  EXPECT_EQ(NoiseLib::threshold(0.6f, 0.4f, 0.6f), 1.0f);
  EXPECT_NEAR(NoiseLib::threshold(0.5f, 0.4f, 0.6f), 0.5f, 1e-6f);
  EXPECT_EQ(NoiseLib::threshold(-3.0f, 0.4f, 0.6f), 0.0f);
}

}  // namespace
