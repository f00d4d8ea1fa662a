#include <gtest/gtest.h>

#include "tests/maps/varion/VarionFixture.h"

namespace {

using namespace variontest;

class VarionLifecycleTest : public VarionFixture {};

// Reference 0 is the block and 1..n the entries, an unnamed entry reported as none; setting
// them is ignored. One sub-animatable; the slots are unnamed and cannot be set.
TEST_F(VarionLifecycleTest, ReferencesSubAnimsAndSlots) {
  OpenPictures();
  ASSERT_EQ(map->NumRefs(), 4);
  EXPECT_EQ(map->GetReference(0), Block());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(map->GetReference(i + 1), map->GetSubTexmap(i));
  EXPECT_EQ(map->GetReference(4), nullptr);
  Entry(1)->SetName("");
  EXPECT_EQ(map->GetReference(2), nullptr);
  EXPECT_EQ(map->GetSubTexmap(1), Entry(1));

  auto* flat = new FlatMap(AColor(), Point3());
  ReferenceHolder hold(flat);
  Texmap* before = map->GetSubTexmap(0);
  map->ReplaceReference(1, flat);
  map->SetSubTexmap(0, flat);
  EXPECT_EQ(map->GetSubTexmap(0), before);

  EXPECT_EQ(map->NumSubs(), 1);
  EXPECT_EQ(map->SubAnim(0), Block());
  EXPECT_EQ(map->SubAnim(1), nullptr);
  EXPECT_EQ(map->SubAnimName(0), "Parameters");
  EXPECT_EQ(map->NumSubTexmaps(), 3);
  EXPECT_EQ(map->GetSubTexmapSlotName(0), "");
  EXPECT_EQ(map->NumParamBlocks(), 1);
  EXPECT_EQ(map->GetParamBlock(0), Block());
  EXPECT_EQ(map->GetParamBlock(1), nullptr);
  EXPECT_EQ(map->GetParamBlockByID(0), Block());
  EXPECT_EQ(map->GetParamBlockByID(1), nullptr);
}

// Empty entries of "submaps" are skipped: the pick is among the maps there are.
TEST_F(VarionLifecycleTest, EmptyListEntriesAreSkipped) {
  OpenPictures();
  Block()->SetValue(p_submaps, 0, nullptr, 1);  // drop b.png
  Block()->Resize(p_submaps, 4);                // an empty fourth entry
  Update();
  ASSERT_EQ(map->NumSubTexmaps(), 2);
  EXPECT_EQ(Entry(0)->GetName(), "a.png");
  EXPECT_EQ(Entry(1)->GetName(), "c.png");
  // Material 5 draws 2482 first: entry 2482 mod 2 = 0.
  sc.mtlNum = 5;
  EXPECT_EQ(map->EvalNormalPerturb(sc), kPictures[0].bump);
}

// A list change reaches the map's copy at once, so it never names a map the block let go.
TEST_F(VarionLifecycleTest, ListChangesRenewTheCopyAtOnce) {
  OpenPictures();
  Block()->Resize(p_submaps, 1);
  EXPECT_EQ(map->NumSubTexmaps(), 1);
  EXPECT_EQ(map->NumRefs(), 2);
}

// The clone's block carries the list: cloned entries, shared where the original shares them;
// its copy holds empty entries until its first update.
TEST_F(VarionLifecycleTest, CloneCarriesTheListInItsBlock) {
  OpenPictures();
  Block()->Append(p_submaps, Entry(0));  // a.png twice
  Set({{p_rnd_hue, 33}});
  map->SetName("pellion 1");
  Update();
  ReferenceHolder copyHolder(CloneRefHierarchy(map));
  auto* copy = dynamic_cast<Varion*>(copyHolder.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), "pellion 1");
  ASSERT_EQ(copy->NumSubTexmaps(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(copy->GetSubTexmap(i), nullptr);
  EXPECT_NE(copy->Block(), Block());
  EXPECT_EQ(copy->Block()->GetFloat(p_rnd_hue), 33.0f);
  Interval valid = FOREVER;
  copy->Update(0, valid);
  ASSERT_EQ(copy->NumSubTexmaps(), 4);
  for (int i = 0; i < 4; ++i) {
    auto* entry = dynamic_cast<TestBitmap*>(copy->GetSubTexmap(i));
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry, map->GetSubTexmap(i));
    EXPECT_EQ(entry->FileName(), Entry(i)->FileName());
  }
  EXPECT_EQ(copy->GetSubTexmap(3), copy->GetSubTexmap(0));
  for (int m = 0; m < 8; ++m) {
    TestShadeContext a, b;
    a.mtlNum = b.mtlNum = m;
    EXPECT_EQ(copy->EvalColor(a), map->EvalColor(b)) << m;
  }
  // The original keeps its own entries.
  EXPECT_EQ(Entry(0)->FileName(), "/maps/a.png");
  copy->Block()->Resize(p_submaps, 0);
  EXPECT_EQ(map->NumSubTexmaps(), 4);
}

// Update is due again after any change; a constant block keeps the validity forever, a key
// narrows it to the instant.
TEST_F(VarionLifecycleTest, ValidityFollowsTheBlock) {
  OpenPictures();
  EXPECT_EQ(map->Validity(0), FOREVER);
  Block()->SetKey(p_all_hue, 0, 0.0f);
  Block()->SetKey(p_all_hue, 100, 50.0f);
  EXPECT_EQ(map->Validity(50), Interval(50, 50));
}

}  // namespace
