#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "maps/wood/pattern/WoodPattern.h"
#include "noise/NoiseLib.h"
#include "tests/maps/wood/pattern/QuietWood.h"

namespace {

using woodmap::ringValue;
using woodmap::woodPattern;

float plainAt(Point3 p, const woodmap::WoodParams& w) {
  Point3 q;
  return woodPattern(p, q, w);
}

// With skew 0.5 a ring rises linearly to 1 in its middle; thresholds 0 and 1 then smooth the
// profile v by (3 - 2v) v^2.
TEST(WoodRingProfile, RadialWoodFollowsTheDistanceFromTheAxis) {
  struct Case {
    Point3 p;
    float expected;
  } cases[] = {
      {{0.25f, 0.0f, 0.0f}, 0.5f}, {{0.5f, 0.0f, 0.0f}, 1.0f},  {{1.0f, 0.0f, 0.0f}, 0.0f},
      {{0.0f, 1.0f, 0.0f}, 0.0f},  {{0.0f, 0.5f, 7.0f}, 1.0f},  {{0.3f, 0.4f, -2.0f}, 1.0f},
      {{3.0f, 4.0f, 0.0f}, 0.0f},  {{0.0f, 2.75f, 0.0f}, 0.5f}, {{-1.125f, 0.0f, 0.0f}, 0.15625f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(plainAt(c.p, quietWood(woodmap::kRadialWood)), c.expected, 1e-6f)
        << c.p.x << ", " << c.p.y << ", " << c.p.z;
  }
}

TEST(WoodRingProfile, LinearWoodDependsOnXAloneSymmetrically) {
  const woodmap::WoodParams w = quietWood(woodmap::kLinearWood);
  struct Case {
    float x, expected;
  } cases[] = {{0.25f, 0.5f}, {1.5f, 1.0f}, {2.0f, 0.0f}, {3.125f, 0.15625f}, {0.875f, 0.15625f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(plainAt({c.x, 0.0f, 0.0f}, w), c.expected, 1e-6f) << c.x;
    EXPECT_NEAR(plainAt({-c.x, 0.0f, 0.0f}, w), c.expected, 1e-6f) << -c.x;
    EXPECT_NEAR(plainAt({c.x, 5.5f, -3.0f}, w), c.expected, 1e-6f) << c.x;
    EXPECT_NEAR(plainAt({-c.x, -17.0f, 40.0f}, w), c.expected, 1e-6f) << -c.x;
  }
}

// Skew 0: each ring starts at 1 and falls to 0; skew 1: it rises from 0 to 1. The expected
// values are (3 - 2v) v^2 of the linear profile v.
TEST(WoodRingProfile, SkewMovesThePeakToTheRingEnds) {
  struct Case {
    float skew, t, expected;
  } cases[] = {
      {0.0f, 0.0f, 1.0f}, {0.0f, 0.25f, 0.84375f}, {0.0f, 0.75f, 0.15625f}, {0.0f, 1.0f, 1.0f},
      {0.0f, 2.5f, 0.5f}, {1.0f, 0.0f, 0.0f},      {1.0f, 0.25f, 0.15625f}, {1.0f, 0.75f, 0.84375f},
      {1.0f, 3.5f, 0.5f}, {0.75f, 0.375f, 0.5f},   {0.75f, 0.75f, 1.0f},    {0.75f, 0.875f, 0.5f},
  };
  for (const Case& c : cases) {
    woodmap::WoodParams w = quietWood(woodmap::kRadialWood);
    w.skew = c.skew;
    EXPECT_NEAR(ringValue(c.t, 0.0f, w), c.expected, 1e-6f) << c.skew << " at " << c.t;
  }
}

TEST(WoodRingProfile, MeetingThresholdsGiveAHardStep) {
  woodmap::WoodParams w = quietWood(woodmap::kRadialWood);
  w.treshLow = 0.5f;
  w.treshHigh = 0.5f;
  // Profile values 0.4, 0.48, 0.52, 0.6, 1, 0.2 and 0.98.
  struct Case {
    float t, expected;
  } cases[] = {{0.2f, 0.0f}, {0.24f, 0.0f}, {0.26f, 1.0f}, {0.3f, 1.0f},
               {0.5f, 1.0f}, {0.9f, 0.0f},  {1.51f, 1.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(ringValue(c.t, 0.0f, w), c.expected) << c.t;
  }
}

TEST(WoodRingProfile, GainVariationZeroGivesEveryRingTheSameBrightness) {
  woodmap::WoodParams w = quietWood(woodmap::kRadialWood);
  for (int ring = 0; ring < 40; ++ring) {
    EXPECT_NEAR(ringValue(static_cast<float>(ring) + 0.5f, 0.0f, w), 1.0f, 1e-6f) << ring;
  }
}

// Full gain variation: a ring's peak is (n + 1) / 2 of the 1D simplex noise at
// (ring index + seed) * 314.134, so brightness varies from ring to ring within 0..1.
TEST(WoodRingProfile, GainVariationOneTakesEachRingsBrightnessFromItsIndex) {
  for (float seed : {12.345f, 0.0f, 7.0f}) {
    woodmap::WoodParams w = quietWood(woodmap::kRadialWood);
    w.gainVariation = 1.0f;
    w.randomSeed = seed;
    float lowest = 1.0f, highest = 0.0f;
    for (int ring = 0; ring < 40; ++ring) {
      const float r = static_cast<float>(ring);
      const float n = NoiseLib::simplexNoise1D((r + seed) * 314.134f);
      const float value = ringValue(r + 0.5f, 0.0f, w);
      EXPECT_NEAR(value, (n + 1.0f) * 0.5f, 1e-6f) << ring;
      EXPECT_GE(value, 0.0f);
      EXPECT_LE(value, 1.0f);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    EXPECT_GT(highest - lowest, 0.2f) << seed;
  }
}

// The width noise shifts the radius by the 1D simplex noise at seed * 2 + t; the angular
// noise b adds b * smoothCurve(min(t, radius) / radius) * strength. With skew 1 and thresholds
// 0 and 1 the value is smoothCurve of the shifted radius's fraction.
TEST(WoodRingProfile, WidthAndAngularNoiseShiftTheRadius) {
  woodmap::WoodParams w = quietWood(woodmap::kRadialWood);
  w.skew = 1.0f;
  w.widthVariation = 0.125f;
  w.angleStr = 0.25f;
  w.angleRad = 2.0f;
  struct Case {
    float t, b;
  } cases[] = {{0.3f, 0.3f}, {1.2f, -0.5f}, {5.3f, 0.8f}, {0.6f, 1.0f}};
  for (const Case& c : cases) {
    float shifted = c.t + NoiseLib::simplexNoise1D(w.randomSeed * 2.0f + c.t) * w.widthVariation;
    shifted += c.b * NoiseLib::smoothCurve(std::min(shifted, w.angleRad) / w.angleRad) * w.angleStr;
    ASSERT_GT(shifted, 0.0f);
    const float fraction = shifted - std::floor(shifted);
    EXPECT_NEAR(ringValue(c.t, c.b, w), NoiseLib::smoothCurve(fraction), 1e-5f) << c.t;
  }
}

}  // namespace
