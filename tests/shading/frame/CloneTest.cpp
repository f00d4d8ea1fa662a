/*
 * Each test changes a map, clones it through the reference system and compares the copy with the
 * original. Together they fix what a clone must own: its own blocks, output, curve control and
 * sub-maps, with the values carried over. Sub-maps keep their sharing pattern, and empty slots
 * stay empty.
 */
#include <gtest/gtest.h>

#include "shading/CurveBlock.h"
#include "tests/shading/frame/ConstantMap.h"
#include "tests/shading/frame/FrameFixture.h"

namespace {

using namespace frametest;

class CloneTest : public FrameFixture {
 protected:
  // The clone lives as long as cloneHolder holds it. A second call puts another clone in the
  // holder, so a pointer from an earlier call should not be used after it.
  FrameTestMap* Clone() {
    cloneHolder.Set(CloneRefHierarchy(map));
    return dynamic_cast<FrameTestMap*>(cloneHolder.Get());
  }
  ReferenceHolder cloneHolder;
};

TEST_F(CloneTest, EmptySlotsStayEmpty) {
  FrameTestMap* copy = Clone();
  ASSERT_NE(copy, nullptr);
  for (int slot = 0; slot < copy->NumSubTexmaps(); ++slot) {
    EXPECT_EQ(copy->GetSubTexmap(slot), nullptr) << "slot " << slot;
  }
}

TEST_F(CloneTest, AssignedSlotGetsAClonedSubMap) {
  auto* sub = new ConstantMap(AColor(0.1f, 0.2f, 0.3f, 0.4f));
  map->SetSubTexmap(kSlotDistortion, sub);
  FrameTestMap* copy = Clone();
  auto* copied = dynamic_cast<ConstantMap*>(copy->GetSubTexmap(kSlotDistortion));
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, sub);
  EXPECT_EQ(copied->Color(), sub->Color());
  EXPECT_EQ(copy->GetSubTexmap(kSlotMap1), nullptr);
  // The original keeps its own.
  EXPECT_EQ(map->GetSubTexmap(kSlotDistortion), sub);
}

TEST_F(CloneTest, SharedSubMapIsClonedOnce) {
  auto* sub = new ConstantMap;
  map->SetSubTexmap(kSlotMap1, sub);
  // The two slots belong to different parameter blocks, main and parameter maps, so the sharing
  // has to survive across blocks.
  map->SetSubTexmap(kSlotSizeMap, sub);
  FrameTestMap* copy = Clone();
  Texmap* first = copy->GetSubTexmap(kSlotMap1);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, sub);
  EXPECT_EQ(copy->GetSubTexmap(kSlotSizeMap), first);
}

TEST_F(CloneTest, BlocksOutputAndCurveAreCopies) {
  map->SetName("Original");
  MainBlock()->SetValue(p_size, 0, 3.5f);
  CoordBlock()->SetValue(xyz_offset_y, 0, 2.0f);
  CurveBlock()->SetValue(curve_enable, 0, true);
  map->Output()->Block()->SetValue(kOutputRGBLevel, 0, 0.5f);
  FrameTestMap* copy = Clone();
  EXPECT_EQ(copy->GetName(), "Original");
  for (BlockID id : {kMainBlock, kCoordBlock, kCurveBlockID, kParamMapBlock}) {
    ASSERT_NE(copy->Block(id), nullptr);
    EXPECT_NE(copy->Block(id), map->Block(id)) << "block " << id;
    // A copied block must name the copy as its owner, not the map it was cloned from.
    EXPECT_EQ(copy->Block(id)->GetOwner(), copy) << "block " << id;
  }
  EXPECT_EQ(copy->Block(kMainBlock)->GetFloat(p_size), 3.5f);
  EXPECT_EQ(copy->Block(kCoordBlock)->GetFloat(xyz_offset_y), 2.0f);
  EXPECT_EQ(copy->Block(kCurveBlockID)->GetInt(curve_enable), 1);
  ASSERT_NE(copy->Output(), nullptr);
  EXPECT_NE(copy->Output(), map->Output());
  EXPECT_EQ(copy->Output()->Block()->GetFloat(kOutputRGBLevel), 0.5f);
  ASSERT_NE(copy->CurveControl(), nullptr);
  EXPECT_NE(copy->CurveControl(), map->CurveControl());
}

// The copy evaluates like the original.
TEST_F(CloneTest, CopyShadesLikeTheOriginal) {
  MainBlock()->SetValue(p_size, 0, 2.0f);
  MainBlock()->SetValue(p_color2, 0, Color(0.0f, 1.0f, 0.0f));
  FrameTestMap* copy = Clone();
  Interval valid = FOREVER;
  // The copy needs its own Update before shading, because ReadParams is what fills size_ from the
  // block.
  copy->Update(0, valid);
  // The pattern value is 0.5 / 2 = 0.25, so black and green mix to a green of 0.25.
  EXPECT_EQ(copy->EvalColor(At(0.5f)), AColor(0.0f, 0.25f, 0.0f, 1.0f));
}

}  // namespace
