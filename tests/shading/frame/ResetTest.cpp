/*
 * Checks how the map returns to its defaults and how it updates when parts are missing or
 * animated. The reset tests first move parameters, slots or the output away from their defaults,
 * call Reset and read the result back through the blocks and the map. The update tests pass in a
 * validity interval and look at what the map has made of it.
 */
#include <gtest/gtest.h>

#include "tests/shading/frame/ConstantMap.h"
#include "tests/shading/frame/FrameFixture.h"

namespace {

using namespace frametest;

class ResetTest : public FrameFixture {};

TEST_F(ResetTest, ResetWritesTheTablesAndDropsSubMaps) {
  // Reset runs with the host's time away from 0, while the values are set at time 0.
  GetCOREInterface()->SetTime(160);
  // These values all differ from the defaults expected below, so a parameter that Reset skips
  // shows up, such as a size still at 7 instead of 1.
  MainBlock()->SetValue(p_size, 0, 7.0f);
  MainBlock()->SetValue(p_color1, 0, Color(0.5f, 0.5f, 0.5f));
  MainBlock()->SetValue(p_map1Enabled, 0, false);
  MainBlock()->SetValue(p_style, 0, 1);
  ParamMapBlock()->SetValue(p_sizeMapEnabled, 0, false);
  CoordBlock()->SetValue(xyz_map, 0, 3);
  CoordBlock()->SetValue(xyz_filtering, 0, 0.0f);
  for (int slot = 0; slot < map->NumSubTexmaps(); ++slot) {
    map->SetSubTexmap(slot, new ConstantMap);
  }
  map->Reset();
  EXPECT_EQ(MainBlock()->GetFloat(p_size), 1.0f);
  EXPECT_EQ(MainBlock()->GetColor(p_color1), Color(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(MainBlock()->GetInt(p_map1Enabled), 1);
  EXPECT_EQ(MainBlock()->GetInt(p_style), 0);
  EXPECT_EQ(ParamMapBlock()->GetInt(p_sizeMapEnabled), 1);
  EXPECT_EQ(CoordBlock()->GetInt(xyz_map), 0);
  EXPECT_EQ(CoordBlock()->GetFloat(xyz_filtering), 1.0f);
  for (int slot = 0; slot < map->NumSubTexmaps(); ++slot) {
    EXPECT_EQ(map->GetSubTexmap(slot), nullptr) << "slot " << slot;
  }
  // The host interface outlives this test, so the time is put back for the tests that follow.
  GetCOREInterface()->SetTime(0);
}

TEST_F(ResetTest, ExistingOutputIsResetInPlace) {
  TextureOutput* output = map->Output();
  output->Block()->SetValue(kOutputRGBLevel, 0, 0.25f);
  map->Reset();
  // The same pointer must remain, so whoever holds the output keeps a valid one; its level alone
  // goes from 0.25 back to 1.
  EXPECT_EQ(map->Output(), output);
  EXPECT_EQ(output->Block()->GetFloat(kOutputRGBLevel), 1.0f);
}

TEST_F(ResetTest, MissingOutputIsReplacedByADefaultOne) {
  map->DeleteReference(kRefOutput);
  ASSERT_EQ(map->Output(), nullptr);
  map->Reset();
  ASSERT_NE(map->Output(), nullptr);
  EXPECT_EQ(map->GetReference(kRefOutput), map->Output());
  // The new output has to be entered in two places, the reference and the block's parameter.
  EXPECT_EQ(MainBlock()->GetReferenceTarget(p_output), map->Output());
}

TEST_F(ResetTest, UpdateWithoutMainBlockDoesNothing) {
  auto* sub = new ConstantMap;
  map->SetSubTexmap(kSlotMap1, sub);
  map->DeleteReference(kRefMain);
  Interval valid(0, 100);
  map->Update(0, valid);
  // Without its main block the map returns before it reaches the sub-map or narrows the caller's
  // interval.
  EXPECT_EQ(sub->updates, 0);
  EXPECT_EQ(valid, Interval(0, 100));
}

TEST_F(ResetTest, UpdateNarrowsToTheValidityOfAnimatedParameters) {
  Update();
  EXPECT_EQ(map->Validity(0), FOREVER);
  MainBlock()->SetKey(p_size, 0, 1.0f);
  MainBlock()->SetKey(p_size, 100, 3.0f);
  Interval valid = FOREVER;
  map->Update(50, valid);
  // Size has keys 1 at time 0 and 3 at time 100, so it is 2 at time 50 and holds for that instant
  // alone. The colour below, 0.5 for a sample at 1.0, matches 1.0 / 2.
  EXPECT_EQ(valid, Interval(50, 50));
  EXPECT_EQ(map->EvalColor(At(1.0f)), AColor(0.5f, 0.5f, 0.5f, 1.0f));
}

}  // namespace
