/*
 * Checks what the noise map returns for a shading point by computing the expected value
 * separately, mostly with direct calls to the noise library. A test writes parameters, updates the
 * map so that they take effect, then moves the context to each sample point and evaluates. The
 * cases cover thresholds, coordinate distortion, filtering, sub-maps, the curve, the context's
 * colour cache and degenerate sizes. Many also count or compare samples, so that a constant noise
 * or an effect that never shows cannot pass unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "sdk/CurveControl.h"
#include "shading/CurveBlock.h"
#include "shading/ParamWrite.h"
#include "shading/XYZBlock.h"
#include "tests/maps/noise/NoiseFixture.h"
#include "tests/support/FixedSubMap.h"
#include "tests/support/RecordingShadeContext.h"

namespace {

using namespace noisetest;

struct Write {
  ParamID id;
  ParamDefault value;
};

class NoiseColorTest : public NoiseFixture {
 protected:
  // ASSERT returns from this helper alone: after a failed write the remaining writes are skipped,
  // but the calling test runs on with the failure recorded.
  void Set(const std::vector<Write>& writes) {
    for (const Write& w : writes) ASSERT_TRUE(WriteParam(*Main(), w.id, 0, w.value)) << w.id;
  }
  AColor ColorAt(const Point3& p) { return map->EvalColor(At(p)); }
};

// Alpha must be 1 as well, since black and white are both opaque here and any mix of them stays
// opaque.
void ExpectGrey(const AColor& c, float g) {
  EXPECT_FLOAT_EQ(c.r, g);
  EXPECT_FLOAT_EQ(c.g, g);
  EXPECT_FLOAT_EQ(c.b, g);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
}

// Black to white, no maps, curve off, default output: the colour is the library's bounded
// noise at the point divided by the size, in grey, whatever the settings.
TEST_F(NoiseColorTest, BlackToWhiteIsTheBoundedNoiseInGrey) {
  struct Case {
    const char* name;
    std::vector<Write> writes;
    float size;
    NoiseSettings settings;
  };
  // Starts from the new map's settings and applies the differences of one case. The writes and the
  // change describe the same state twice, once as parameters and once as library settings, so they
  // have to be edited together.
  auto settings = [](auto change) {
    NoiseSettings s = NewMapSettings();
    change(s);
    return s;
  };
  const Case cases[] = {
      {"new map", {}, 25.0f, NewMapSettings()},
      {"simplex 4D with a phase",
       {{p_noiseFunction, 5}, {p_phase, 0.37f}, {p_size, 7.5f}},
       7.5f,
       settings([](NoiseSettings& s) {
         // The parameter holds a list index while the library takes an enumerator. The case thus
         // also pins the translation, here from 5 to Simplex4D.
         s.noiseFunction = NoiseLib::Simplex4D;
         s.phase = 0.37f;
       })},
      {"worley",
       {{p_noiseFunction, 6},
        {p_worleyDistance, 2},
        {p_worleySpread, 1.5f},
        {p_wF1, 1.0f},
        {p_wF2, -0.5f},
        {p_wF3, 0.25f},
        {p_wF4, 0.1f}},
       25.0f,
       settings([](NoiseSettings& s) {
         s.noiseFunction = NoiseLib::Worley;
         s.worleyDistance = NoiseLib::Manhattan;
         s.worleySpread = 1.5f;
         s.wF1 = 1.0f;
         s.wF2 = -0.5f;
         s.wF3 = 0.25f;
         s.wF4 = 0.1f;
       })},
      {"ridged multi fractal",
       {{p_noiseFunction, 4},
        {p_fractalType, 7},
        {p_levels, 5.0f},
        {p_fractalH, 0.7f},
        {p_fractalLacunarity, 2.2f},
        {p_fractalOffset, 1.0f},
        {p_fractalGain, 2.0f},
        {p_size, 40.0f}},
       40.0f,
       settings([](NoiseSettings& s) {
         s.noiseFunction = NoiseLib::Simplex3D;
         s.fractalType = NoiseLib::RidgedMultiFractal;
         s.levels = 5.0f;
         s.fractalH = 0.7f;
         s.fractalLacunarity = 2.2f;
         s.fractalOffset = 1.0f;
         s.fractalGain = 2.0f;
       })},
      {"fBm between thresholds",
       {{p_fractalType, 3}, {p_thresholdLow, 0.3f}, {p_thresholdHigh, 0.7f}},
       25.0f,
       settings([](NoiseSettings& s) {
         s.fractalType = NoiseLib::FBm;
         s.thresholdLow = 0.3f;
         s.thresholdHigh = 0.7f;
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Main()->SetValue(p_size, 0, 25.0f);
    Set(c.writes);
    Update();
    std::vector<float> values;
    for (const Point3& p : SamplePoints()) {
      const float g = NoiseLib::boundedNoise(p * (1.0f / c.size), c.settings);
      values.push_back(g);
      ExpectGrey(ColorAt(p), g);
      EXPECT_FLOAT_EQ(map->EvalMono(At(p)), g);
    }
    // Equal values at all points would satisfy the comparisons above without showing that the
    // settings produce a pattern.
    EXPECT_LT(*std::min_element(values.begin(), values.end()),
              *std::max_element(values.begin(), values.end()));
    // The next case expects the new map's settings plus its own writes, so nothing written here
    // may remain, such as the Worley weights or the fractal type.
    map->Reset();
  }
}

TEST_F(NoiseColorTest, FilteredPathBandLimitsByTheSizedDerivatives) {
  Update();
  sc.filterMaps = true;
  const NoiseSettings s = NewMapSettings();
  bool fadedSomewhere = false;
  int i = 0;
  for (const Point3& p : SamplePoints()) {
    // The spread cycles through 0, 0.5 and so on up to 3.5. For the fourth point it is 1.5: dx is
    // 37.5 and dy 18.75, which the size of 25 turns into 1.5 and 0.75 in noise space.
    const float spread = 0.5f * static_cast<float>(i++ % 8);
    const Point3 dx(spread * 25.0f, 0.0f, 0.0f), dy(0.0f, spread * 12.5f, 0.0f);
    sc.SetDP(dx, dy);
    const float k = 1.0f / 25.0f;
    const float g = NoiseLib::boundedNoiseFiltered(p * k, dx * k, dy * k, s);
    ExpectGrey(ColorAt(p), g);
    // Small footprints may leave the noise unchanged, so one differing sample is enough to prove
    // that the filtered path was taken.
    if (g != NoiseLib::boundedNoise(p * k, s)) fadedSomewhere = true;
  }
  EXPECT_TRUE(fadedSomewhere);
}

// Values below the low threshold show colour 1, above the high one colour 2.
TEST_F(NoiseColorTest, ThresholdsPickTheColoursOutsideTheirRange) {
  const AColor red(1.0f, 0.0f, 0.0f, 1.0f), blue(0.0f, 0.0f, 1.0f, 1.0f);
  Set({{p_color1, Color(1, 0, 0)},
       {p_color2, Color(0, 0, 1)},
       {p_thresholdLow, 0.4f},
       {p_thresholdHigh, 0.6f}});
  Update();
  int below = 0, above = 0, between = 0;
  for (const Point3& p : SamplePoints(300)) {
    // Taken with the default thresholds 0 and 1, this is the value before the map's own thresholds
    // stretch it, which tells on which side of the range the point falls.
    const float raw = NoiseLib::boundedNoise(p * (1.0f / 25.0f), NewMapSettings());
    const AColor c = ColorAt(p);
    if (raw < 0.4f) {
      EXPECT_EQ(c, red);
      ++below;
    } else if (raw > 0.6f) {
      EXPECT_EQ(c, blue);
      ++above;
    } else {
      // The range 0.4 to 0.6 is stretched to 0 to 1: a raw value of 0.45 gives t 0.25, hence red
      // 0.75 and blue 0.25.
      const float t = (raw - 0.4f) / 0.2f;
      EXPECT_NEAR(c.r, 1.0f - t, 1e-5f);
      EXPECT_NEAR(c.b, t, 1e-5f);
      ++between;
    }
  }
  EXPECT_GT(below, 0);
  EXPECT_GT(above, 0);
  EXPECT_GT(between, 0);
}

TEST_F(NoiseColorTest, ThresholdsEnteredHighBelowLowKeepTheirValuesButEvaluateInOrder) {
  Set({{p_thresholdLow, 0.6f}, {p_thresholdHigh, 0.4f}});
  Update();
  // The swap happens for the evaluation alone; the parameters go on showing what was entered.
  EXPECT_EQ(Main()->GetFloat(p_thresholdLow), 0.6f);
  EXPECT_EQ(Main()->GetFloat(p_thresholdHigh), 0.4f);
  NoiseSettings ordered = NewMapSettings();
  ordered.thresholdLow = 0.4f;
  ordered.thresholdHigh = 0.6f;
  int clipped = 0;
  for (const Point3& p : SamplePoints(100)) {
    const Point3 q = p * (1.0f / 25.0f);
    const float g = NoiseLib::boundedNoise(q, ordered);
    ExpectGrey(ColorAt(p), g);
    // Counts the points where the narrowed range changes the result. Without any, the ordered
    // thresholds could not be told from the defaults.
    if (g != NoiseLib::boundedNoise(q, NewMapSettings())) ++clipped;
  }
  EXPECT_GT(clipped, 0);
}

// Points of one distance from the z axis at one height look alike under "Radial"; points of
// one distance from the origin under "Spherical". A size of 32 keeps every coordinate exact.
TEST_F(NoiseColorTest, RadialAndSphericalDependOnlyOnTheirDistances) {
  struct Case {
    const char* name;
    int type;
    std::vector<Point3> group;
    Point3 remapped;  // where the library is asked, before the division by the size
  };
  const Case cases[] = {
      {"radial, z 7",
       1,
       {{3, 4, 7}, {5, 0, 7}, {0, 5, 7}, {-4, 3, 7}, {4, -3, 7}, {-5, 0, 7}},
       {5, 0, 7}},
      {"radial, z -11", 1, {{3, 4, -11}, {0, -5, -11}, {-3, -4, -11}}, {5, 0, -11}},
      {"spherical, 7",
       2,
       {{2, 3, 6}, {7, 0, 0}, {0, 0, 7}, {6, -2, 3}, {-3, 6, -2}, {0, -7, 0}},
       {7, 0, 0}},
      {"spherical, 9", 2, {{1, 4, 8}, {9, 0, 0}, {4, -7, 4}, {8, 1, -4}}, {9, 0, 0}},
  };
  Main()->SetValue(p_size, 0, 32.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Main()->SetValue(p_UVWdistortion, 0, c.type);
    Update();
    const float g = NoiseLib::boundedNoise(c.remapped * (1.0f / 32.0f), NewMapSettings());
    for (const Point3& p : c.group) ExpectGrey(ColorAt(p), g);
    // Plain coordinates tell the same points apart.
    Main()->SetValue(p_UVWdistortion, 0, 0);
    Update();
    std::vector<float> plain;
    for (const Point3& p : c.group) plain.push_back(ColorAt(p).r);
    EXPECT_LT(*std::min_element(plain.begin(), plain.end()),
              *std::max_element(plain.begin(), plain.end()));
  }
}

TEST_F(NoiseColorTest, RadialKeepsHeight) {
  Main()->SetValue(p_UVWdistortion, 0, 1);
  Update();
  std::vector<float> values;
  // The distance from the axis stays 5 throughout, so a difference in colour can come from z
  // alone.
  for (float z : {1.0f, 9.0f, 17.0f, 33.0f}) values.push_back(ColorAt(Point3(3, 4, z)).r);
  EXPECT_LT(*std::min_element(values.begin(), values.end()),
            *std::max_element(values.begin(), values.end()));
}

TEST_F(NoiseColorTest, MapsOffGiveTheNeutralResultsWithoutAskingTheContext) {
  Update();
  RecordingShadeContext recording;
  recording.doMaps = false;
  EXPECT_EQ(map->EvalColor(recording), AColor(0.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(map->EvalMono(recording), 0.0f);
  EXPECT_EQ(map->EvalNormalPerturb(recording), Point3(0.0f, 0.0f, 0.0f));
  // The empty record shows that the maps-off check comes before any recorded query to the context.
  EXPECT_TRUE(recording.calls.empty());
}

TEST_F(NoiseColorTest, ColourCachedForTheMapIsAnswered) {
  Update();
  const AColor cached(0.1f, 0.2f, 0.3f, 0.4f);
  // The point is set before the colour is stored because a new point clears the cache. For the
  // same reason the next line evaluates sc directly and does not go through ColorAt.
  At(Point3(1, 2, 3)).PutCache(map, cached);
  EXPECT_EQ(map->EvalColor(sc), cached);
  // A new point forgets it; the evaluation stores its own result.
  const AColor c = ColorAt(Point3(4, 5, 6));
  AColor stored;
  ASSERT_TRUE(sc.GetCache(map, stored));
  EXPECT_EQ(stored, c);
}

TEST_F(NoiseColorTest, RejectedMappingGivesTransparentBlack) {
  Coords()->SetValue(xyz_map, 0, 0);
  Coords()->SetValue(xyz_tile_x, 0, 4);  // "None"
  Update();
  // With tiling at "None", a u of 2.0 falls outside the single tile from 0 to 1, so the mapping
  // yields no point to sample.
  sc.SetUVW(1, Point3(2.0f, 0.5f, 0.0f));
  EXPECT_EQ(map->EvalColor(sc), AColor(0.0f, 0.0f, 0.0f, 0.0f));
  AColor stored;
  // A rejected point leaves the cache empty; the transparent black is returned without being
  // stored.
  EXPECT_FALSE(sc.GetCache(map, stored));
  EXPECT_EQ(map->EvalNormalPerturb(sc), Point3(0.0f, 0.0f, 0.0f));
}

TEST_F(NoiseColorTest, ColourSlotMapIsUsedOnlyWhenSwitchedOn) {
  const AColor mapColor(0.9f, 0.1f, 0.1f, 0.5f);
  auto* sub = new FixedSubMap(0.5f, mapColor);
  map->SetSubTexmap(kSlotMap1, sub);
  Main()->SetValue(p_map1Enabled, 0, false);
  Update();
  const Point3 p(12.0f, -7.0f, 3.0f);
  const float g = NoiseLib::boundedNoise(p * (1.0f / 25.0f), NewMapSettings());
  ExpectGrey(ColorAt(p), g);

  Main()->SetValue(p_map1Enabled, 0, true);
  Update();
  const AColor c = ColorAt(p);
  const AColor white(1.0f, 1.0f, 1.0f, 1.0f);
  // Colour 2 is still white, so the noise value weighs the map against it, alpha included. With g
  // 0.4, red is 0.9 * 0.6 + 0.4 = 0.94 and alpha 0.5 * 0.6 + 0.4 = 0.7.
  const AColor expected = mapColor * (1.0f - g) + white * g;
  EXPECT_FLOAT_EQ(c.r, expected.r);
  EXPECT_FLOAT_EQ(c.g, expected.g);
  EXPECT_FLOAT_EQ(c.a, expected.a);
}

TEST_F(NoiseColorTest, CurveReshapesTheValue) {
  ICurve* curve = map->CurveControl()->GetControlCurve(0);
  ASSERT_NE(curve, nullptr);
  CurvePoint end = curve->GetPoint(0, 1);
  // Moving this point to 0.5 bends the curve away from its starting shape. The expected grey is
  // read from the same curve object, so the test does not depend on how the curve interpolates.
  end.p.y = 0.5f;
  curve->SetPoint(0, 1, &end);
  Curve()->SetValue(curve_enable, 0, true);
  Update();
  for (const Point3& p : SamplePoints(10)) {
    const float g = NoiseLib::boundedNoise(p * (1.0f / 25.0f), NewMapSettings());
    ExpectGrey(ColorAt(p), curve->GetValue(0, g));
  }
}

TEST_F(NoiseColorTest, GBufferIdIsHandedToTheContext) {
  map->SetGBufID(7);
  Update();
  // The colour is dropped on purpose: the id reaches the context as a side effect of the
  // evaluation.
  ColorAt(Point3(1, 1, 1));
  EXPECT_EQ(sc.out.gbufId, 7);
}

// A distant surface: the band-limited noise fades out, leaving the middle grey.
TEST_F(NoiseColorTest, WideFootprintFadesToTheMiddle) {
  Update();
  sc.filterMaps = true;
  for (const Point3& p : SamplePoints(10)) {
    // Divided by the size of 25, the footprint spans 20 units of noise space along both axes, far
    // more than one feature of the noise.
    sc.SetDP(Point3(500.0f, 0.0f, 0.0f), Point3(0.0f, 500.0f, 0.0f));
    ExpectGrey(ColorAt(p), 0.5f);
  }
}

// A size of 0, typed or made by the size map, is not guarded; the sample still shows a
// colour between colour 1 and colour 2.
TEST_F(NoiseColorTest, ZeroSizeStaysBetweenTheColours) {
  struct Case {
    const char* name;
    float size;
    float sizeMap;  // negative: none
  };
  const Case cases[] = {{"size 0", 0.0f, -1.0f}, {"size map 0", 25.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the state of the case before, so that the typed size and the size map are tried one
    // at a time.
    map->Reset();
    Main()->SetValue(p_size, 0, c.size);
    if (c.sizeMap >= 0.0f) map->SetSubTexmap(kSlotFirstParamMap, new FixedSubMap(c.sizeMap));
    Update();
    for (bool filter : {false, true}) {
      sc.filterMaps = filter;
      sc.SetDP(Point3(0.1f, 0.0f, 0.0f), Point3(0.0f, 0.1f, 0.0f));
      // The origin divided by a size of 0 is 0/0, a NaN, while the other point gives infinities,
      // so both kinds of bad coordinate are tried.
      for (const Point3& p : {Point3(0, 0, 0), Point3(1, -2, 3)}) {
        const AColor col = ColorAt(p);
        for (int i = 0; i < 4; ++i) {
          // A NaN compares false with everything, so it fails these two checks just as a value out
          // of range does.
          EXPECT_GE(col[i], 0.0f);
          EXPECT_LE(col[i], 1.0f);
        }
        const Point3 n = map->EvalNormalPerturb(At(p));
        EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
      }
    }
  }
}

}  // namespace
