/*
 * Checks the stored form of the keys, three parallel lists in a parameter block, and the functions
 * that edit it. The index in the lists is the key's number, and keys 0 and 1 are the end keys.
 * Edits go to the block, while rebuildKeys turns the block into the sorted GradientKeys used for
 * lookup, so a change shows there only after the next rebuild. Positions are limited in that step
 * and not in storage.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "maps/gradient/GradientKeys.h"
#include "maps/gradient/KeyLists.h"
#include "maps/gradient/KeyLookup.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Reference.h"
#include "tests/maps/gradient/FixedMap.h"

namespace {

using namespace gradientmap;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const AColor kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const AColor kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const AColor kRed(1.0f, 0.0f, 0.0f, 1.0f);
const AColor kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const AColor kBlue(0.0f, 0.0f, 1.0f, 1.0f);

// The three key lists and the interpolation, as the map's main block declares them.
ParamBlockDesc2& KeyListDesc() {
  constexpr uint32_t A = PARAM_ANIMATABLE;
  constexpr uint32_t V = PARAM_VARIABLE_SIZE;
  using T = ParamType;
  // clang-format off
  static ParamBlockDesc2 desc(
      {.id = 1, .name = "params", .ref = 0, .flags = BLOCK_AUTO_CONSTRUCT},
      nullptr,
      {
          {.id = 0, .name = "submaps",       .type = T::MapList,        .flags = V | PARAM_SUBANIM},
          {.id = 1, .name = "colors",        .type = T::ColorAlphaList, .flags = A | V},
          {.id = 2, .name = "positions",     .type = T::FloatList,      .flags = A | V},
          {.id = 8, .name = "interpolation", .type = T::Int,            .flags = A},
      });
  // clang-format on
  return desc;
}

// Gives each test a fresh block with the lists still empty; tests that need the two default keys
// call resetKeyLists first.
class KeyLists : public ::testing::Test {
 protected:
  void SetUp() override {
    block = CreateParameterBlock2(&KeyListDesc(), &holder);
    holder.Set(block);
  }

  // Appends to all three lists, since a key counts only when each list has an entry at its index.
  void AddStored(float position, const AColor& color, Texmap* map = nullptr) {
    block->Append(kKeyMaps, map);
    block->Append(kKeyColors, color);
    block->Append(kKeyPositions, position);
  }
  std::vector<float> StoredPositions() const {
    std::vector<float> out;
    for (int i = 0; i < block->Count(kKeyPositions); ++i) {
      out.push_back(block->GetFloat(kKeyPositions, 0, i));
    }
    return out;
  }
  std::vector<AColor> StoredColors() const {
    std::vector<AColor> out;
    for (int i = 0; i < block->Count(kKeyColors); ++i) {
      out.push_back(block->GetAColor(kKeyColors, 0, i));
    }
    return out;
  }
  // Rebuilds at time 0 and drops the validity; the test that checks the validity calls rebuildKeys
  // itself.
  void Rebuild() {
    Interval valid = FOREVER;
    rebuildKeys(keys, *block, 0, valid);
  }

  ReferenceHolder holder;
  IParamBlock2* block = nullptr;
  GradientKeys keys;
};

TEST_F(KeyLists, ResetOfNewListsGivesTheTwoDefaultKeys) {
  EXPECT_EQ(keyCount(*block), 0);
  EXPECT_TRUE(resetKeyLists(*block));
  EXPECT_EQ(keyCount(*block), 2);
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f}));
  EXPECT_EQ(StoredColors(), (std::vector<AColor>{kBlack, kWhite}));
  EXPECT_EQ(block->GetTexmap(kKeyMaps, 0, 0), nullptr);
  EXPECT_EQ(block->GetTexmap(kKeyMaps, 0, 1), nullptr);
}

TEST_F(KeyLists, ResetOfListsWithKeysLeavesOnlyTheTwoDefaultKeys) {
  AddStored(0.3f, kRed, new FixedMap(kRed));
  AddStored(0.9f, kGreen);
  AddStored(0.5f, kBlue);
  EXPECT_TRUE(resetKeyLists(*block));
  EXPECT_EQ(keyCount(*block), 2);
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f}));
  EXPECT_EQ(StoredColors(), (std::vector<AColor>{kBlack, kWhite}));
  EXPECT_EQ(block->GetTexmap(kKeyMaps, 0, 0), nullptr);
}

TEST_F(KeyLists, RebuildUsesTheEndKeysAtZeroAndOneAndLimitsTheOthers) {
  AddStored(0.4f, kRed);    // key 0, used at 0
  AddStored(0.2f, kGreen);  // key 1, used at 1
  AddStored(0.7f, kBlue);
  AddStored(-1.0f, kWhite);
  AddStored(kNaN, kBlack);
  AddStored(2.0f, kRed);
  Rebuild();
  // Key 0 is placed at 0 and key 1 at 1 whatever is stored. The others are limited: -1 and NaN
  // become 0, 2 becomes 1. A stable sort of 0, 1, 0.7, 0, 0, 1 by position then gives this order.
  EXPECT_EQ(keys.numbers, (std::vector<int>{0, 3, 4, 2, 1, 5}));
  EXPECT_EQ(keys.positions, (std::vector<float>{0.0f, 0.0f, 0.0f, 0.7f, 1.0f, 1.0f}));
  EXPECT_EQ(keyColorAt(keys, 0.0f), kRed);
  EXPECT_EQ(keyColorAt(keys, 1.0f), kRed);  // key 5 sorts after key 1 at 1
  // The stored value of key 0 is kept.
  EXPECT_EQ(block->GetFloat(kKeyPositions, 0, 0), 0.4f);
}

TEST_F(KeyLists, RebuildReadsTheInterpolationAndOnlyCompleteKeys) {
  AddStored(0.0f, kRed);
  AddStored(1.0f, kBlue);
  block->Append(kKeyPositions, 0.5f);  // a position without colour and map: no key
  block->Append(kKeyColors, kGreen);
  block->SetValue(kInterpolationParam, 0, static_cast<int>(kSolidLeft));
  // Set to a different mode first, so that kSolidLeft can only have come from the block.
  keys.interpolation = kLinear;
  Rebuild();
  // Positions and colours have three entries but maps only two, so index 2 is not a complete key.
  EXPECT_EQ(keys.count(), 2);
  EXPECT_EQ(keys.interpolation, kSolidLeft);
  EXPECT_EQ(keyColorAt(keys, 0.7f), kRed);
}

TEST_F(KeyLists, RebuildOfEmptyListsKeepsTheDefaultKeys) {
  // With nothing stored, the list keeps its black and white keys, so a lookup still has two ends
  // to work with.
  Rebuild();
  EXPECT_EQ(keys.numbers, (std::vector<int>{0, 1}));
  EXPECT_EQ(keys.colors, (std::vector<AColor>{kBlack, kWhite}));
}

TEST_F(KeyLists, RebuildUpdatesKeyMapsAndNarrowsTheValidity) {
  auto* map = new FixedMap(kGreen);
  map->validity = Interval(0, 160);
  resetKeyLists(*block);
  AddStored(0.5f, kBlue, map);
  Interval valid = FOREVER;
  rebuildKeys(keys, *block, 0, valid);
  // The rebuild updates the key's map once and cuts the validity from FOREVER down to the interval
  // of that map.
  EXPECT_EQ(map->updates, 1);
  EXPECT_EQ(valid, Interval(0, 160));
  EXPECT_EQ(keyMap(keys, 2), map);
}

TEST_F(KeyLists, AddKeyAppendsTheColourAtItsPositionWithTheNextNumber) {
  resetKeyLists(*block);
  // The rebuild has to come first, because the new key takes the colour the gradient already shows
  // at its position: 0.25 of the way from black to white is grey 0.25.
  Rebuild();
  EXPECT_TRUE(addKeyToLists(*block, keys, 0.25f));
  EXPECT_EQ(keyCount(*block), 3);
  EXPECT_EQ(block->GetFloat(kKeyPositions, 0, 2), 0.25f);
  EXPECT_EQ(block->GetAColor(kKeyColors, 0, 2), AColor(0.25f, 0.25f, 0.25f, 1.0f));
  EXPECT_EQ(block->GetTexmap(kKeyMaps, 0, 2), nullptr);
}

TEST_F(KeyLists, AddKeyAfterListsOfUnequalLengthKeepsTheNewKeyWhole) {
  resetKeyLists(*block);
  block->Append(kKeyPositions, 0.9f);  // ignored: no colour or map at index 2
  Rebuild();
  // The surplus position 0.9 must not stay at index 2. Otherwise 0.5 would be stored at index 3
  // and the new colour and map would pair with 0.9.
  addKeyToLists(*block, keys, 0.5f);
  EXPECT_EQ(keyCount(*block), 3);
  EXPECT_EQ(block->GetFloat(kKeyPositions, 0, 2), 0.5f);
  EXPECT_EQ(block->GetAColor(kKeyColors, 0, 2), AColor(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(KeyLists, MoveStoresThePositionUnclampedOnlyForKeys) {
  resetKeyLists(*block);
  AddStored(0.5f, kRed);
  // The stored 1.5 is kept as given, and only the rebuild limits it to 1. Key 0 likewise stores
  // 0.3 but is still used at 0.
  EXPECT_TRUE(moveKeyInLists(*block, 2, 1.5f, 0));
  EXPECT_TRUE(moveKeyInLists(*block, 0, 0.3f, 0));
  // Numbers 3 and -1 name no key; the call changes nothing and still returns true.
  EXPECT_TRUE(moveKeyInLists(*block, 3, 0.1f, 0));
  EXPECT_TRUE(moveKeyInLists(*block, -1, 0.1f, 0));
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.3f, 1.0f, 1.5f}));
  Rebuild();
  EXPECT_EQ(keys.positions, (std::vector<float>{0.0f, 1.0f, 1.0f}));
}

TEST_F(KeyLists, RemoveRefusesTheEndKeysAndRenumbersTheKeysAbove) {
  resetKeyLists(*block);
  AddStored(0.25f, kRed);
  AddStored(0.75f, kBlue);
  EXPECT_FALSE(removeKeyFromLists(*block, 0));
  EXPECT_FALSE(removeKeyFromLists(*block, 1));
  // False is returned only for the end keys. Number 4 is past the last key, 3, so nothing is
  // removed and the result is true.
  EXPECT_TRUE(removeKeyFromLists(*block, 4));
  EXPECT_EQ(keyCount(*block), 4);
  // Removing number 2 shifts the later entries down, so the blue key changes from number 3 to 2.
  // Numbers held elsewhere for higher keys are out of date after this.
  EXPECT_TRUE(removeKeyFromLists(*block, 2));
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f, 0.75f}));
  EXPECT_EQ(StoredColors(), (std::vector<AColor>{kBlack, kWhite, kBlue}));
  Rebuild();
  // Sorted by position the keys are 0 at 0, 2 at 0.75 and 1 at 1, which puts blue at index 1.
  EXPECT_EQ(keys.numbers, (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(keys.colors[1], kBlue);
}

}  // namespace
