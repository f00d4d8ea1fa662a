/*
 * Checks that a new map and a reset map are in the same state, apart from values a reset is meant
 * to leave alone. One helper states that state for both tests. The second test first changes
 * everything it can reach, since a value still at its default would pass even if Reset did
 * nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sdk/CurveControl.h"
#include "sdk/Reference.h"
#include "sdk/TextureOutput.h"
#include "tests/maps/classes/MapClassTest.h"
#include "tests/maps/classes/ParamValues.h"
#include "tests/support/FixedSubMap.h"

namespace {

using namespace mapclasses;

class ResetTest : public MapClassTest {
 protected:
  void ExpectResetState() {
    for (const ParamValue& v : row.resetValues) ExpectHolds(*map, v);
    // Asserted first, so that the loop below covers exactly the slots the row describes.
    ASSERT_EQ(map->NumSubTexmaps(), row.slotCount);
    for (int slot = 0; slot < map->NumSubTexmaps(); ++slot) {
      EXPECT_EQ(map->GetSubTexmap(slot), nullptr) << "slot " << slot;
    }
    for (const Slot& s : row.slots) {
      if (s.block >= 0) {
        EXPECT_EQ(Block(s.block)->GetTexmap(s.param), nullptr) << s.slot;
      }
    }
    EXPECT_EQ(map->NumRefs(), row.refCount);
    if (row.outputRef >= 0) {
      EXPECT_NE(map->GetReference(row.outputRef), nullptr);
    }
    if (row.curveControlRef >= 0) {
      ASSERT_NE(Curve(), nullptr);
    }
  }
  // Call only for a class whose curveControlRef is not negative; the result is null if another
  // kind of object is held there.
  ICurveCtl* Curve() const {
    return dynamic_cast<ICurveCtl*>(map->GetReference(row.curveControlRef));
  }
};

TEST_P(ResetTest, NewMapHoldsTheResetValues) {
  ExpectResetState();
  for (const KeptValue& kept : row.keptValues) ExpectHolds(*map, kept.newMap);
}

TEST_P(ResetTest, ResetUndoesEveryChangeAndKeepsWhatItLeaves) {
  Prepare();
  for (const ParamValue& v : row.resetValues) {
    const ParamDef* def = Block(v.block)->GetDesc()->FindParam(v.id);
    ASSERT_NE(def, nullptr) << v.name;
    const ParamDefault other = OtherValue(*def, v.value);
    // OtherValue has no different value for lists and maps, so they are skipped; map slots are
    // filled below instead.
    if (!IsListType(def->type) && def->type != ::ParamType::Map) Write(*map, v.block, v.id, other);
  }
  for (const KeptValue& kept : row.keptValues) {
    Write(*map, kept.newMap.block, kept.newMap.id, kept.set);
  }
  // Held here too: a slot that does not take the map leaves it to its holder to free.
  std::vector<std::unique_ptr<ReferenceHolder>> subMaps;
  for (int slot = 0; slot < map->NumSubTexmaps(); ++slot) {
    auto* subMap = new FixedSubMap(0.5f);
    subMaps.push_back(std::make_unique<ReferenceHolder>(subMap));
    map->SetSubTexmap(slot, subMap);
  }
  if (row.curveControlRef >= 0) {
    ICurve* curve = Curve()->GetControlCurve(0);
    CurvePoint end = curve->GetPoint(0, 1);
    // Pulls the curve off the identity, so that the check of 0.5 after the reset means something.
    end.p.y = 0.25f;
    curve->SetPoint(0, 1, &end);
  }
  // Remembered before the reset, to compare the object's identity afterwards.
  TextureOutput* output =
      row.outputRef >= 0 ? dynamic_cast<TextureOutput*>(map->GetReference(row.outputRef)) : nullptr;
  if (output) output->Block()->SetValue(kOutputInvert, 0, true);

  map->Reset();
  ExpectResetState();
  // A new map has newMap here, but after a reset the value written above must still stand.
  for (const KeptValue& kept : row.keptValues) {
    ExpectHolds(*map, {kept.newMap.block, kept.newMap.id, kept.newMap.name, kept.set});
  }
  if (row.curveControlRef >= 0) {
    // A fresh identity curve.
    EXPECT_FLOAT_EQ(Curve()->GetControlCurve(0)->GetValue(0, 0.5f), 0.5f);
  }
  if (output) {
    // The output object is reset, not replaced.
    EXPECT_EQ(map->GetReference(row.outputRef), output);
    EXPECT_EQ(output->Block()->GetInt(kOutputInvert), 0);
  }
}

INSTANTIATE_FOR_EVERY_MAP_CLASS(ResetTest);

}  // namespace
