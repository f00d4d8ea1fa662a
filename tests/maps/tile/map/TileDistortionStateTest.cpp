#include <gtest/gtest.h>

#include <vector>

#include "maps/tile/TileBlocks.h"
#include "maps/tile/TileControlStates.h"
#include "maps/tile/TileIds.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ParamMap2.h"
#include "sdk/Reference.h"
#include "tests/maps/tile/map/TileMapFixture.h"

namespace {

using namespace tiletest;

// The main block's rows with "useDistortion" made animatable. The map's own switch takes no
// keys, so its value is the same at every time; only a keyed one tells the time it is read at.
std::vector<ParamDef> rowsWithKeyedDistortion() {
  std::vector<ParamDef> rows = TileMainParams();
  for (ParamDef& row : rows) {
    if (row.id == p_useDistortion) row.flags |= PARAM_ANIMATABLE;
  }
  return rows;
}

// The strength spinner and the two distortion map buttons follow the switch at time 0, not at
// the time the controls are refreshed at.
TEST(TileDistortionState, TheSwitchIsReadAtTimeZero) {
  AttachLibrary();
  ParamBlockDesc2 desc({.id = kMainBlock, .name = "params", .dialog = kMainDialog}, nullptr,
                       rowsWithKeyedDistortion());
  ReferenceHolder holder(CreateParameterBlock2(&desc, nullptr));
  auto* block = dynamic_cast<IParamBlock2*>(holder.Get());
  ASSERT_NE(block, nullptr);
  IParamMap2* rollout = CreateMParamMap2(block, nullptr, Module(), kMainDialog, "Parameters", 0);
  ASSERT_NE(rollout, nullptr);
  constexpr TimeValue kLater = 4800;
  const struct { int atZero, later; } cases[] = {{0, 1}, {1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "at time 0: " << c.atZero);
    ASSERT_TRUE(block->SetKey(p_useDistortion, 0, c.atZero));
    ASSERT_TRUE(block->SetKey(p_useDistortion, kLater, c.later));
    ASSERT_EQ(block->GetInt(p_useDistortion, kLater), c.later);
    EnableTileControls(*rollout, *block, kMapChannel2D, kLater);
    for (int id : {1063, 1064, 1053, 1055}) {
      EXPECT_EQ(IsWindowEnabled(GetDlgItem(rollout->GetHWnd(), id)) != 0, c.atZero != 0) << id;
    }
  }
  DestroyMParamMap2(rollout);
}

}  // namespace
