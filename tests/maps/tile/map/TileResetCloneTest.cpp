#include <gtest/gtest.h>

#include "tests/maps/tile/map/TileMapFixture.h"

namespace {

using namespace tiletest;

using TileResetTest = TileMapFixture;
using TileCloneTest = TileMapFixture;

TEST_F(TileResetTest, ResetTurnsAColourSwitchOnAgain) {
  Set(p_map3Enabled, false);
  map->Reset();
  EXPECT_EQ(Main()->GetInt(p_map3Enabled), 1);
}

// The next update after a reset reads the reset values.
TEST_F(TileResetTest, ResetEmptiesTheValidity) {
  Update();
  Main()->SetValue(p_style, 0, 2);
  Update();
  EXPECT_EQ(map->Pattern().rows.size(), 1u);
  map->Reset();
  Update();
  EXPECT_EQ(map->Pattern().rows.size(), 2u);
  EXPECT_EQ(map->Cache().style, 3);
}

// The copy builds its own pattern at its first update.
TEST_F(TileCloneTest, ACloneBuildsItsOwnPatternAtItsFirstUpdate) {
  Set(p_style, 0);
  Set(p_pattern, "-.25,1,1,.5/0,.5,1");
  Update();
  ReferenceHolder copyHolder(CloneRefHierarchy(map));
  auto* copy = dynamic_cast<ZelkanTile*>(copyHolder.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->Pattern().rows.empty());
  Interval valid = FOREVER;
  copy->Update(0, valid);
  EXPECT_EQ(copy->Pattern().rows.size(), 2u);
}

}  // namespace
