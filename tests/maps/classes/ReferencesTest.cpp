/*
 * Checks how a map exposes its parts: references, parameter blocks, sub-map slots, the buttons
 * that show them and the viewport texture. The tests take their expectations from the row of the
 * class under test and apply them to a newly made map. The three suite names stand for one
 * fixture, so that each suite can be instantiated for a different set of classes. Negative numbers
 * in a row mean that the class lacks the part, and its check is skipped.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/CurveControl.h"
#include "sdk/MaterialEditor.h"
#include "sdk/TextureOutput.h"
#include "sdk/Window.h"
#include "tests/maps/classes/MapClassTest.h"
#include "tests/maps/classes/ParamValues.h"
#include "tests/support/CountingTexHandles.h"
#include "tests/support/FixedSubMap.h"

namespace {

using namespace mapclasses;

using ReferencesTest = MapClassTest;
using SlotsTest = MapClassTest;
using SlotButtonsTest = MapClassTest;

TEST_P(ReferencesTest, ReferencesOfANewMapWithTheirNames) {
  ASSERT_EQ(map->NumRefs(), row.refCount);
  ASSERT_EQ(map->NumSubs(), row.subCount);
  for (const NamedRef& n : row.namedRefs) {
    EXPECT_EQ(map->SubAnimName(n.ref), n.name) << n.ref;
    EXPECT_EQ(map->SubAnim(n.ref), map->GetReference(n.ref)) << n.ref;
  }
  for (const BlockRef& b : row.blockRefs) {
    // The cast is asserted before use, because the reference could hold nothing or another kind of
    // object. The last check then requires the very same block as the lookup by id, not just one
    // with an equal id.
    auto* block = dynamic_cast<IParamBlock2*>(map->GetReference(b.ref));
    ASSERT_NE(block, nullptr) << b.ref;
    EXPECT_EQ(block->ID(), b.block) << b.ref;
    EXPECT_EQ(block, Block(b.block)) << b.ref;
  }
  if (row.outputRef >= 0) {
    EXPECT_NE(dynamic_cast<TextureOutput*>(map->GetReference(row.outputRef)), nullptr);
  }
  if (row.curveControlRef >= 0) {
    EXPECT_NE(dynamic_cast<ICurveCtl*>(map->GetReference(row.curveControlRef)), nullptr);
  }
  // A parameter that points to an object and the reference that owns a place for it must lead to
  // the same object.
  for (const HeldTarget& held : row.heldTargets) {
    EXPECT_EQ(Block(held.block)->GetReferenceTarget(held.id), map->GetReference(held.ref))
        << held.ref;
  }
  for (int ref = row.firstEmptyRef; ref < row.lastEmptyRef; ++ref) {
    EXPECT_EQ(map->GetReference(ref), nullptr) << ref;
  }
}

TEST_P(ReferencesTest, BlocksByIndexAndById) {
  const int count = static_cast<int>(row.blocksByIndex.size());
  ASSERT_EQ(map->NumParamBlocks(), count);
  for (int i = 0; i < count; ++i) {
    ASSERT_NE(map->GetParamBlock(i), nullptr) << i;
    EXPECT_EQ(map->GetParamBlock(i)->ID(), row.blocksByIndex[static_cast<size_t>(i)]) << i;
  }
  for (const BlockTable& table : row.blocks) {
    ASSERT_NE(map->GetParamBlockByID(table.id), nullptr) << table.id;
    EXPECT_EQ(map->GetParamBlockByID(table.id)->ID(), table.id);
  }
  // Some classes answer an unknown index or id with a particular block, others with null; the row
  // says which.
  IParamBlock2* other = row.otherBlock ? Block(*row.otherBlock) : nullptr;
  // With the four blocks of the noise map this asks for indices 4, 8 and -1, then for ids 4, 9 and
  // -1. A class can pass only if its own blocks do not use those ids.
  for (int i : {count, count + 4, -1}) EXPECT_EQ(map->GetParamBlock(i), other) << i;
  for (BlockID id : {count, 9, -1}) EXPECT_EQ(map->GetParamBlockByID(id), other) << id;
}

// Each slot's map sits in its reference and in the parameter that shows it; the slot's
// reference is named by the slot and its map.
TEST_P(SlotsTest, SlotsNamedAndHeldInTheirReferences) {
  ASSERT_EQ(map->NumSubTexmaps(), row.slotCount);
  for (const Slot& s : row.slots) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(map->GetSubTexmapSlotName(s.slot), s.name);
    EXPECT_TRUE(map->SubTexmapOn(s.slot));
    EXPECT_EQ(map->SubAnimName(s.ref), s.name) << "an empty slot";
    auto* sub = new FixedSubMap(0.5f);
    sub->SetName("sub");
    map->SetSubTexmap(s.slot, sub);
    EXPECT_EQ(map->GetSubTexmap(s.slot), sub);
    EXPECT_EQ(map->GetReference(s.ref), sub);
    EXPECT_EQ(map->SubAnim(s.ref), sub);
    // For the first noise slot the name goes from "Color 1" to "Color 1: sub".
    EXPECT_EQ(map->SubAnimName(s.ref), std::string(s.name) + ": sub");
    // A negative block marks a slot that no parameter shows.
    if (s.block >= 0) {
      EXPECT_EQ(Block(s.block)->GetTexmap(s.param), sub);
    }
  }
  EXPECT_EQ(map->GetSubTexmapSlotName(row.slotCount), "");
  EXPECT_EQ(map->GetSubTexmapSlotName(-1), "");
}

// Setting a slot shows the map on its button at once, in whichever rollout holds it.
TEST_P(SlotButtonsTest, SetSubTexmapRefreshesTheSlotsButton) {
  MaterialEditor editor;
  // The editor is opened before any slot is filled, so the buttons have to be updated in place and
  // cannot pick the map up while being created.
  editor.Edit(map);
  for (const SlotButton& c : row.slotButtons) {
    SCOPED_TRACE(c.slot);
    HWND page = editor.FindRollout(c.dialog);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(GetDlgItem(page, c.button)->text(), "None");
    auto* sub = new FixedSubMap(0.5f);
    // The slot number makes each name different: a button that shows the map of another slot
    // fails.
    sub->SetName("Veneer " + std::to_string(c.slot));
    map->SetSubTexmap(c.slot, sub);
    EXPECT_EQ(GetDlgItem(page, c.button)->text(), sub->GetName());
  }
}

// The viewport texture is made once and kept until a change that renews it or until display
// is switched off.
TEST_P(ReferencesTest, ChangesThatRenewTheViewportTexture) {
  Prepare();
  CountingMaker maker;
  EXPECT_EQ(map->GetActiveTexHandle(0, maker), 1u);
  EXPECT_EQ(map->GetActiveTexHandle(0, maker), 1u);
  ASSERT_EQ(maker.made, 1);
  for (const BlockChange& change : row.viewportChanges) {
    SCOPED_TRACE("block " + std::to_string(change.block) + " parameter " +
                 std::to_string(change.id));
    // Changes add up over the loop, so the counts are taken anew before each one.
    const int made = maker.made;
    const int deleted = maker.deleted;
    // A negative id stands for a change message from the block as a whole, without a parameter
    // being written.
    if (change.id < 0) {
      Block(change.block)->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
    } else {
      Write(*map, change.block, change.id, change.value);
    }
    // The texture is made on request, so a renewal shows only after asking again. Handles are
    // numbered as they are made, which is why the newest equals the count.
    const uintptr_t handle = map->GetActiveTexHandle(0, maker);
    EXPECT_EQ(maker.made, made + (change.renews ? 1 : 0));
    EXPECT_EQ(maker.deleted, deleted + (change.renews ? 1 : 0));
    EXPECT_EQ(handle, static_cast<uintptr_t>(maker.made));
  }
  // The noise map arrives here with 2 made, one for the start and one for the new size. Switching
  // off brings the deleted count to 2, the next request makes a third, and the last switch-off
  // deletes that too.
  const int made = maker.made;
  map->ActivateTexDisplay(false);
  EXPECT_EQ(maker.deleted, made);
  map->GetActiveTexHandle(0, maker);
  EXPECT_EQ(maker.made, made + 1);
  // The handle belongs to the maker, which goes before the map does.
  map->ActivateTexDisplay(false);
  EXPECT_EQ(maker.deleted, made + 1);
}

INSTANTIATE_FOR_EVERY_MAP_CLASS(ReferencesTest);
// Classes without slots are left out, since the loop over slots would have nothing to check.
INSTANTIATE_FOR_MAP_CLASSES_WHERE(SlotsTest, [](const MapRow& r) { return r.slotCount > 0; });
INSTANTIATE_FOR_MAP_CLASSES_WHERE(SlotButtonsTest,
                                  [](const MapRow& r) { return !r.slotButtons.empty(); });

}  // namespace
