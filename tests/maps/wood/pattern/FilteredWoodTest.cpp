#include <gtest/gtest.h>

#include <cmath>

#include "maps/wood/pattern/WoodPattern.h"
#include "noise/NoiseLib.h"
#include "tests/maps/wood/pattern/QuietWood.h"

namespace {

using woodmap::WoodParams;
using woodmap::woodPattern;
using woodmap::woodPatternFiltered;

const Point3 kPoints[] = {{1.3f, -2.7f, 4.1f},  {-0.2f, 0.9f, -12.5f}, {25.0f, 3.0f, 0.75f},
                          {6.6f, 6.6f, 100.0f}, {0.01f, -0.02f, 0.0f}, {-31.0f, 17.5f, -3.3f}};

// At width 0 the band-limited noise functions equal the plain ones, and one sample sits on
// the centre: for radial and linear wood both forms agree exactly.
TEST(FilteredWood, OneSampleWithoutFootprintEqualsThePlainForm) {
  for (int type : {woodmap::kRadialWood, woodmap::kLinearWood}) {
    WoodParams w = defaultWood(type);
    w.samples = 1;
    for (const Point3& start : kPoints) {
      Point3 p = start, q;
      const float plain = woodPattern(p, q, w);
      Point3 pf = start, qf;
      const float filtered = woodPatternFiltered(pf, Point3(), Point3(), qf, w);
      EXPECT_EQ(filtered, plain) << type;
      EXPECT_EQ(pf, p);
      EXPECT_EQ(qf, q);
    }
  }
}

// Perlin and simplex wood: the plain form takes the angular noise at the point scaled by
// 0.05, the filtered form at the unscaled centre; the radius is the same in both.
TEST(FilteredWood, NoiseWoodsTakeTheAngularNoiseAtTheUnscaledCentre) {
  struct Case {
    int type;
    float (*noise)(float, float, float, float);
    float seedOffset;
  } cases[] = {{woodmap::kPerlinWood, NoiseLib::gradientNoise4D, -7.1f},
               {woodmap::kSimplexWood, NoiseLib::simplexNoise4D, 3.15f}};
  for (const Case& c : cases) {
    WoodParams w = quietWood(c.type);
    w.angleStr = 2.0f;
    w.angleFreq = 0.9f;
    w.angleRad = 3.0f;
    const float s = w.randomSeed;
    int differing = 0;
    for (const Point3& start : kPoints) {
      const Point3 scaled = start * 0.05f;
      const float t = (c.noise(scaled.x, scaled.y, scaled.z, s + c.seedOffset) + 1.0f) * 30.0f;
      const float bScaled = NoiseLib::gradientNoise4D(0.9f * scaled.x, 0.9f * scaled.y,
                                                      0.9f * scaled.z * 0.5f, s + 10.6f);
      const float bCentre = NoiseLib::gradientNoise4D(0.9f * start.x, 0.9f * start.y,
                                                      0.9f * start.z * 0.5f, s + 10.6f);
      Point3 p = start, q;
      const float plain = woodPattern(p, q, w);
      Point3 pf = start, qf;
      const float filtered = woodPatternFiltered(pf, Point3(), Point3(), qf, w);
      EXPECT_EQ(plain, woodmap::ringValue(t, bScaled, w));
      EXPECT_EQ(filtered, woodmap::ringValue(t, bCentre, w));
      EXPECT_EQ(pf, start);  // the filtered form leaves the centre unscaled
      if (plain != filtered) ++differing;
    }
    EXPECT_GT(differing, 0) << c.type;
  }
}

// Linear wood without noise: samples at x = corner + dPdx * (i + 0.5) / n, values
// (3 - 2v) v^2 of the linear profile v, averaged.
TEST(FilteredWood, AveragesTheSamplesOverTheFootprint) {
  struct Case {
    int samples;
    Point3 p, dPdx, dPdy;
    float expected;
  } cases[] = {
      // one sample, at the centre of the footprint
      {1, {0.25f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.7f, 0.0f}, 0.5f},
      // x = 0.375, 0.625: profile 0.75 twice
      {2, {0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 0.84375f},
      // x = 0.125 .. 0.875: profile 0.25, 0.75, 0.75, 0.25
      {4, {0.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.5f},
      // the same along dPdy
      {4, {0.5f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.5f},
      // x = -0.875, -0.625, 0.625, 0.875: profile 0.25, 0.75, 0.75, 0.25
      {2, {0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, 0.5f},
  };
  for (const Case& c : cases) {
    WoodParams w = quietWood(woodmap::kLinearWood);
    w.samples = c.samples;
    Point3 p = c.p, q;
    EXPECT_NEAR(woodPatternFiltered(p, c.dPdx, c.dPdy, q, w), c.expected, 1e-6f) << c.samples;
  }
}

// Radial wood with every noise on, three samples a side and a footprint whose longer side w is
// dPdy's: the radial noise is filtered with width radialFreq x w, the wobble with trunkFreq x w
// and the angular noise, once at the wobbled centre, with angleFreq x w; the ring values are
// taken at p - dPdx / 2 - dPdy / 2 + dPdx (i + 0.5) / 3 + dPdy (j + 0.5) / 3. The frequencies
// put each width where the filter fades its noise only partly.
TEST(FilteredWood, FiltersEachNoiseByItsWidthAndSamplesTheFootprint) {
  using NoiseLib::gradientNoise4DFiltered;
  using NoiseLib::simplexNoise2DFiltered;
  using NoiseLib::simplexNoise4DFiltered;
  WoodParams w = defaultWood(woodmap::kRadialWood);
  w.samples = 3;
  w.radialStr = 0.8f;
  w.radialFreq = 1.2f;
  w.trunkFreq = 0.95f;
  w.angleStr = 1.5f;
  w.angleFreq = 1.1f;
  const Point3 dPdx(1.2f, 0.5f, 0.3f), dPdy(-0.4f, 1.6f, 0.2f);
  const float width = dPdy.Length();
  ASSERT_GT(width, dPdx.Length());
  const float s = w.randomSeed;
  for (const Point3& start : kPoints) {
    SCOPED_TRACE(start.x);
    Point3 c = start;
    c.x +=
        simplexNoise4DFiltered(1.2f * c.x, 1.2f * c.y, c.z * w.radialZ, s - 1.125f, 1.2f * width) *
        0.8f;
    c.y +=
        simplexNoise4DFiltered(1.2f * c.x, 1.2f * c.y, c.z * w.radialZ, s + 1.125f, 1.2f * width) *
        0.8f;
    const Point3 beforeWobble = c;
    const float a = simplexNoise2DFiltered(c.z * 0.95f, s + 3.0f, 0.95f * width) * 3.1415927f;
    const float g = simplexNoise2DFiltered(c.z * 0.95f, s - 5.5f, 0.95f * width);
    c.x += std::cos(a) * g * w.trunkStr;
    c.y += std::sin(a) * g * w.trunkStr;
    const float b =
        gradientNoise4DFiltered(1.1f * c.x, 1.1f * c.y, 1.1f * c.z * 0.5f, s + 10.6f, 1.1f * width);
    ASSERT_NE(b, NoiseLib::gradientNoise4D(1.1f * c.x, 1.1f * c.y, 1.1f * c.z * 0.5f, s + 10.6f));
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        const Point3 sample =
            c - 0.5f * dPdx - 0.5f * dPdy + dPdx * (i + 0.5f) / 3.0f + dPdy * (j + 0.5f) / 3.0f;
        sum += woodmap::ringValue(std::sqrt(sample.x * sample.x + sample.y * sample.y), b, w);
      }
    }
    Point3 p = start, q;
    EXPECT_NEAR(woodPatternFiltered(p, dPdx, dPdy, q, w), sum / 9.0f, 2e-6f);
    EXPECT_EQ(p, c);
    EXPECT_EQ(q, beforeWobble * 0.5f + c * 0.5f);
  }
}

// The sample count drives a loop of n^2 ring evaluations per shading sample: counts below one
// take one sample, and counts beyond the largest useful one take that many.
TEST(FilteredWood, SampleCountsAreBounded) {
  const Point3 dPdx(0.9f, 0.1f, 0.0f), dPdy(-0.2f, 1.1f, 0.3f);
  auto filtered = [&](int samples) {
    WoodParams w = defaultWood(woodmap::kRadialWood);
    w.samples = samples;
    Point3 p(4.2f, -1.3f, 2.0f), q;
    return woodPatternFiltered(p, dPdx, dPdy, q, w);
  };
  EXPECT_EQ(filtered(0), filtered(1));
  EXPECT_EQ(filtered(-5), filtered(1));
  EXPECT_EQ(filtered(1000000), filtered(woodmap::kMaxWoodSamples));
  EXPECT_NE(filtered(2), filtered(1));
}

}  // namespace
