/*
 * Follows the life of the texture handle that the map makes for the viewport and keeps for later
 * requests. Handle asks the map for it through a maker that counts what it has made and deleted,
 * so the tests can tell a kept handle from a new one. A handle goes when a parameter in certain
 * blocks changes, when display is switched off, when the time leaves its validity or when the map
 * itself is destroyed.
 */
#include <gtest/gtest.h>

#include "shading/CurveBlock.h"
#include "tests/shading/frame/ConstantMap.h"
#include "tests/shading/frame/FrameFixture.h"
#include "tests/support/CountingTexHandles.h"

namespace {

using namespace frametest;

class ViewportTextureTest : public FrameFixture {
 protected:
  uintptr_t Handle(TimeValue t = 0) { return map->GetActiveTexHandle(t, maker); }
  CountingMaker maker{4};
};

TEST_F(ViewportTextureTest, HandleIsKeptWhileValid) {
  const uintptr_t first = Handle();
  EXPECT_EQ(Handle(), first);
  // The second request is answered from the kept handle, so the count stays at one.
  EXPECT_EQ(maker.made, 1);
  EXPECT_EQ(maker.deleted, 0);
}

TEST_F(ViewportTextureTest, AnyParameterChangeDiscardsTheHandle) {
  struct Change {
    const char* what;
    BlockID block;
    ParamID id;
  };
  const Change changes[] = {
      {"size", kMainBlock, p_size},
      {"colour 1", kMainBlock, p_color1},
      {"map 1 switch", kMainBlock, p_map1Enabled},
      {"mapping offset", kCoordBlock, xyz_offset_x},
      {"curve switch", kCurveBlockID, curve_enable},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    const int before = maker.deleted;
    // From the second row on, this returns the handle made by the last check of the row before, so
    // nothing is deleted here and the count taken above still holds.
    const uintptr_t old = Handle();
    IParamBlock2* block = map->Block(change.block);
    const ParamDef* def = block->GetDesc()->FindParam(change.id);
    ASSERT_NE(def, nullptr);
    // The new value must differ from the old one, and how to get that depends on the type: a
    // colour becomes grey, a switch is flipped and a number grows by 1.
    if (def->type == ParamType::Color) {
      block->SetValue(change.id, 0, Color(0.5f, 0.5f, 0.5f));
    } else if (def->type == ParamType::Bool) {
      block->SetValue(change.id, 0, block->GetInt(change.id) == 0);
    } else {
      block->SetValue(change.id, 0, block->GetFloat(change.id) + 1.0f);
    }
    // The old handle is deleted at the change itself, before another one is asked for.
    EXPECT_EQ(maker.deleted, before + 1);
    EXPECT_NE(Handle(), old);
  }
}

TEST_F(ViewportTextureTest, ChangeWithoutParameterKeepsTheHandleButInvalidates) {
  auto* sub = new ConstantMap;
  map->SetSubTexmap(kSlotMap1, sub);
  const uintptr_t first = Handle();
  // Read after the handle is made, since making it may update the sub-map too.
  const int updates = sub->updates;
  // A block change that names no parameter.
  MainBlock()->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
  EXPECT_EQ(maker.deleted, 0);
  EXPECT_EQ(Handle(), first);
  Update();
  EXPECT_EQ(sub->updates, updates + 1);
}

TEST_F(ViewportTextureTest, PerParameterBlockChangeKeepsTheHandle) {
  const uintptr_t first = Handle();
  // Unlike the blocks in the table of changes above, this one does not discard the handle.
  ParamMapBlock()->SetValue(p_sizeMapEnabled, 0, false);
  EXPECT_EQ(maker.deleted, 0);
  EXPECT_EQ(Handle(), first);
}

TEST_F(ViewportTextureTest, SwitchingDisplayOffDiscards) {
  Handle();
  map->ActivateTexDisplay(true);
  EXPECT_EQ(maker.deleted, 0);
  map->ActivateTexDisplay(false);
  EXPECT_EQ(maker.deleted, 1);
  // The maker's second handle is 2, which shows that the old one was not handed out again.
  EXPECT_EQ(Handle(), 2u);
}

TEST_F(ViewportTextureTest, AnimatedMapGetsANewHandleAtAnotherTime) {
  MainBlock()->SetKey(p_size, 0, 1.0f);
  MainBlock()->SetKey(p_size, 100, 2.0f);
  const uintptr_t first = Handle(0);
  EXPECT_EQ(Handle(0), first);
  // The animated size limits the first handle to time 0, so a request at 50 deletes it and makes
  // another.
  EXPECT_NE(Handle(50), first);
  EXPECT_EQ(maker.deleted, 1);
}

TEST_F(ViewportTextureTest, HandleGoesWithTheMap) {
  Handle();
  // Dropping the holder's reference destroys the map, and the map deletes its handle as it goes.
  holder.Set(nullptr);
  EXPECT_EQ(maker.deleted, 1);
}

}  // namespace
