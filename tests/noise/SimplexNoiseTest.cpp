/*
 * Tests simplex noise in one to four dimensions from two sides. The first two tests compare
 * results with the functions in namespace literal, at random points and at points with equal
 * coordinates. The others need no second implementation: they check a hand-worked value, zeros at
 * whole numbers, continuity, value range and smooth change along w. The random tests use fixed
 * seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "noise/NoiseLib.h"
#include "tests/noise/LiteralNoise.h"
#include "tests/noise/NoiseBits.h"

namespace {

using noisetest::bits;
using noisetest::uniform;

TEST(SimplexNoise, MatchesTheLiteralRulesBitForBit) {
  std::mt19937 rng(1234u);
  for (const noisetest::Range& r : noisetest::kRanges) {
    for (int i = 0; i < 20000; ++i) {
      // Each declarator is completed before the next, so the coordinates are drawn in the order x,
      // y, z, w. Drawn inside one call's argument list, their order would be up to the compiler.
      const float x = uniform(rng, r.lo, r.hi), y = uniform(rng, r.lo, r.hi);
      const float z = uniform(rng, r.lo, r.hi), w = uniform(rng, r.lo, r.hi);
      // ASSERT ends the test at the first mismatch, so a broken function does not print up to
      // 20000 failures per range.
      ASSERT_EQ(bits(NoiseLib::simplexNoise1D(x)), bits(literal::simplex1(x))) << x;
      ASSERT_EQ(bits(NoiseLib::simplexNoise2D(x, y)), bits(literal::simplex2(x, y)))
          << x << ", " << y;
      ASSERT_EQ(bits(NoiseLib::simplexNoise3D(x, y, z)), bits(literal::simplex3(x, y, z)))
          << x << ", " << y << ", " << z;
      ASSERT_EQ(bits(NoiseLib::simplexNoise4D(x, y, z, w)), bits(literal::simplex4(x, y, z, w)))
          << x << ", " << y << ", " << z << ", " << w;
    }
  }
}

// Equal coordinates make the skewed offsets tie, which exercises the >= and > choices of the
// corner orderings.
TEST(SimplexNoise, MatchesTheLiteralRulesAtTies) {
  const float values[] = {-3.25f, -1.0f, -0.5f, 0.0f, 0.2f, 0.5f, 1.0f, 7.75f};
  for (float a : values)
    for (float b : values)
      for (float c : values) {
        EXPECT_EQ(bits(NoiseLib::simplexNoise2D(a, b)), bits(literal::simplex2(a, b)));
        EXPECT_EQ(bits(NoiseLib::simplexNoise3D(a, b, c)), bits(literal::simplex3(a, b, c)));
        // Repeating an argument guarantees a tie whatever the values: x with y here, then x with w
        // and y with z in the 4D calls.
        EXPECT_EQ(bits(NoiseLib::simplexNoise3D(a, a, c)), bits(literal::simplex3(a, a, c)));
        EXPECT_EQ(bits(NoiseLib::simplexNoise4D(a, b, c, a)), bits(literal::simplex4(a, b, c, a)));
        EXPECT_EQ(bits(NoiseLib::simplexNoise4D(a, b, b, c)), bits(literal::simplex4(a, b, b, c)));
      }
}

TEST(SimplexNoise, HandComputedValue1D) {
  // At 0.5: the ends hash to P[0] = 151 (gradient +8) and P[1] = 160 (gradient +1); with
  // (1 - 0.25)^4 = 0.31640625 the sum is 0.31640625 * (8 * 0.5 - 0.5) = 1.107421875, and
  // 1.107421875 * 32/81 = 0.4375.
  EXPECT_NEAR(NoiseLib::simplexNoise1D(0.5f), 0.4375f, 1e-6f);
}

TEST(SimplexNoise, OneDimensionalIsZeroAtWholeNumbers) {
  const float whole[] = {0.0f, 1.0f, 2.0f, 255.0f, 256.0f, -1.0f, -2.0f, -256.0f, -1000.0f};
  // At a whole number the near end has offset 0, so its gradient term is 0, and the other end lies
  // at distance 1, where (1 - 1)^4 is 0.
  for (float x : whole) EXPECT_EQ(NoiseLib::simplexNoise1D(x), 0.0f) << x;
}

// Every axis is crossed at 0 and at a negative whole number, from both sides.
TEST(SimplexNoise, JoinsContinuouslyAcrossZeroAndNegativeWholeNumbers) {
  // A power of two, so c - eps and c + eps are exact floats at these crossings; the bound becomes
  // 32 / 4096 = 0.0078125.
  const float eps = 1.0f / 4096.0f;
  const float bound = 32.0f * eps;  // the steepest slopes of the scaled forms stay below 32
  const float crossings[] = {0.0f, -1.0f, -3.0f};
  const float o = 0.37f;
  auto expectJoins = [&](auto f, float c) {
    EXPECT_LT(std::fabs(f(c) - f(c - eps)), bound) << c;
    EXPECT_LT(std::fabs(f(c) - f(c + eps)), bound) << c;
  };
  for (float c : crossings) {
    expectJoins([&](float v) { return NoiseLib::simplexNoise1D(v); }, c);
    expectJoins([&](float v) { return NoiseLib::simplexNoise2D(v, o); }, c);
    expectJoins([&](float v) { return NoiseLib::simplexNoise2D(o, v); }, c);
    expectJoins([&](float v) { return NoiseLib::simplexNoise3D(v, o, -o); }, c);
    expectJoins([&](float v) { return NoiseLib::simplexNoise3D(o, v, -o); }, c);
    expectJoins([&](float v) { return NoiseLib::simplexNoise3D(o, -o, v); }, c);
    expectJoins([&](float v) { return NoiseLib::simplexNoise4D(v, o, -o, 2 * o); }, c);
    expectJoins([&](float v) { return NoiseLib::simplexNoise4D(o, v, -o, 2 * o); }, c);
    expectJoins([&](float v) { return NoiseLib::simplexNoise4D(o, -o, v, 2 * o); }, c);
    expectJoins([&](float v) { return NoiseLib::simplexNoise4D(o, -o, 2 * o, v); }, c);
  }
}

// Negative coordinates give values of the same kind as positive ones: the same spread.
TEST(SimplexNoise, NegativeCoordinatesSpreadLikePositiveOnes) {
  std::mt19937 rng(99u);
  float positive = 0.0f, negative = 0.0f;
  for (int i = 0; i < 4000; ++i) {
    const float x = uniform(rng, 0.0f, 50.0f), y = uniform(rng, 0.0f, 50.0f);
    const float z = uniform(rng, 0.0f, 50.0f);
    // Tracks the peaks over the same points and their mirror images; the limits below reject a
    // side that goes flat or grows out of range.
    positive = std::fmax(positive, std::fabs(NoiseLib::simplexNoise3D(x, y, z)));
    negative = std::fmax(negative, std::fabs(NoiseLib::simplexNoise3D(-x, -y, -z)));
  }
  EXPECT_GT(positive, 0.5f);
  EXPECT_GT(negative, 0.5f);
  EXPECT_LT(positive, 1.2f);
  EXPECT_LT(negative, 1.2f);
}

TEST(SimplexNoise, FourDimensionalChangesSmoothlyWithW) {
  const float x = 0.3f, y = 1.7f, z = -2.2f;
  float previous = NoiseLib::simplexNoise4D(x, y, z, 0.0f);
  float travelled = 0.0f;
  for (int step = 1; step <= 400; ++step) {
    // w is computed from the step count rather than summed, so rounding does not build up between
    // 0 and 4.
    const float value = NoiseLib::simplexNoise4D(x, y, z, step / 100.0f);
    EXPECT_LT(std::fabs(value - previous), 0.3f) << step;  // 32 * step 0.01 at most
    // Absolute changes are summed so that rises and falls do not cancel; previous must still hold
    // the last step's value here.
    travelled += std::fabs(value - previous);
    previous = value;
  }
  EXPECT_GT(travelled, 0.5f);  // w really moves the value
}

}  // namespace
