/*
 * Checks how adding, moving, removing, resetting and cloning keys carries through from the
 * parameter lists to the runtime keys, the texture slots and the references. Tests fill the lists
 * with AddStored() or call the map's key methods, run an update where stored changes must reach
 * the runtime keys, and compare both sides. Key numbers are places in the stored lists, with 0 and
 * 1 as the end keys, while Keys() is ordered by position.
 */
#include <gtest/gtest.h>

#include "maps/gradient/GradientParams.h"
#include "maps/gradient/KeyLookup.h"
#include "tests/maps/gradient/map/GradientMapFixture.h"

namespace {

using namespace gradienttest;

const AColor kRed(1.0f, 0.0f, 0.0f, 1.0f);
const AColor kBlue(0.0f, 0.0f, 1.0f, 1.0f);

// The new key gets number 2 at the end of the list but sorts between the ends, hence 0, 2, 1. Its
// colour is what the black to white ramp gives at 0.25. Three keys make 8 + 3 references and 3 + 3
// texture slots.
TEST_F(GradientMapTest, AddKeyAppendsTheColourThereAndRebuilds) {
  map->addKey(0.25f);
  EXPECT_EQ(keyCount(*Main()), 3);
  EXPECT_EQ(Main()->GetAColor(p_colors, 0, 2), Grey(0.25f));
  EXPECT_EQ(map->Keys().numbers, (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(map->NumRefs(), 11);
  EXPECT_EQ(map->NumSubTexmaps(), 6);
}

TEST_F(GradientMapTest, RemoveKeyRefusesTheEndKeysAndRenumbers) {
  AddStored(0.25f, kRed);
  AddStored(0.75f, kBlue);
  Update();
  map->removeKey(0);
  map->removeKey(1);
  EXPECT_EQ(keyCount(*Main()), 4);
  map->removeKey(2);
  // Key 3 at 0.75 moves down to number 2 when the key at 0.25 goes.
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f, 0.75f}));
  EXPECT_EQ(map->Keys().numbers, (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(keyColorAt(map->Keys(), 0.75f), kBlue);
}

TEST_F(GradientMapTest, MovingKeyZeroStoresThePositionButTheKeyStaysAtZero) {
  Update();
  map->moveKey(0, 0.4f);
  EXPECT_EQ(Main()->GetFloat(p_positions, 0, 0), 0.4f);
  EXPECT_EQ(map->Keys().positions[0], 0.0f);
  // Were the key really at 0.4, the ramp would not give 0.2 here.
  ExpectColorNear(map->EvalColor(At(0.2f)), Grey(0.2f));
}

TEST_F(GradientMapTest, ResetKeysGivesTheTwoDefaultKeysAgain) {
  AddStored(0.25f, kRed, new FixedMap(kRed));
  Main()->SetValue(p_colors, 0, kBlue, 0);
  map->resetKeys();
  EXPECT_EQ(keyCount(*Main()), 2);
  EXPECT_EQ(map->Keys().colors, (std::vector<AColor>{Grey(0.0f), Grey(1.0f)}));
  AddStored(0.5f, kRed);
  map->Reset();
  Update();
  EXPECT_EQ(keyCount(*Main()), 2);
  EXPECT_EQ(map->Keys().count(), 2);
}

// The three fixed slots come first, then one per key: 3 + 4 = 7. Index 7 is thus the first past
// the end and gets an empty name.
TEST_F(GradientMapTest, SlotNamesOfAMapWithFourKeys) {
  AddStored(0.25f, kRed);
  AddStored(0.75f, kBlue);
  Update();
  ASSERT_EQ(map->NumSubTexmaps(), 7);
  const char* expected[] = {"Map",    "Key texture", "Distortion map", "Key #0",
                            "Key #1", "Key #2",      "Key #3"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(map->GetSubTexmapSlotName(i), expected[i]) << i;
  EXPECT_EQ(map->GetSubTexmapSlotName(7), "");
  EXPECT_EQ(map->NumRefs(), 12);
  EXPECT_EQ(map->NumSubs(), 12);
}

TEST_F(GradientMapTest, KeySlotsStoreTheirMapsInTheListAndTheKeys) {
  AddStored(0.5f, kRed);
  Update();
  auto* keyMap = new FixedMap(kBlue);
  map->SetSubTexmap(kSlotKeyMaps + 2, keyMap);
  EXPECT_EQ(Main()->GetTexmap(p_submaps, 0, 2), keyMap);
  EXPECT_EQ(map->GetSubTexmap(kSlotKeyMaps + 2), keyMap);
  EXPECT_EQ(map->GetReference(kRefKeyMaps + 2), keyMap);
  Update();
  ExpectColorNear(map->EvalColor(At(0.5f)), kBlue);
  EXPECT_EQ(map->SubAnimName(kRefKeyMaps + 2), map->GetSubTexmapTVName(kSlotKeyMaps + 2));
}

TEST_F(GradientMapTest, TheSelectedKeySlotNeedsASelection) {
  AddStored(0.5f, kRed);
  Update();
  auto* keyMap = new FixedMap(kBlue);
  map->Keys().selected = -1;
  // Without a selection the map stores no reference, so the holder keeps the texture alive until
  // it is set again below.
  ReferenceHolder keep(keyMap);
  map->SetSubTexmap(kSlotSelectedKeyMap, keyMap);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Main()->GetTexmap(p_submaps, 0, i), nullptr) << i;
  EXPECT_EQ(map->GetSubTexmap(kSlotSelectedKeyMap), nullptr);
  map->Keys().selected = 2;
  map->SetSubTexmap(kSlotSelectedKeyMap, keyMap);
  EXPECT_EQ(Main()->GetTexmap(p_submaps, 0, 2), keyMap);
  EXPECT_EQ(map->GetSubTexmap(kSlotSelectedKeyMap), keyMap);
  EXPECT_EQ(map->GetReference(kRefSelectedKeyMap), keyMap);
}

TEST_F(GradientMapTest, CloneOfThreeKeysClonesTheirMaps) {
  AddStored(0.5f, kRed, new FixedMap(kRed));
  Main()->SetValue(p_submaps, 0, static_cast<Texmap*>(new FixedMap(kBlue)), 1);
  Update();
  RemapDir remap;
  ReferenceHolder copyHolder(map->Clone(remap));
  auto* copy = dynamic_cast<ZelkanGradient*>(copyHolder.Get());
  ASSERT_NE(copy, nullptr);
  Interval valid = FOREVER;
  copy->Update(0, valid);
  EXPECT_EQ(keyCount(*copy->Block(kMainBlock)), 3);
  EXPECT_EQ(copy->Keys().count(), 3);
  for (int key : {1, 2}) {
    auto* original = dynamic_cast<FixedMap*>(map->GetSubTexmap(kSlotKeyMaps + key));
    auto* cloned = dynamic_cast<FixedMap*>(copy->GetSubTexmap(kSlotKeyMaps + key));
    ASSERT_NE(original, nullptr);
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned, original);
    EXPECT_EQ(cloned->Color(), original->Color());
  }
  // Key 0 had no map, and the copy must not gain one.
  EXPECT_EQ(copy->GetSubTexmap(kSlotKeyMaps), nullptr);
  ExpectColorNear(copy->EvalColor(At(0.5f)), kRed);
}

}  // namespace
