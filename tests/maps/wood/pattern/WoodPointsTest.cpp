#include <gtest/gtest.h>

#include <cmath>

#include "maps/wood/pattern/WoodPattern.h"
#include "noise/NoiseLib.h"
#include "tests/maps/wood/pattern/QuietWood.h"

namespace {

using woodmap::WoodParams;
using woodmap::woodPattern;

const Point3 kPoints[] = {{1.3f, -2.7f, 4.1f}, {-0.2f, 0.9f, -12.5f}, {25.0f, 3.0f, 0.75f}};

TEST(WoodPoints, RadialNoisePushesXThenYWithTheNewX) {
  WoodParams w = quietWood(woodmap::kRadialWood);
  w.radialStr = 0.7f;
  w.radialFreq = 0.3f;
  w.radialZ = 0.2f;
  const float s = w.randomSeed;
  for (const Point3& start : kPoints) {
    Point3 expected = start;
    expected.x +=
        NoiseLib::simplexNoise4D(0.3f * start.x, 0.3f * start.y, start.z * 0.2f, s - 1.125f) * 0.7f;
    expected.y +=
        NoiseLib::simplexNoise4D(0.3f * expected.x, 0.3f * start.y, start.z * 0.2f, s + 1.125f) *
        0.7f;
    Point3 p = start, q;
    woodPattern(p, q, w);
    EXPECT_EQ(p, expected);
    EXPECT_EQ(q, expected);  // no wobble: the grain point is the pushed point
  }
}

// The trunk leans by angle pi * n1 and distance n2, both 2D simplex noise of z; the grain
// point lies halfway between the point before and after the lean.
TEST(WoodPoints, TrunkWobbleMovesXAndYAndPutsTheGrainPointHalfway) {
  WoodParams w = quietWood(woodmap::kRadialWood);
  w.trunkStr = 2.5f;
  w.trunkFreq = 0.6f;
  const float s = w.randomSeed;
  for (const Point3& start : kPoints) {
    const float a = NoiseLib::simplexNoise2D(start.z * 0.6f, s + 3.0f) * 3.1415927f;
    const float g = NoiseLib::simplexNoise2D(start.z * 0.6f, s - 5.5f);
    ASSERT_NE(g, 0.0f);
    const Point3 expected(start.x + std::cos(a) * g * 2.5f, start.y + std::sin(a) * g * 2.5f,
                          start.z);
    Point3 p = start, q;
    woodPattern(p, q, w);
    EXPECT_EQ(p, expected);
    EXPECT_NEAR(q.x, 0.5f * (start.x + expected.x), 1e-5f);
    EXPECT_NEAR(q.y, 0.5f * (start.y + expected.y), 1e-5f);
    EXPECT_EQ(q.z, start.z);
  }
}

// Perlin and simplex wood scale the point by 0.05 and take the radius from 4D noise there:
// t = (n + 1) * 30.
TEST(WoodPoints, NoiseWoodsTakeTheRadiusFromFourDimensionalNoise) {
  struct Case {
    int type;
    float (*noise)(float, float, float, float);
    float seedOffset;
  } cases[] = {{woodmap::kPerlinWood, NoiseLib::gradientNoise4D, -7.1f},
               {woodmap::kSimplexWood, NoiseLib::simplexNoise4D, 3.15f}};
  for (const Case& c : cases) {
    const WoodParams w = quietWood(c.type);
    for (const Point3& start : kPoints) {
      const Point3 scaled = start * 0.05f;
      const float t =
          (c.noise(scaled.x, scaled.y, scaled.z, w.randomSeed + c.seedOffset) + 1.0f) * 30.0f;
      Point3 p = start, q;
      EXPECT_EQ(woodPattern(p, q, w), woodmap::ringValue(t, 0.0f, w)) << c.type;
      EXPECT_EQ(p, scaled);
      EXPECT_EQ(q, start);
    }
  }
}

TEST(WoodPoints, UnknownWoodTypesHaveRadiusZero) {
  for (int type : {4, -1, 99}) {
    WoodParams w = quietWood(type);
    w.skew = 0.0f;  // a ring starts at 1
    Point3 p(3.3f, 1.7f, 0.2f), q;
    EXPECT_EQ(woodPattern(p, q, w), 1.0f) << type;
    w.skew = 0.5f;
    p = Point3(3.3f, 1.7f, 0.2f);
    EXPECT_EQ(woodPattern(p, q, w), 0.0f) << type;
  }
}

}  // namespace
