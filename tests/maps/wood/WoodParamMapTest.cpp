/*
 * Checks that each of the sixteen per-parameter maps multiplies its own value and leaves the
 * others alone. A constant sub-map goes into a slot, the map is updated, and its colours are
 * compared with ExpectedColor fed with settings scaled by hand. ScaledColor does that scaling for
 * one row of kRows; the later tests write theirs out to cover several maps together and thresholds
 * that end up reversed.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/maps/wood/WoodFixture.h"
#include "tests/support/FixedSubMap.h"

namespace {

using namespace woodtest;

// What a per-parameter map scales: a field of the ring settings, the size or the grain.
enum class Scaled { Field, Size, GrainAmount, GrainFrequency };

struct Row {
  const char* name;
  Scaled what;
  // Set only for Scaled::Field rows; it is null for the size and grain rows, where ScaledColor
  // does not read it.
  float WoodParams::*field;
  float mono;  // what the map answers
};

// "bmap1" .. "bmap16" in order.
const Row kRows[] = {
    {"bmap1 size", Scaled::Size, nullptr, 0.5f},
    {"bmap2 treshLow", Scaled::Field, &WoodParams::treshLow, 2.0f},
    {"bmap3 treshHigh", Scaled::Field, &WoodParams::treshHigh, 0.8f},
    {"bmap4 skew", Scaled::Field, &WoodParams::skew, 0.5f},
    {"bmap5 widthVariation", Scaled::Field, &WoodParams::widthVariation, 3.0f},
    {"bmap6 gainVariation", Scaled::Field, &WoodParams::gainVariation, 0.2f},
    {"bmap7 trunkStr", Scaled::Field, &WoodParams::trunkStr, 4.0f},
    {"bmap8 trunkFreq", Scaled::Field, &WoodParams::trunkFreq, 5.0f},
    {"bmap9 radialStr", Scaled::Field, &WoodParams::radialStr, 6.0f},
    {"bmap10 radialFreq", Scaled::Field, &WoodParams::radialFreq, 3.0f},
    {"bmap11 radialZ", Scaled::Field, &WoodParams::radialZ, 50.0f},
    {"bmap12 angleStr", Scaled::Field, &WoodParams::angleStr, 8.0f},
    {"bmap13 angleFreq", Scaled::Field, &WoodParams::angleFreq, 0.3f},
    {"bmap14 angleRad", Scaled::Field, &WoodParams::angleRad, 0.1f},
    {"bmap15 grain amount", Scaled::GrainAmount, nullptr, 2.0f},
    {"bmap16 grain frequency", Scaled::GrainFrequency, nullptr, 0.5f},
};
// A row's index is also its slot offset and its switch index. This catches a missing or extra row,
// but not two rows in the wrong order.
static_assert(std::size(kRows) == kParamMapCount);

Expected ScaledColor(const Point3& P, const Row& row) {
  WoodParams w = NewMapParams();
  float size = kNewSize, amount = kNewGrainAmount, frequency = kNewGrainFrequency;
  switch (row.what) {
    case Scaled::Field:
      // For "bmap4" this takes the skew from 0.75 to 0.375.
      w.*row.field *= row.mono;
      break;
    case Scaled::Size:
      // ExpectedColor divides the point by the size, so 3 * 0.5 = 1.5 doubles the pattern's
      // coordinates.
      size *= row.mono;
      break;
    case Scaled::GrainAmount:
      amount *= row.mono;
      break;
    case Scaled::GrainFrequency:
      frequency *= row.mono;
      break;
  }
  return ExpectedColor(P, w, size, amount, frequency, true, kColor1, kColor2, kColor3);
}

using WoodParamMapTest = WoodFixture;

// Each map, alone, scales exactly the value it names; switched off, it scales nothing.
TEST_F(WoodParamMapTest, EachMapScalesExactlyTheValueItNames) {
  for (int i = 0; i < kParamMapCount; ++i) {
    const Row& row = kRows[i];
    SCOPED_TRACE(row.name);
    // Empties the slot filled by the previous row and turns its switch on again, so that one map
    // acts at a time.
    map->Reset();
    map->SetSubTexmap(kSlotFirstParamMap + i, new FixedSubMap(row.mono));
    Update();
    int changed = 0;
    for (const Point3& P : SamplePoints(150)) {
      const Expected scaled = ScaledColor(P, row);
      ExpectColorNear(map->EvalColor(At(P)), scaled.color);
      // Without this count, a row whose scaling made no difference at the sample points would pass
      // even if the map were ignored.
      if (scaled.color != NewMapColor(P).color) ++changed;
    }
    EXPECT_GT(changed, 0);

    // The sub-map stays in its slot; only the switch goes off, and the colours must return to
    // those of a new map.
    ParamMaps()->SetValue(ParamMapEnabledID(i), 0, false);
    Update();
    for (const Point3& P : SamplePoints(40)) {
      ExpectColorNear(map->EvalColor(At(P)), NewMapColor(P).color);
    }
  }
}

// Several maps at once, each scaling its own field.
TEST_F(WoodParamMapTest, MapsScaleTogether) {
  // Offsets count from zero, so 3 is "bmap4" and 11 is "bmap12".
  map->SetSubTexmap(kSlotFirstParamMap + 3, new FixedSubMap(0.5f));   // skew
  map->SetSubTexmap(kSlotFirstParamMap + 11, new FixedSubMap(8.0f));  // angleStr
  map->SetSubTexmap(kSlotFirstParamMap + kSizeMap, new FixedSubMap(2.0f));
  Update();
  WoodParams w = NewMapParams();
  w.skew *= 0.5f;
  w.angleStr *= 8.0f;
  for (const Point3& P : SamplePoints(100)) {
    const Expected e = ExpectedColor(P, w, kNewSize * 2.0f, kNewGrainAmount, kNewGrainFrequency,
                                     true, kColor1, kColor2, kColor3);
    ExpectColorNear(map->EvalColor(At(P)), e.color);
  }
}

// Only the entered thresholds are put in order; scaled ones reach the rings as they come.
TEST_F(WoodParamMapTest, ScaledThresholdsKeepTheirOrder) {
  map->SetSubTexmap(kSlotFirstParamMap + 1, new FixedSubMap(3.0f));  // low 0.9
  map->SetSubTexmap(kSlotFirstParamMap + 2, new FixedSubMap(0.5f));  // high 0.5
  // With no grain the colour depends on the rings alone, which is where the thresholds act.
  Main()->SetValue(p_grainStr, 0, 0.0f);
  Update();
  WoodParams w = NewMapParams();
  // Written as a product so that it rounds as a float multiplication does, instead of taking the
  // literal 0.9f.
  w.treshLow = 0.3f * 3.0f;
  w.treshHigh = 0.5f;
  for (const Point3& P : SamplePoints(100)) {
    const Expected e =
        ExpectedColor(P, w, kNewSize, 0.0f, kNewGrainFrequency, false, kColor1, kColor2, kColor3);
    ExpectColorNear(map->EvalColor(At(P)), e.color);
  }
}

}  // namespace
