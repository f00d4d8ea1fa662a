/*
 * Checks how the noise map's parameter maps scale its settings. Two descriptions of the same
 * settings run side by side: the map is driven through its parameter blocks or slots, while the
 * expected values come from calling NoiseLib::boundedNoise with a NoiseSettings filled in by hand.
 * After blocks or slots change, an update has to run before the map is evaluated. The final test
 * reads the useParamMaps switch instead of colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/maps/noise/NoiseFixture.h"
#include "tests/support/FixedSubMap.h"

namespace {

using namespace noisetest;

// Half keeps the rich thresholds in order: the high one becomes 0.4, still above the low one at
// 0.3, so the crossed-threshold rule stays out of play.
constexpr float kMono = 0.5f;

// Every field matters: cellular noise (or 4D simplex noise, for the phase) in a ridged multi
// fractal between two thresholds.
NoiseSettings RichSettings(bool fourD) {
  NoiseSettings s = NewMapSettings();
  s.noiseFunction = fourD ? NoiseLib::Simplex4D : NoiseLib::Worley;
  s.fractalType = NoiseLib::RidgedMultiFractal;
  s.thresholdLow = 0.3f;
  s.thresholdHigh = 0.8f;
  s.phase = 0.8f;
  s.worleySpread = 3.0f;
  s.wF1 = 1.0f;
  s.wF2 = 0.5f;
  s.wF3 = 0.5f;
  s.wF4 = 0.5f;
  s.levels = 4.0f;
  s.fractalOffset = 1.0f;
  s.fractalGain = 2.0f;
  s.fractalLacunarity = 2.2f;
  s.fractalH = 0.7f;
  return s;
}

class NoiseParamMapTest : public NoiseFixture {
 protected:
  // Writes to the main block what RichSettings holds, so a value changed in one must change in the
  // other. The block stores list numbers: 5 stands for Simplex4D, 6 for Worley and 7 for the
  // ridged multi fractal. Size is left alone and keeps its reset value of 25, which the test
  // counts on.
  void SetRich(bool fourD) {
    Main()->SetValue(p_noiseFunction, 0, fourD ? 5 : 6);
    Main()->SetValue(p_fractalType, 0, 7);
    Main()->SetValue(p_thresholdLow, 0, 0.3f);
    Main()->SetValue(p_thresholdHigh, 0, 0.8f);
    Main()->SetValue(p_phase, 0, 0.8f);
    Main()->SetValue(p_worleySpread, 0, 3.0f);
    Main()->SetValue(p_wF1, 0, 1.0f);
    Main()->SetValue(p_wF2, 0, 0.5f);
    Main()->SetValue(p_wF3, 0, 0.5f);
    Main()->SetValue(p_wF4, 0, 0.5f);
    Main()->SetValue(p_levels, 0, 4.0f);
    Main()->SetValue(p_fractalOffset, 0, 1.0f);
    Main()->SetValue(p_fractalGain, 0, 2.0f);
    Main()->SetValue(p_fractalLacunarity, 0, 2.2f);
    Main()->SetValue(p_fractalH, 0, 0.7f);
  }
};

// Each of the fourteen maps, assigned with its flag on, scales the one value it names by its
// mono value; with its flag off it scales nothing.
TEST_F(NoiseParamMapTest, EachMapScalesExactlyTheValueItNames) {
  struct Case {
    const char* map;
    // Counts from 0, one less than the number in the bmap name.
    int index;
    float NoiseSettings::*field;  // null for the size
    bool fourD;
  };
  const Case cases[] = {
      {"bmap1 size", 0, nullptr, false},
      {"bmap2 low threshold", 1, &NoiseSettings::thresholdLow, false},
      {"bmap3 high threshold", 2, &NoiseSettings::thresholdHigh, false},
      {"bmap4 phase", 3, &NoiseSettings::phase, true},
      {"bmap5 spread", 4, &NoiseSettings::worleySpread, false},
      {"bmap6 F1", 5, &NoiseSettings::wF1, false},
      {"bmap7 F2", 6, &NoiseSettings::wF2, false},
      {"bmap8 F3", 7, &NoiseSettings::wF3, false},
      {"bmap9 F4", 8, &NoiseSettings::wF4, false},
      {"bmap10 levels", 9, &NoiseSettings::levels, false},
      {"bmap11 offset", 10, &NoiseSettings::fractalOffset, false},
      {"bmap12 gain", 11, &NoiseSettings::fractalGain, false},
      {"bmap13 lacunarity", 12, &NoiseSettings::fractalLacunarity, false},
      {"bmap14 exponent", 13, &NoiseSettings::fractalH, false},
  };
  const std::vector<Point3> points = SamplePoints(24);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    // Empties the slot filled by the preceding case and turns its flag back on, so one map at a
    // time is at work.
    map->Reset();
    SetRich(c.fourD);
    ParamMaps()->SetValue(ParamMapID(c.index), 0, new FixedSubMap(kMono));
    Update();
    const NoiseSettings plain = RichSettings(c.fourD);
    NoiseSettings scaled = plain;
    // Size is no field of NoiseSettings; it divides the point instead. With the size map at one
    // half, 25 becomes 12.5 and the points are multiplied by 0.08 rather than 0.04.
    float size = 25.0f;
    if (c.field) {
      scaled.*c.field = plain.*c.field * kMono;
    } else {
      size = 25.0f * kMono;
    }
    // Counts the points where scaling makes a difference. Without this check a value that has no
    // influence on the noise would pass, since both results would be equal.
    int changed = 0;
    for (const Point3& p : points) {
      const float g = NoiseLib::boundedNoise(p * (1.0f / size), scaled);
      EXPECT_FLOAT_EQ(map->EvalColor(At(p)).r, g);
      if (g != NoiseLib::boundedNoise(p * (1.0f / 25.0f), plain)) ++changed;
    }
    EXPECT_GT(changed, 0);

    // The map stays assigned here, so the return to the plain values is due to the flag alone.
    ParamMaps()->SetValue(ParamMapEnabledID(c.index), 0, false);
    Update();
    for (const Point3& p : points) {
      EXPECT_FLOAT_EQ(map->EvalColor(At(p)).r, NoiseLib::boundedNoise(p * (1.0f / 25.0f), plain));
    }
  }
}

TEST_F(NoiseParamMapTest, ThresholdMapsOfZeroAndOneHalf) {
  Main()->SetValue(p_thresholdLow, 0, 0.3f);
  Main()->SetValue(p_thresholdHigh, 0, 0.9f);
  // Slots kSlotFirstParamMap + 1 and + 2 hold the maps for the low and high threshold. Expected
  // are 0.3 * 0 = 0 and 0.9 * 0.5 = 0.45.
  map->SetSubTexmap(kSlotFirstParamMap + 1, new FixedSubMap(0.0f));
  map->SetSubTexmap(kSlotFirstParamMap + 2, new FixedSubMap(0.5f));
  Update();
  NoiseSettings s = NewMapSettings();
  s.thresholdLow = 0.0f;
  s.thresholdHigh = 0.45f;
  for (const Point3& p : SamplePoints()) {
    EXPECT_FLOAT_EQ(map->EvalColor(At(p)).r, NoiseLib::boundedNoise(p * (1.0f / 25.0f), s));
  }
}

// Scaled thresholds that cross apply no threshold at all.
TEST_F(NoiseParamMapTest, CrossedScaledThresholdsApplyNone) {
  Main()->SetValue(p_thresholdLow, 0, 0.4f);
  Main()->SetValue(p_thresholdHigh, 0, 0.6f);
  // The high threshold drops to 0.6 * 0.5 = 0.3, below the low one at 0.4.
  map->SetSubTexmap(kSlotFirstParamMap + 2, new FixedSubMap(0.5f));
  Update();
  for (const Point3& p : SamplePoints()) {
    EXPECT_FLOAT_EQ(map->EvalColor(At(p)).r,
                    NoiseLib::boundedNoise(p * (1.0f / 25.0f), NewMapSettings()));
  }
}

class ParamMapProbe : public ZelkanNoise {
 public:
  using ZelkanNoise::useParamMaps;
};

// The first map, at index 0, stays assigned and on through the whole loop, so each false result
// also shows that it does not count.
TEST(NoiseParamMapSwitch, OnlyMapsTwoToFourteenCount) {
  AttachLibrary();
  auto* probe = new ParamMapProbe;
  ReferenceHolder holder(probe);
  auto update = [&] {
    Interval valid = FOREVER;
    probe->Update(0, valid);
  };
  IParamBlock2* maps = probe->Block(kParamMapBlock);
  maps->SetValue(ParamMapID(0), 0, new FixedSubMap(0.5f));
  update();
  EXPECT_FALSE(probe->useParamMaps());
  for (int i = 1; i < kParamMapCount; ++i) {
    SCOPED_TRACE(i);
    maps->SetValue(ParamMapID(i), 0, new FixedSubMap(0.5f));
    update();
    EXPECT_TRUE(probe->useParamMaps());
    maps->SetValue(ParamMapEnabledID(i), 0, false);
    update();
    EXPECT_FALSE(probe->useParamMaps());
    // Leaves index i with its flag on but no map. The false result expected in the next round
    // therefore also covers flags that are on over empty slots.
    maps->SetValue(ParamMapID(i), 0, nullptr);
    maps->SetValue(ParamMapEnabledID(i), 0, true);
  }
}

}  // namespace
