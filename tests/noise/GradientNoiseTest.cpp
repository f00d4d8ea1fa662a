#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "noise/NoiseLib.h"
#include "tests/noise/LiteralNoise.h"
#include "tests/noise/NoiseBits.h"

namespace {

using noisetest::bits;
using noisetest::uniform;

// The table-driven gradient selection must reproduce the branchy rules bit for bit.
TEST(GradientNoise, TableDrivenPathGivesTheBitsOfTheLiteralRules) {
  std::mt19937 rng(4242u);
  for (const noisetest::Range& r : noisetest::kRanges) {
    for (int i = 0; i < 20000; ++i) {
      const float x = uniform(rng, r.lo, r.hi), y = uniform(rng, r.lo, r.hi);
      const float z = uniform(rng, r.lo, r.hi), w = uniform(rng, r.lo, r.hi);
      ASSERT_EQ(bits(NoiseLib::gradientNoise2D(x, y)), bits(literal::gradient2(x, y)))
          << x << ", " << y;
      ASSERT_EQ(bits(NoiseLib::gradientNoise3D(x, y, z)), bits(literal::gradient3(x, y, z)))
          << x << ", " << y << ", " << z;
      ASSERT_EQ(bits(NoiseLib::gradientNoise4D(x, y, z, w)), bits(literal::gradient4(x, y, z, w)))
          << x << ", " << y << ", " << z << ", " << w;
    }
  }
}

// Lattice points, half steps and negative zero, where fractions are 0, 1 or exact halves.
TEST(GradientNoise, TableDrivenPathMatchesOnLatticeAlignedPoints) {
  const float values[] = {-0.0f, 0.0f, -256.0f, -1.0f, -0.5f, 0.5f, 1.0f, 255.5f, 256.0f};
  for (float x : values)
    for (float y : values)
      for (float z : values) {
        EXPECT_EQ(bits(NoiseLib::gradientNoise2D(x, y)), bits(literal::gradient2(x, y)));
        EXPECT_EQ(bits(NoiseLib::gradientNoise3D(x, y, z)), bits(literal::gradient3(x, y, z)));
        EXPECT_EQ(bits(NoiseLib::gradientNoise4D(x, y, z, x)),
                  bits(literal::gradient4(x, y, z, x)));
      }
}

TEST(GradientNoise, HandComputedValue2D) {
  // At (0.5, 0.25): corner hashes P[P[0]] = 17, P[P[1]] = 119, P[P[0] + 1] = 182,
  // P[P[1] + 1] = 248 select gradients 0, 0.75, -1.75 and -2.0; the fades are 0.5 and
  // 0.103515625, so the lattice value is 0.14208984375, times 0.507.
  EXPECT_NEAR(NoiseLib::gradientNoise2D(0.5f, 0.25f), 0.14208984375 * 0.507, 1e-7);
}

TEST(GradientNoise, IsZeroAtWholeNumbers) {
  const float points[][4] = {{0, 0, 0, 0},
                             {1, 2, 3, 4},
                             {-1, -2, -3, -4},
                             {255, -256, 7, -9},
                             {-1000, 999, 12, 0},
                             {16777216, -16777216, 5, -5},
                             {2147483520.0f, -2147483520.0f, 1, -1}};
  for (const auto& p : points) {
    EXPECT_EQ(NoiseLib::gradientNoise2D(p[0], p[1]), 0.0f) << p[0] << ", " << p[1];
    EXPECT_EQ(NoiseLib::gradientNoise3D(p[0], p[1], p[2]), 0.0f) << p[0] << ", " << p[2];
    EXPECT_EQ(NoiseLib::gradientNoise4D(p[0], p[1], p[2], p[3]), 0.0f) << p[0] << ", " << p[3];
  }
}

// A negative whole number sits in the cell below with fraction 1; the value there must meet
// the values on both sides of it.
TEST(GradientNoise, JoinsContinuouslyAcrossNegativeWholeNumbers) {
  const float eps = 1.0f / 4096.0f;
  const float bound = 8.0f * eps;  // slopes stay well below 8
  const float whole[] = {-1.0f, -2.0f, -256.0f, -257.0f};
  const float other[] = {0.3f, -0.7f, 5.45f};
  auto expectJoins = [&](auto f, float c) {
    EXPECT_LT(std::fabs(f(c) - f(c - eps)), bound) << c;
    EXPECT_LT(std::fabs(f(c) - f(c + eps)), bound) << c;
  };
  for (float c : whole) {
    for (float o : other) {
      expectJoins([&](float v) { return NoiseLib::gradientNoise2D(v, o); }, c);
      expectJoins([&](float v) { return NoiseLib::gradientNoise2D(o, v); }, c);
      expectJoins([&](float v) { return NoiseLib::gradientNoise3D(v, o, o); }, c);
      expectJoins([&](float v) { return NoiseLib::gradientNoise3D(o, o, v); }, c);
      expectJoins([&](float v) { return NoiseLib::gradientNoise4D(o, v, o, o); }, c);
      expectJoins([&](float v) { return NoiseLib::gradientNoise4D(o, o, o, v); }, c);
    }
  }
}

// Every lattice index is taken modulo 256, so the noise repeats with period 256 on each axis.
// The sample points are multiples of 1/1024, so shifting them by 256 or 512 is exact.
TEST(GradientNoise, RepeatsEvery256Cells) {
  std::mt19937 rng(11u);
  auto draw = [&] { return static_cast<float>(rng() % 4096) / 1024.0f; };
  for (int i = 0; i < 500; ++i) {
    const float x = draw(), y = draw(), z = draw(), w = draw();
    EXPECT_EQ(NoiseLib::gradientNoise3D(x, y, z), NoiseLib::gradientNoise3D(x - 256.0f, y, z));
    EXPECT_EQ(NoiseLib::gradientNoise2D(x, y), NoiseLib::gradientNoise2D(x, y + 512.0f));
    EXPECT_EQ(NoiseLib::gradientNoise4D(x, y, z, w),
              NoiseLib::gradientNoise4D(x, y, z, w + 256.0f));
  }
}

}  // namespace
