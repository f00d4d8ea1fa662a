#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "sdk/CurveControl.h"
#include "shading/CurveBlock.h"
#include "shading/XYZBlock.h"
#include "tests/maps/wood/WoodFixture.h"
#include "tests/support/FixedSubMap.h"

namespace {

using namespace woodtest;

class WoodColorTest : public WoodFixture {
 protected:
  AColor ColorAt(const Point3& p) { return map->EvalColor(At(p)); }
};

// A new map: colour 1 where the rings are 0 (their starts and ends), colour 2 toward their
// peaks (each ring's peak brightness varies with the gain variation 0.75), and the grain colour 3
// mixed in where (grainNoise + 1) / 2 of the grain point exceeds 1 - 0.2.
TEST_F(WoodColorTest, NewMapRendersTheDefaultRings) {
  Update();
  int ringEnds = 0, peaks = 0, grained = 0;
  for (const Point3& P : SamplePoints()) {
    const Expected e = NewMapColor(P);
    const AColor c = ColorAt(P);
    ExpectColorNear(c, e.color);
    EXPECT_NEAR(map->EvalMono(At(P)), (c.r + c.g + c.b) * 0.33333334f, 1e-6f);

    Point3 p = P * (1.0f / kNewSize), q;
    woodPattern(p, q, NewMapParams());
    const Point3 grainPoint(q.x * 5.0f, q.y * 5.0f, 5.0f * q.z * 0.05f);
    const bool grainShows = (grainNoise(grainPoint) + 1.0f) * 0.5f > 0.8f;
    EXPECT_EQ(e.grain > 0.0f, grainShows);
    if (grainShows) ++grained;
    if (e.rings == 0.0f && !grainShows) {
      EXPECT_EQ(c, kColor1);
      ++ringEnds;
    }
    if (e.rings > 0.6f && !grainShows) {
      // Nearer colour 2 than colour 1 in every channel that differs.
      EXPECT_LT(std::fabs(c.r - kColor2.r), std::fabs(c.r - kColor1.r));
      EXPECT_LT(std::fabs(c.g - kColor2.g), std::fabs(c.g - kColor1.g));
      EXPECT_LT(std::fabs(c.b - kColor2.b), std::fabs(c.b - kColor1.b));
      ++peaks;
    }
  }
  EXPECT_GT(ringEnds, 0);
  EXPECT_GT(peaks, 0);
  EXPECT_GT(grained, 0);
}

// With gain variation 0 a ring's peak reaches colour 2.
TEST_F(WoodColorTest, RingPeaksReachColourTwo) {
  Set(p_gainVariation, 0.0f);
  Set(p_grainStr, 0.0f);
  Update();
  WoodParams w = NewMapParams();
  w.gainVariation = 0.0f;
  int peaks = 0;
  for (const Point3& P : SamplePoints(2000)) {
    const Expected e =
        ExpectedColor(P, w, kNewSize, 0.0f, kNewGrainFrequency, false, kColor1, kColor2, kColor3);
    if (e.rings < 0.999f) continue;
    ExpectColorNear(ColorAt(P), kColor2, 2e-3f);
    ++peaks;
  }
  EXPECT_GT(peaks, 0);
}

// The grain lock paints the grain with colour 2, or with map 2 where it is assigned and on.
TEST_F(WoodColorTest, GrainLockPaintsTheGrainWithColourTwo) {
  Set(p_grainLock, true);
  Update();
  int grained = 0;
  for (const Point3& P : SamplePoints()) {
    const Expected e = ExpectedColor(P, NewMapParams(), kNewSize, kNewGrainAmount,
                                     kNewGrainFrequency, true, kColor1, kColor2, kColor2);
    ExpectColorNear(ColorAt(P), e.color);
    if (e.grain > 0.0f) ++grained;
  }
  EXPECT_GT(grained, 0);

  const AColor map2(0.9f, 0.1f, 0.5f, 1.0f);
  map->SetSubTexmap(kSlotMap2, new FixedSubMap(0.5f, map2));
  map->SetSubTexmap(kSlotMap3, new FixedSubMap(0.5f, AColor(0.0f, 1.0f, 0.0f, 1.0f)));
  Update();
  for (const Point3& P : SamplePoints()) {
    const Expected e = ExpectedColor(P, NewMapParams(), kNewSize, kNewGrainAmount,
                                     kNewGrainFrequency, true, kColor1, map2, map2);
    ExpectColorNear(ColorAt(P), e.color);
  }
}

// The grain is on while the entered amount exceeds 0.001, whatever "bmap15" makes of it.
TEST_F(WoodColorTest, GrainAmountOfAThousandthOrLessSwitchesTheGrainOff) {
  struct Case {
    float grainStr;
    float bmap15;  // mono value of the grain amount map
    bool grainOn;
  } cases[] = {
      {0.001f, 1000.0f, false}, {0.0f, 1000.0f, false}, {0.001f, 0.2f / 0.001f, false},
      {0.0011f, 500.0f, true},  {0.2f, 1.0f, true},     {0.2f, 2.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grainStr);
    Set(p_grainStr, c.grainStr);
    map->SetSubTexmap(kSlotFirstParamMap + kGrainAmountMap, new FixedSubMap(c.bmap15));
    Update();
    int grained = 0;
    for (const Point3& P : SamplePoints()) {
      const Expected e = ExpectedColor(P, NewMapParams(), kNewSize, c.grainStr * c.bmap15,
                                       kNewGrainFrequency, c.grainOn, kColor1, kColor2, kColor3);
      ExpectColorNear(ColorAt(P), e.color);
      if (e.grain > 0.0f) ++grained;
    }
    EXPECT_EQ(grained > 0, c.grainOn);
  }
}

// The filtered form gets the point divided by the size and the derivatives divided by half
// the size; one sample sits at the centre of the footprint.
TEST_F(WoodColorTest, FilteredFormTakesTheDerivativesScaledByTwoOverTheSize) {
  struct Case {
    float size;
    int samples;
  } cases[] = {{3.0f, 4}, {7.5f, 2}, {1.25f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    Set(p_size, c.size);
    Set(p_samples, c.samples);
    Set(p_grainStr, 0.0f);
    Update();
    sc.filterMaps = true;
    WoodParams w = NewMapParams();
    w.samples = c.samples;
    int footprintMatters = 0;
    int i = 0;
    for (const Point3& P : SamplePoints(100)) {
      const float spread = 0.3f * static_cast<float>(i++ % 5);
      const Point3 dx(spread, 0.1f * spread, 0.0f), dy(0.0f, spread, 0.2f * spread);
      sc.SetDP(dx, dy);
      const float k = 1.0f / c.size;
      const float h = 1.0f / (c.size * 0.5f);
      Point3 p = P * k, q;
      const float rings = woodPatternFiltered(p, dx * h, dy * h, q, w);
      ExpectColorNear(ColorAt(P), Mix(kColor1, kColor2, rings));
      Point3 p1 = P * k, q1;
      if (woodPatternFiltered(p1, dx * k, dy * k, q1, w) != rings) ++footprintMatters;
    }
    if (c.samples > 1) {
      EXPECT_GT(footprintMatters, 0);
    }
  }
}

TEST_F(WoodColorTest, ColourMapAssignedButOffShowsTheColour) {
  map->SetSubTexmap(kSlotMap1, new FixedSubMap(0.9f, AColor(0.0f, 0.0f, 1.0f, 1.0f)));
  Set(p_map1Enabled, false);
  Update();
  for (const Point3& P : SamplePoints(60)) ExpectColorNear(ColorAt(P), NewMapColor(P).color);

  Set(p_map1Enabled, true);
  Update();
  const AColor blue(0.0f, 0.0f, 1.0f, 1.0f);
  for (const Point3& P : SamplePoints(60)) {
    const Expected e = ExpectedColor(P, NewMapParams(), kNewSize, kNewGrainAmount,
                                     kNewGrainFrequency, true, blue, kColor2, kColor3);
    ExpectColorNear(ColorAt(P), e.color);
  }
}

TEST_F(WoodColorTest, WoodTypesAndSettingsReachThePattern) {
  Set(p_woodType, kLinearWood);
  Set(p_skew, 0.4f);
  Set(p_randomSeed, 3.0f);
  Set(p_trunkStr, 2.0f);
  Set(p_radialFreq, 0.3f);
  Set(p_angleRad, 2.0f);
  Set(p_size, 5.0f);
  Update();
  WoodParams w = NewMapParams();
  w.woodType = kLinearWood;
  w.skew = 0.4f;
  w.randomSeed = 3.0f;
  w.trunkStr = 2.0f;
  w.radialFreq = 0.3f;
  w.angleRad = 2.0f;
  for (const Point3& P : SamplePoints(100)) {
    const Expected e = ExpectedColor(P, w, 5.0f, kNewGrainAmount, kNewGrainFrequency, true, kColor1,
                                     kColor2, kColor3);
    ExpectColorNear(ColorAt(P), e.color);
  }
}

// Entered high below low, the thresholds keep their values but the rings use them in order.
TEST_F(WoodColorTest, ThresholdsEnteredHighBelowLowAreUsedInOrder) {
  Set(p_treshLow, 0.9f);
  Set(p_treshHigh, 0.4f);
  Update();
  EXPECT_FLOAT_EQ(Main()->GetFloat(p_treshLow, 0), 0.9f);
  EXPECT_FLOAT_EQ(Main()->GetFloat(p_treshHigh, 0), 0.4f);
  WoodParams w = NewMapParams();
  w.treshLow = 0.4f;
  w.treshHigh = 0.9f;
  for (const Point3& P : SamplePoints(100)) {
    const Expected e = ExpectedColor(P, w, kNewSize, kNewGrainAmount, kNewGrainFrequency, true,
                                     kColor1, kColor2, kColor3);
    ExpectColorNear(ColorAt(P), e.color);
  }
}

// The curve reshapes the ring value before the colours mix; a curve above 1 extrapolates.
TEST_F(WoodColorTest, CurveReshapesTheRingValue) {
  ICurve* curve = map->CurveControl()->GetControlCurve(0);
  ASSERT_NE(curve, nullptr);
  CurvePoint end = curve->GetPoint(0, 1);
  end.p.y = 2.0f;
  curve->SetPoint(0, 1, &end);
  ASSERT_FLOAT_EQ(curve->GetValue(0, 1.0f), 2.0f);
  Curve()->SetValue(curve_enable, 0, true);
  Update();
  int aboveOne = 0;
  for (const Point3& P : SamplePoints(100)) {
    const Expected e = NewMapColor(P);
    const float curved = curve->GetValue(0, e.rings);
    const AColor expected = Mix(kColor1, kColor2, curved) * (1.0f - e.grain) + kColor3 * e.grain;
    ExpectColorNear(ColorAt(P), expected, 1e-5f);
    if (curved > 1.0f) ++aboveOne;
  }
  EXPECT_GT(aboveOne, 0);
}

// A point that a "None" tile mode rejects is shaded where the mapping left it, as "Continue"
// leaves every point. The mapping gives no bump basis for it, so its rings have no slope.
TEST_F(WoodColorTest, PointsRejectedByTheTileModeAreShadedAsTheyAre) {
  Coords()->SetValue(xyz_map, 0, 0);  // "Explicit Map Channel 2D"
  Coords()->SetValue(xyz_chan, 0, 1);
  sc.SetBumpBasis(1, Point3(1.0f, 0.0f, 0.0f), Point3(0.0f, 1.0f, 0.0f));
  const Point3 uvws[] = {{1.5f, 0.3f, 0.0f}, {-0.25f, 2.0f, 0.0f}, {3.75f, -1.5f, 0.0f}};
  std::vector<AColor> colors;
  for (int mode : {0, 4}) {  // "Continue", "None"
    Coords()->SetValue(xyz_tile_x, 0, mode);
    Coords()->SetValue(xyz_tile_y, 0, mode);
    Update();
    for (size_t i = 0; i < std::size(uvws); ++i) {
      sc.SetUVW(1, uvws[i]);
      Point3 p;
      EXPECT_EQ(std::as_const(*map).Mapping().GetPoint(sc, p), mode == 0);
      const AColor c = map->EvalColor(sc);
      const Point3 n = map->EvalNormalPerturb(sc);
      EXPECT_EQ(c.a, 1.0f);
      if (mode == 0) {
        EXPECT_NE(n, Point3(0.0f, 0.0f, 0.0f));
        colors.push_back(c);
      } else {
        EXPECT_EQ(c, colors[i]);
        EXPECT_EQ(n, Point3(0.0f, 0.0f, 0.0f));
      }
    }
  }
}

TEST_F(WoodColorTest, MapsOffGiveTransparentBlack) {
  Update();
  sc.doMaps = false;
  EXPECT_EQ(ColorAt(Point3(1.0f, 2.0f, 3.0f)), AColor(0.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(map->EvalNormalPerturb(sc), Point3(0.0f, 0.0f, 0.0f));
}

// A size map that answers 0 divides the point by zero: the colour stays a mix of the colours.
TEST_F(WoodColorTest, ZeroSizeFromTheSizeMapGivesFiniteColours) {
  map->SetSubTexmap(kSlotFirstParamMap + kSizeMap, new FixedSubMap(0.0f));
  for (int type = 0; type < 4; ++type) {
    Set(p_woodType, type);
    Update();
    for (bool filtered : {false, true}) {
      sc.filterMaps = filtered;
      sc.SetDP(Point3(0.1f, 0.0f, 0.0f), Point3(0.0f, 0.1f, 0.0f));
      for (const Point3& P : {Point3(1.0f, 2.0f, 3.0f), Point3(0.0f, 0.0f, 0.0f)}) {
        const AColor c = ColorAt(P);
        for (float v : {c.r, c.g, c.b}) {
          EXPECT_TRUE(std::isfinite(v));
          EXPECT_GE(v, 0.0f);
          EXPECT_LE(v, 1.0f);
        }
        EXPECT_TRUE(std::isfinite(map->EvalNormalPerturb(sc).x));
      }
    }
  }
}

}  // namespace
