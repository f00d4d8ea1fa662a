/*
 * Feeds the wood pattern, ring and grain functions huge, infinite, NaN and denormal input and
 * checks that the result stays finite and within 0..1. Exact values are not compared. The calls
 * rewrite the point they are given, so the loops restore the start point before each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "maps/wood/pattern/WoodGrain.h"
#include "maps/wood/pattern/WoodPattern.h"
#include "tests/maps/wood/pattern/QuietWood.h"

namespace {

using woodmap::WoodParams;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kMax = std::numeric_limits<float>::max();

const Point3 kExtremePoints[] = {
    {1e30f, 0.0f, 0.0f}, {-1e30f, 3.0f, 1e30f},   {3e9f, -3e9f, 5.0f}, {kMax, kMax, kMax},
    {kInf, 0.0f, 0.0f},  {0.0f, -kInf, 1.0f},     {1.0f, 2.0f, kInf},  {kNaN, 0.0f, 0.0f},
    {0.0f, 0.0f, kNaN},  {1e-40f, -1e-40f, 0.0f},
};

// Huge strengths and frequencies push the radius far beyond the range of any integer.
WoodParams wildWood(int type) {
  WoodParams w = defaultWood(type);
  w.widthVariation = 1e6f;
  w.angleStr = 1e6f;
  w.radialStr = 1e6f;
  w.radialFreq = 1e6f;
  w.trunkStr = 1e6f;
  w.trunkFreq = 1e6f;
  w.randomSeed = 1e6f;
  return w;
}

void expectUnitValue(float v) {
  EXPECT_TRUE(std::isfinite(v)) << v;
  EXPECT_GE(v, 0.0f);
  EXPECT_LE(v, 1.0f);
}

TEST(WoodPatternRobustness, ExtremePointsAndSettingsGiveRingValues) {
  // 1e30 squared overflows a float, so even this finite footprint can yield an infinite length.
  const Point3 footprints[] = {{0.0f, 0.0f, 0.0f}, {1e30f, 0.0f, 0.0f}, {kInf, kNaN, 0.0f}};
  // Types -1 and 4 match no wood and run the radius-zero case.
  for (int type = -1; type <= 4; ++type) {
    for (const WoodParams& w : {defaultWood(type), wildWood(type)}) {
      for (const Point3& start : kExtremePoints) {
        Point3 p = start, q;
        expectUnitValue(woodmap::woodPattern(p, q, w));
        for (const Point3& d : footprints) {
          p = start;
          expectUnitValue(woodmap::woodPatternFiltered(p, d, d, q, w));
        }
      }
    }
  }
}

TEST(WoodPatternRobustness, RadiiBeyondTheIntegerRangeGiveRingValues) {
  // 3e9 already exceeds 2147483647, the largest 32-bit int, and C++ leaves converting such a
  // float, or a NaN, undefined.
  for (float t : {3e9f, -3e9f, 1e20f, kMax, -kMax, kInf, -kInf, kNaN}) {
    for (float b : {0.0f, 0.5f, kNaN}) {
      expectUnitValue(woodmap::ringValue(t, b, defaultWood(woodmap::kRadialWood)));
    }
  }
}

TEST(WoodPatternRobustness, ExtremeGrainPointsGiveGrainValues) {
  for (const Point3& start : kExtremePoints) {
    for (float frequency : {5.0f, 1e6f, kMax}) {
      Point3 q = start;
      expectUnitValue(woodmap::woodGrain(q, 0.2f, frequency));
    }
    // Only NaN is excluded here: the octave weights sum to about 2.56, so (sum + 1) / 2 can leave
    // 0..1.
    EXPECT_FALSE(std::isnan(woodmap::grainNoise(start)));
  }
}

}  // namespace
