/*
 * Checks that cloning a noise map's reference hierarchy yields an independent map: sub-maps,
 * parameter blocks, output and curve are copies, while values and switches match. Each test
 * prepares the original, clones it through the fixture's holder and compares the two through their
 * slots, references and blocks. Cloning does not stand in for an update, so the evaluation test
 * updates both maps before comparing colours.
 */
#include <gtest/gtest.h>

#include "sdk/CurveControl.h"
#include "shading/CurveBlock.h"
#include "tests/maps/noise/FixedMap.h"
#include "tests/maps/noise/NoiseFixture.h"

namespace {

using namespace noisetest;

class NoiseCloneTest : public NoiseFixture {
 protected:
  ZelkanNoise* Clone() {
    cloneHolder.Set(CloneRefHierarchy(map));
    return dynamic_cast<ZelkanNoise*>(cloneHolder.Get());
  }
  ReferenceHolder cloneHolder;
};

// Map 1 and "bmap5" assigned: the clone holds clones of both in slots 0 and 8 and nothing
// elsewhere, with every switch as the original has it.
TEST_F(NoiseCloneTest, AssignedSlotsAreClonedAndSwitchesCopied) {
  auto* colorMap = new FixedMap(0.25f, AColor(0.9f, 0.5f, 0.1f, 1.0f));
  auto* spreadMap = new FixedMap(0.5f);
  map->SetSubTexmap(kSlotMap1, colorMap);
  map->SetSubTexmap(kSlotFirstParamMap + 4, spreadMap);
  Main()->SetValue(p_map2Enabled, 0, false);
  // These switches belong to slots without a map, so the test shows that a switch is copied on its
  // own and not along with a sub-map.
  ParamMaps()->SetValue(ParamMapEnabledID(2), 0, false);
  ParamMaps()->SetValue(ParamMapEnabledID(9), 0, false);
  Update();

  ZelkanNoise* copy = Clone();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, map);
  for (int slot = 0; slot < copy->NumSubTexmaps(); ++slot) {
    SCOPED_TRACE(slot);
    Texmap* sub = copy->GetSubTexmap(slot);
    if (slot == 0 || slot == 8) {
      auto* fixed = dynamic_cast<FixedMap*>(sub);
      ASSERT_NE(fixed, nullptr);
      EXPECT_NE(fixed, map->GetSubTexmap(slot));
      EXPECT_EQ(fixed->Mono(), dynamic_cast<FixedMap*>(map->GetSubTexmap(slot))->Mono());
      // References run two ahead of the slots: slot 0 is reference 2 and slot 8 is reference 10.
      EXPECT_EQ(copy->GetReference(slot + 2), sub);
    } else {
      EXPECT_EQ(sub, nullptr);
    }
  }
  IParamBlock2* copyMain = copy->Block(kMainBlock);
  IParamBlock2* copyMaps = copy->Block(kParamMapBlock);
  EXPECT_EQ(copyMain->GetInt(p_map1Enabled), 1);
  EXPECT_EQ(copyMain->GetInt(p_map2Enabled), 0);
  for (int i = 0; i < kParamMapCount; ++i) {
    EXPECT_EQ(copyMaps->GetInt(ParamMapEnabledID(i)), ParamMaps()->GetInt(ParamMapEnabledID(i)))
        << "flag " << i;
  }
  // The blocks show the cloned maps.
  EXPECT_EQ(copyMain->GetTexmap(p_map1), copy->GetSubTexmap(0));
  EXPECT_EQ(copyMaps->GetTexmap(ParamMapID(4)), copy->GetSubTexmap(8));
}

TEST_F(NoiseCloneTest, CloneHasItsOwnBlocksOutputAndCurve) {
  Main()->SetValue(p_size, 0, 12.0f);
  Curve()->SetValue(curve_enable, 0, true);
  ZelkanNoise* copy = Clone();
  ASSERT_NE(copy, nullptr);
  for (int ref : {0, 1, 20, 21, 22, 23}) {
    ASSERT_NE(copy->GetReference(ref), nullptr) << ref;
    EXPECT_NE(copy->GetReference(ref), map->GetReference(ref)) << ref;
  }
  EXPECT_EQ(copy->Block(kMainBlock)->GetFloat(p_size), 12.0f);
  EXPECT_EQ(copy->Block(kCurveBlock)->GetInt(curve_enable), 1);
  // The links inside the clone must lead to its own curve control and output. A link left on the
  // original would let an edit of one map change the other.
  EXPECT_EQ(copy->Block(kCurveBlock)->GetReferenceTarget(1), copy->CurveControl());
  EXPECT_EQ(copy->Block(kMainBlock)->GetReferenceTarget(p_output), copy->Output());
}

// Updated, the clone evaluates like its original.
TEST_F(NoiseCloneTest, CloneEvaluatesLikeTheOriginal) {
  map->SetSubTexmap(kSlotMap2, new FixedMap(0.5f, AColor(0.2f, 0.8f, 0.4f, 1.0f)));
  map->SetSubTexmap(kSlotFirstParamMap + 9, new FixedMap(0.5f));
  Main()->SetValue(p_fractalType, 0, 3);
  Main()->SetValue(p_levels, 0, 6.0f);
  Main()->SetValue(p_thresholdLow, 0, 0.2f);
  ZelkanNoise* copy = Clone();
  Update();
  Interval valid = FOREVER;
  // Update() reaches the original alone, so the clone is updated separately at the same time 0.
  copy->Update(0, valid);
  TestShadeContext other;
  other.filterMaps = false;
  for (const Point3& p : SamplePoints(20)) {
    other.SetP(p);
    EXPECT_EQ(copy->EvalColor(other), map->EvalColor(At(p)));
  }
}

}  // namespace
