#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "noise/NoiseLib.h"
#include "tests/noise/NoiseBits.h"

namespace {

using NoiseLib::NoiseSettings;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Gradient noise is 0 at whole numbers, so type "None" gives exactly 0.5 there.
const Point3 kLatticePoint{2.0f, -3.0f, 5.0f};

NoiseSettings halfValueSettings(float lo, float hi) {
  NoiseSettings s;
  s.noiseFunction = NoiseLib::Perlin3D;
  s.fractalType = NoiseLib::None;
  s.thresholdLow = lo;
  s.thresholdHigh = hi;
  return s;
}

TEST(BoundedNoise, ThresholdsOnlyWhenLowIsBelowHigh) {
  struct Case {
    float lo, hi, expected;
  } cases[] = {
      {0.0f, 1.0f, 0.5f},     // identity ramp
      {0.4f, 0.6f, 0.5f},     // midpoint of the ramp
      {0.45f, 0.65f, 0.25f},  // a quarter up the ramp
      {0.5f, 0.7f, 0.0f},     // at low
      {0.2f, 0.5f, 1.0f},     // at high
      {0.5f, 0.5f, 0.5f},     // equal thresholds: no remapping
      {0.6f, 0.4f, 0.5f},     // low above high: no remapping
      {0.9f, 0.1f, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(NoiseLib::boundedNoise(kLatticePoint, halfValueSettings(c.lo, c.hi)), c.expected,
                1e-6f)
        << c.lo << ".." << c.hi;
  }
}

TEST(BoundedNoise, ClampsToZeroOne) {
  NoiseSettings ridges = halfValueSettings(0.0f, 0.0f);  // no threshold
  ridges.fractalType = NoiseLib::RidgedMultiFractal;
  ridges.levels = 1.0f;
  ridges.fractalOffset = 3.0f;  // (3 - |noise|)^2 >= 4
  EXPECT_EQ(NoiseLib::boundedNoise({0.3f, 0.2f, 0.1f}, ridges), 1.0f);

  NoiseSettings cells = halfValueSettings(0.0f, 0.0f);
  cells.noiseFunction = NoiseLib::Worley;
  cells.wF1 = -5.0f;  // basis far below -1
  EXPECT_EQ(NoiseLib::boundedNoise({0.3f, 0.2f, 0.1f}, cells), 0.0f);
}

// A ramp over -inf..inf gives inf / inf, not a number; the clamp turns that into 0.
TEST(BoundedNoise, NotANumberBecomesZero) {
  const NoiseSettings s = halfValueSettings(-kInf, kInf);
  EXPECT_EQ(NoiseLib::boundedNoise(kLatticePoint, s), 0.0f);
  EXPECT_EQ(NoiseLib::boundedNoiseFiltered(kLatticePoint, {0.1f, 0, 0}, {0, 0.1f, 0}, s), 0.0f);
}

// Width is the longer derivative: 3 (or more) fades the basis noise out entirely, leaving 0.5.
TEST(BoundedNoiseFiltered, TakesTheLongerScreenDerivativeAsWidth) {
  const NoiseSettings s = halfValueSettings(0.0f, 1.0f);
  const Point3 p{0.3f, -1.6f, 2.45f};
  const float plain = NoiseLib::boundedNoise(p, s);
  ASSERT_GT(std::fabs(plain - 0.5f), 0.01f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Point3 dPdx, dPdy;
    float expected;
  } cases[] = {
      {{0.01f, 0, 0}, {0, 0.02f, 0}, plain}, {{0, 0, 3.0f}, {0.1f, 0, 0}, 0.5f},
      {{0.1f, 0, 0}, {0, 3.0f, 0}, 0.5f},    {{1.8f, 2.4f, 0}, {0, 0, 0}, 0.5f},  // length 3
      {{nan, 0, 0}, {0, 3.0f, 0}, 0.5f},  // the derivative that is a number decides
      {{0, 3.0f, 0}, {nan, 0, 0}, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(NoiseLib::boundedNoiseFiltered(p, c.dPdx, c.dPdy, s), c.expected);
  }
}

// Every function and layering with settings drawn over their ranges stays within 0..1.
TEST(BoundedNoise, StaysWithinZeroOneForEverySetting) {
  std::mt19937 rng(2024u);
  auto draw = [&](float lo, float hi) { return noisetest::uniform(rng, lo, hi); };
  for (int function = 0; function <= 6; ++function) {
    for (int type = 0; type <= 7; ++type) {
      for (int i = 0; i < 60; ++i) {
        NoiseSettings s;
        s.noiseFunction = function;
        s.fractalType = type;
        s.worleyDistance = static_cast<int>(rng() % 6);
        s.phase = draw(-10, 10);
        s.worleySpread = draw(0.1f, 5);
        s.wF1 = draw(-2, 2);
        s.wF2 = draw(-2, 2);
        s.wF3 = draw(-2, 2);
        s.wF4 = draw(-2, 2);
        s.levels = draw(0, 8);
        s.fractalH = draw(0, 2);
        s.fractalLacunarity = draw(0, 4);
        s.fractalOffset = draw(0, 3);
        s.fractalGain = draw(0, 8);
        s.thresholdLow = draw(-0.5f, 1.0f);
        s.thresholdHigh = draw(0.0f, 1.5f);
        const Point3 p{draw(-50, 50), draw(-50, 50), draw(-50, 50)};
        const float v = NoiseLib::boundedNoise(p, s);
        const float f =
            NoiseLib::boundedNoiseFiltered(p, {draw(0, 2), 0, 0}, {0, draw(0, 2), 0}, s);
        EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << function << "/" << type << ": " << v;
        EXPECT_TRUE(f >= 0.0f && f <= 1.0f) << function << "/" << type << ": " << f;
      }
    }
  }
}

}  // namespace
