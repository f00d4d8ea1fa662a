#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "noise/NoiseLib.h"
#include "tests/noise/reference/PerlinReference.h"

namespace {

// Both sides see the same float coordinates, so the difference is the rounding of the float
// evaluation alone (unit u = 2^-24). Cell fractions are exact, except for one rounding when a
// coordinate lies in (-1, 0); a corner gradient adds two roundings on values below 2; the fade
// polynomial about six relative roundings; each of the three lerp levels rounds a difference
// below 4, a product and a sum, and weights the fade error by that difference. The worst case
// sums to about 135u = 8e-6, which the tolerance covers. A wrong hash, gradient or fade is off
// by 1e-2 or more.
constexpr double kTolerance = 1e-5;
constexpr double kScale = 0.936;

// Largest difference from the reference over a set of points, and where it occurred.
class WorstDifference {
 public:
  void check(float x, float y, float z) {
    const double ours = NoiseLib::gradientNoise3D(x, y, z) / kScale;
    const double diff = std::fabs(ours - ImprovedNoiseReference::noise(x, y, z));
    if (!(diff <= worst_)) {
      worst_ = diff;
      std::ostringstream at;
      at.precision(9);
      at << "(" << x << ", " << y << ", " << z << ")";
      where_ = at.str();
    }
  }
  double value() const { return worst_; }
  const std::string& where() const { return where_; }

 private:
  double worst_ = 0.0;
  std::string where_ = "nowhere";
};

// Uniform float in [lo, hi) from the raw 32-bit draws of a fixed-seed generator, so the points
// are the same with every standard library.
float uniform(std::mt19937& rng, float lo, float hi) {
  return lo + (hi - lo) * static_cast<float>(rng() >> 8) * 0x1p-24f;
}

TEST(ImprovedNoiseReference, ReproducesThePublishedSample) {
  // The value the reference program prints for noise(3.14, 42, 7).
  EXPECT_DOUBLE_EQ(ImprovedNoiseReference::noise(3.14, 42, 7), 0.13691995878400012);
}

TEST(ImprovedNoiseReference, PermutationStartsAsPublished) {
  const int start[] = {151, 160, 137, 91, 90, 15, 131, 13};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(ImprovedNoiseReference::permutation[i], start[i]) << i;
  }
}

TEST(GradientNoise3DReference, LibraryPermutationIsTheReferenceTwice) {
  for (int i = 0; i < 512; ++i) {
    EXPECT_EQ(static_cast<int>(NoiseLib::noisePermutation[i]),
              ImprovedNoiseReference::permutation[i % 256])
        << i;
  }
}

TEST(GradientNoise3DReference, MatchesAtRandomPoints) {
  struct Range {
    float lo, hi;
  } ranges[] = {
      {0.0f, 1.0f}, {-1.0f, 0.0f}, {-10.0f, 10.0f}, {-1000.0f, 1000.0f}, {-65536.0f, 65536.0f}};
  std::mt19937 rng(20020101u);
  for (const Range& r : ranges) {
    WorstDifference worst;
    for (int i = 0; i < 20000; ++i) {
      const float x = uniform(rng, r.lo, r.hi);
      const float y = uniform(rng, r.lo, r.hi);
      const float z = uniform(rng, r.lo, r.hi);
      worst.check(x, y, z);
    }
    EXPECT_LE(worst.value(), kTolerance)
        << "in [" << r.lo << ", " << r.hi << ") at " << worst.where();
  }
}

TEST(GradientNoise3DReference, MatchesAtMixedSignsAndMagnitudes) {
  std::mt19937 rng(7u);
  WorstDifference worst;
  for (int i = 0; i < 20000; ++i) {
    const float x = uniform(rng, -0.001f, 0.001f);
    const float y = uniform(rng, -300.0f, -200.0f);
    const float z = uniform(rng, 5000.0f, 6000.0f);
    worst.check(x, y, z);
    worst.check(z, x, y);
    worst.check(y, z, x);
  }
  EXPECT_LE(worst.value(), kTolerance) << "at " << worst.where();
}

TEST(GradientNoise3DReference, MatchesNearWholeNumbers) {
  const float offsets[] = {1e-3f, 1e-5f, 1e-7f, 0.4999f};
  const float wholes[] = {-257.0f, -256.0f, -255.0f, -2.0f,  -1.0f,
                          0.0f,    1.0f,    2.0f,    255.0f, 256.0f};
  std::mt19937 rng(11u);
  WorstDifference worst;
  const auto checkAround = [&](float c) {
    const float other = uniform(rng, -50.0f, 50.0f);
    const float third = uniform(rng, -50.0f, 50.0f);
    worst.check(c, other, third);
    worst.check(other, c, third);
    worst.check(other, third, c);
    worst.check(c, c, c);
  };
  for (float n : wholes) {
    checkAround(std::nextafter(n, -1e9f));
    checkAround(std::nextafter(n, 1e9f));
    for (float d : offsets) {
      checkAround(n - d);
      checkAround(n + d);
    }
  }
  EXPECT_LE(worst.value(), kTolerance) << "at " << worst.where();
}

TEST(GradientNoise3DReference, ZeroAtWholeNumbers) {
  for (int x = -20; x <= 20; x += 3) {
    for (int y = -300; y <= 300; y += 37) {
      for (int z = -5; z <= 5; ++z) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const float fz = static_cast<float>(z);
        EXPECT_EQ(NoiseLib::gradientNoise3D(fx, fy, fz), 0.0f) << x << " " << y << " " << z;
        EXPECT_EQ(ImprovedNoiseReference::noise(x, y, z), 0.0);
      }
    }
  }
  EXPECT_EQ(NoiseLib::gradientNoise3D(-65536.0f, 1e6f, -3e6f), 0.0f);
}

}  // namespace
