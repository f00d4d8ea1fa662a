#include <gtest/gtest.h>

#include <cmath>

#include "maps/wood/pattern/WoodGrain.h"
#include "noise/NoiseLib.h"

namespace {

using woodmap::grainNoise;
using woodmap::woodGrain;

const Point3 kPoints[] = {{0.3f, 0.7f, 0.1f}, {-4.2f, 2.25f, 9.5f}, {13.1f, -0.4f, -6.6f}};

// Octave k of four samples the gradient noise at q * 2^k with weight 2^(-k/2).
TEST(WoodGrainNoise, SumsFourOctavesOfGradientNoise) {
  const float weights[] = {1.0f, 0.70710678f, 0.5f, 0.35355339f};
  for (const Point3& q : kPoints) {
    float sum = 0.0f;
    for (int k = 0; k < 4; ++k) {
      const float scale = static_cast<float>(1 << k);
      sum += NoiseLib::gradientNoise3D(q.x * scale, q.y * scale, q.z * scale) * weights[k];
    }
    EXPECT_NEAR(grainNoise(q), (sum + 1.0f) * 0.5f, 1e-6f);
  }
}

// The grain point is scaled by the frequency and stretched twenty times along z; with amount
// a, the grain shows where (grainNoise + 1) / 2 exceeds 1 - a.
TEST(WoodGrainNoise, GrainShowsWhereTheNoiseExceedsOneMinusTheAmount) {
  const float amount = 0.2f, frequency = 5.0f;
  int shown = 0, hidden = 0;
  for (int i = 0; i < 200; ++i) {
    const Point3 start(0.37f * static_cast<float>(i), 0.11f * static_cast<float>(i), 0.5f);
    const Point3 scaled(start.x * frequency, start.y * frequency, frequency * start.z * 0.05f);
    const float level = (grainNoise(scaled) + 1.0f) * 0.5f;
    Point3 q = start;
    const float grain = woodGrain(q, amount, frequency);
    EXPECT_EQ(q, scaled);
    EXPECT_NEAR(grain, NoiseLib::smoothRamp(level, 0.8f, 1.0f), 1e-6f);
    EXPECT_GE(grain, 0.0f);
    EXPECT_LE(grain, 1.0f);
    if (level > 0.8f) {
      EXPECT_GT(grain, 0.0f);
      ++shown;
    } else {
      EXPECT_EQ(grain, 0.0f);
      ++hidden;
    }
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(hidden, 0);
}

}  // namespace
