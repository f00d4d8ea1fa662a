/*
 * Clones a map with its reference hierarchy and compares the copy with the original: values,
 * slots, ownership and evaluated results. Each test first sets the fixture's map up with a scene
 * from its row, if there is one, then clones it. The copy is kept by a holder in the fixture, so
 * it lives until the test is over. Objects must differ by address while their contents agree.
 */
#include <gtest/gtest.h>

#include "tests/maps/classes/MapClassTest.h"
#include "tests/support/TestShadeContext.h"

namespace {

using namespace mapclasses;

class CloneTest : public MapClassTest {
 protected:
  Texmap* Clone() {
    // The holder takes the clone before the cast, so a clone that isn't a Texmap is still held and
    // the caller gets null.
    cloneHolder.Set(CloneRefHierarchy(map));
    return dynamic_cast<Texmap*>(cloneHolder.Get());
  }
  // Every value of every block of copy equals the original's.
  void ExpectValuesCopied(Texmap& copy) {
    for (const BlockTable& table : row.blocks) {
      IParamBlock2* mine = Block(table.id);
      IParamBlock2* its = copy.GetParamBlockByID(table.id);
      // An ASSERT in a helper returns from the helper only: the remaining blocks go uncompared,
      // but the calling test carries on.
      ASSERT_NE(its, nullptr) << table.id;
      for (int i = 0; i < mine->GetDesc()->Count(); ++i) {
        const ParamDef& def = mine->GetDesc()->ParamAt(i);
        SCOPED_TRACE(def.name);
        switch (def.type) {
          case ::ParamType::Float:
            EXPECT_EQ(its->GetFloat(def.id), mine->GetFloat(def.id));
            break;
          case ::ParamType::Int:
          case ::ParamType::Bool:
            EXPECT_EQ(its->GetInt(def.id), mine->GetInt(def.id));
            break;
          case ::ParamType::Color:
            EXPECT_EQ(its->GetColor(def.id), mine->GetColor(def.id));
            break;
          case ::ParamType::String:
            EXPECT_EQ(its->GetStr(def.id), mine->GetStr(def.id));
            break;
          // Parameters of other types aren't compared here; for texture maps, the slot and
          // reference checks in the tests do that.
          default:
            break;
        }
      }
    }
  }
  ReferenceHolder cloneHolder;
};

// The clone holds clones of the assigned slots' maps, in their references and parameters, and
// nothing in the others, with every value as the original has it.
TEST_P(CloneTest, AssignedSlotsAreClonedAndValuesCopied) {
  if (row.cloneScene) row.cloneScene(*map);
  map->SetName("Warp");
  // Updated before cloning, so the copy is taken from a map already in use; the other tests clone
  // before any update.
  Update(*map);

  Texmap* copy = Clone();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, map);
  ASSERT_TRUE(row.isClass(copy));
  EXPECT_EQ(copy->GetName(), "Warp");
  ASSERT_EQ(copy->NumSubTexmaps(), map->NumSubTexmaps());
  int assigned = 0;
  for (int slot = 0; slot < copy->NumSubTexmaps(); ++slot) {
    SCOPED_TRACE(slot);
    Texmap* original = map->GetSubTexmap(slot);
    Texmap* sub = copy->GetSubTexmap(slot);
    // An empty slot must stay empty in the copy and has nothing more to compare.
    if (!original) {
      EXPECT_EQ(sub, nullptr);
      continue;
    }
    ++assigned;
    ASSERT_NE(sub, nullptr);
    // A clone that shared the original's map would pass the class and value checks below, so the
    // address is compared first.
    EXPECT_NE(sub, original);
    EXPECT_EQ(sub->ClassID(), original->ClassID());
    TestShadeContext sc;
    EXPECT_EQ(sub->EvalMono(sc), original->EvalMono(sc));
  }
  // Without this, a scene that left every slot empty would pass the loop without comparing one
  // clone.
  if (row.cloneScene && row.slotCount > 0) {
    EXPECT_GT(assigned, 0) << "the scene assigns slots";
  }
  for (const Slot& s : row.slots) {
    SCOPED_TRACE(s.slot);
    // A slot's map can be reached by slot, by reference and, when block isn't negative, by
    // parameter. All must lead to the same object, or an edit through one would miss the others.
    EXPECT_EQ(copy->GetReference(s.ref), copy->GetSubTexmap(s.slot));
    if (s.block >= 0) {
      EXPECT_EQ(copy->GetParamBlockByID(s.block)->GetTexmap(s.param), copy->GetSubTexmap(s.slot));
    }
  }
  ExpectValuesCopied(*copy);
}

// The clone's blocks, output and curve are its own, held where the original holds its own.
TEST_P(CloneTest, CloneHasItsOwnBlocksAndReferenceTargets) {
  if (row.cloneScene) row.cloneScene(*map);
  Texmap* copy = Clone();
  ASSERT_NE(copy, nullptr);
  for (const BlockRef& b : row.blockRefs) {
    ASSERT_NE(copy->GetReference(b.ref), nullptr) << b.ref;
    EXPECT_NE(copy->GetReference(b.ref), map->GetReference(b.ref)) << b.ref;
    auto* block = dynamic_cast<IParamBlock2*>(copy->GetReference(b.ref));
    ASSERT_NE(block, nullptr) << b.ref;
    EXPECT_EQ(block->ID(), b.block);
    // The owner must be the copy: a block still pointing at the original would pass the address
    // check above.
    EXPECT_EQ(block->GetOwner(), copy) << b.ref;
  }
  for (int ref : {row.outputRef, row.curveControlRef}) {
    // A negative index means the class has no such reference.
    if (ref < 0) continue;
    ASSERT_NE(copy->GetReference(ref), nullptr) << ref;
    EXPECT_NE(copy->GetReference(ref), map->GetReference(ref)) << ref;
  }
  for (const HeldTarget& held : row.heldTargets) {
    // The block's parameter and the map's own reference must name one target within the copy.
    EXPECT_EQ(copy->GetParamBlockByID(held.block)->GetReferenceTarget(held.id),
              copy->GetReference(held.ref))
        << held.ref;
  }
  ExpectValuesCopied(*copy);
}

// Updated, the clone evaluates like its original.
TEST_P(CloneTest, CloneEvaluatesLikeTheOriginal) {
  if (row.evaluationScene) row.evaluationScene(*map);
  Texmap* copy = Clone();
  ASSERT_NE(copy, nullptr);
  // Both are updated after cloning, so neither evaluates with state the other has prepared.
  Update(*map);
  Update(*copy);
  // One context for each map, placed alike, keeps anything left in a context by one evaluation
  // from reaching the other map.
  TestShadeContext mine, its;
  for (const Point3& p : row.evaluationPoints) {
    SCOPED_TRACE(p.x);
    row.place(mine, p);
    row.place(its, p);
    EXPECT_EQ(copy->EvalColor(its), map->EvalColor(mine));
    EXPECT_EQ(copy->EvalMono(its), map->EvalMono(mine));
    EXPECT_EQ(copy->EvalNormalPerturb(its), map->EvalNormalPerturb(mine));
  }
}

INSTANTIATE_FOR_EVERY_MAP_CLASS(CloneTest);

}  // namespace
