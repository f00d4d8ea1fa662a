#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/DialogLayouts.h"
#include "sdk/RolloutLayoutCheck.h"
#include "tests/maps/tile/map/TileMapFixture.h"
#include "tests/support/BlockRows.h"

namespace {

using namespace tiletest;

using T = ParamType;
using C = ControlKind;

// clang-format off
const BlockRow kMainRows[] = {
    {33, "color1", T::Color, true, 0, {}, C::ColorSwatch, {1047}, "Color 1", -1, -1, Color(1, 1, 1)},
    {34, "color2", T::Color, true, 0, {}, C::ColorSwatch, {1048}, "Color 2", -1, -1, Color(0, 0, 0)},
    {35, "color3", T::Color, true, 0, {}, C::ColorSwatch, {1049}, "Color 3", -1, -1, Color(0.5f, 0.5f, 0.5f)},
    {36, "map1", T::Map, false, 0, {}, C::MapButton, {1051}, "Map 1", 2, 0},
    {37, "map2", T::Map, false, 0, {}, C::MapButton, {1052}, "Map 2", 3, 1},
    {38, "map3", T::Map, false, 0, {}, C::MapButton, {1054}, "Map 3", 4, 2},
    {39, "map1Enabled", T::Bool, false, 1, {}, C::CheckBox, {1640}, "Map 1 Enable"},
    {40, "map2Enabled", T::Bool, false, 1, {}, C::CheckBox, {1641}, "Map 2 Enable"},
    {41, "map3Enabled", T::Bool, false, 1, {}, C::CheckBox, {1644}, "Map 3 Enable"},
    {32, "lockEdge", T::Bool, false, 1, {}, C::CheckButton, {1056}, "Lock edge"},
    {0, "style", T::Int, false, 0, {}, C::ListBox, {1018}, "Tile style"},
    {1, "size", T::Float, true, 25, {0, 1000000}, C::FloatSpinner, {1020, 1022}, "Tile size"},
    {2, "tileWidth", T::Float, true, 4, {0, 1000000}, C::FloatSpinner, {1021, 1023}, "Tile width"},
    {3, "tileheight", T::Float, true, 2, {0, 1000000}, C::FloatSpinner, {1024, 1025}, "Tile height"},
    {4, "edgeWidth", T::Float, true, 0.1f, {0, 1000000}, C::FloatSpinner, {1026, 1027}, "Tile edge width"},
    {5, "edgeheight", T::Float, true, 0.1f, {0, 1000000}, C::FloatSpinner, {1028, 1029}, "Tile edge height"},
    {6, "tileWidth2", T::Float, true, 0, {0, 100}, C::FloatSpinner, {1036, 1043}, "Tile width variation"},
    {7, "tileheight2", T::Float, true, 0, {0, 100}, C::FloatSpinner, {1038, 1044}, "Tile height variation"},
    {8, "edgeWidth2", T::Float, true, 0, {0, 100}, C::FloatSpinner, {1040, 1045}, "Edge width variation"},
    {9, "edgeheight2", T::Float, true, 0, {0, 100}, C::FloatSpinner, {1041, 1042}, "Edge height variation"},
    {10, "soften", T::Int, false, 2, {}, C::ListBox, {1019}, "Tile soften"},
    {11, "softenRad", T::Float, true, 0.1f, {0, 1000000}, C::FloatSpinner, {1069, 1070}, "Tile soften radius"},
    {12, "pb_round", T::Bool, false, 1, {}, C::CheckBox, {1647}, "Tile round"},
    {13, "roundRad", T::Float, true, 0.3f, {0, 1000000}, C::FloatSpinner, {1071, 1072}, "Tile round radius"},
    {44, "pb_auto", T::Int, false, 5, {}, C::ListBox, {1039}, "Auto scaling"},
    {14, "mapUV", T::Bool, false, 1, {}, C::CheckBox, {1648}, "Map UV"},
    {15, "uvChannel", T::Int, true, 1, {1, 99}, C::PositiveIntSpinner, {1073, 1074}, "UVW Channel"},
    {16, "pb_randX", T::Float, true, 0, {0, 1000000}, C::FloatSpinner, {1094, 1095}, "Random X offset"},
    {17, "pb_randY", T::Float, true, 0, {0, 1000000}, C::FloatSpinner, {1101, 1102}, "Random Y offset"},
    {18, "pb_randSX", T::Float, true, 0, {0, 1000000}, C::FloatSpinner, {1096, 1097}, "Random X scale"},
    {19, "pb_randSY", T::Float, true, 0, {0, 1000000}, C::FloatSpinner, {1103, 1104}, "Random Y scale"},
    {27, "pb_lock", T::Bool, false, 1, {}, C::CheckButton, {1115}, "Uniform scale"},
    {20, "rotUV", T::Int, false, 2, {}, C::ListBox, {1037}, "Rot UV"},
    {21, "pb_randRot", T::Float, true, 0, {0, 180}, C::FloatSpinner, {1105, 1106}, "Random Rotation"},
    {22, "pb_flipX", T::Bool, false, 1, {}, C::CheckBox, {1078}, "Flip X-axis"},
    {23, "pb_flipY", T::Bool, false, 1, {}, C::CheckBox, {1651}, "Flip Y-axis"},
    {24, "pb_randZ", T::Bool, false, 1, {}, C::CheckBox, {1653}, "Support"},
    {25, "pb_center", T::Bool, false, 1, {}, C::CheckBox, {1649}, "Center mapping"},
    {26, "pb_center_channel", T::Int, true, 1, {1, 99}, C::PositiveIntSpinner, {1075, 1076}, "UVV Channel 2"},
    {28, "map4", T::Map, false, 0, {}, C::MapButton, {1053}, "Distortion map", 5, 3},
    {29, "map5", T::Map, false, 0, {}, C::MapButton, {1055}, "Distortion strength map", 6, 4},
    {31, "distortionStr", T::Float, true, 0.1f, {0, 1000}, C::FloatSpinner, {1063, 1064}, "Distortion strength"},
    {30, "useDistortion", T::Bool, false, 0, {}, C::CheckBox, {1643}, "Use distortion"},
    {42, "Output", T::RefTarget, false, 0, {}, C::None, {}, "Output", 9},
    {43, "pattern", T::String, false, 0, {}, C::EditBox, {1059}, "Pattern string", -1, -1, {}, "0,1,1/.5,.5,1"},
};

const BlockRow kParamMapRows[] = {
    {0, "bmap1", T::Map, false, 0, {}, C::MapButton, {1033}, "Map1", 7, 5},
    {2, "bmap1Enabled", T::Bool, false, 1, {}, C::CheckBox, {1640}, "MapOn1"},
    {1, "bmap2", T::Map, false, 0, {}, C::MapButton, {1034}, "Map2", 8, 6},
    {3, "bmap2Enabled", T::Bool, false, 1, {}, C::CheckBox, {1641}, "MapOn2"},
};
// clang-format on

class TileBlocksTest : public ::testing::Test {
 protected:
  TileBlocksTest() { AttachLibrary(); }
  ParamBlockDesc2& Desc(BlockID id) { return *GetZelkanTileDesc()->GetParamBlockDescByID(id); }
};

TEST_F(TileBlocksTest, MainBlockDeclaresEveryParameter) {
  ParamBlockDesc2& main = Desc(kMainBlock);
  EXPECT_STREQ(main.InternalName(), "params");
  EXPECT_EQ(main.OwnerRefIndex(), 1);
  EXPECT_EQ(main.DialogID(), 103);
  EXPECT_EQ(main.Text(main.Title()), "Parameters");
  EXPECT_EQ(main.Rollout(), RolloutState::Open);
  EXPECT_TRUE(main.HasFlag(BLOCK_AUTO_CONSTRUCT));
  EXPECT_TRUE(main.HasFlag(BLOCK_AUTO_UI));
  ExpectBlockRows(main, kMainRows);
}

TEST_F(TileBlocksTest, MapParameterBlockDeclaresTheTwoRadiusMaps) {
  ParamBlockDesc2& maps = Desc(kParamMapBlock);
  EXPECT_STREQ(maps.InternalName(), "params");
  EXPECT_EQ(maps.OwnerRefIndex(), 10);
  EXPECT_EQ(maps.DialogID(), 107);
  EXPECT_EQ(maps.Text(maps.Title()), "Map parameters");
  EXPECT_EQ(maps.Rollout(), RolloutState::Closed);
  EXPECT_TRUE(maps.HasFlag(BLOCK_AUTO_CONSTRUCT));
  EXPECT_TRUE(maps.HasFlag(BLOCK_AUTO_UI));
  ExpectBlockRows(maps, kParamMapRows);
}

TEST_F(TileBlocksTest, CoordinateBlockHasTheTileMapsDefaults) {
  ClassDesc2* cd = GetZelkanTileDesc();
  ASSERT_EQ(cd->NumParamBlockDescs(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cd->GetParamBlockDesc(i)->ID(), i);
  ParamBlockDesc2& coords = Desc(kCoordBlock);
  EXPECT_EQ(coords.OwnerRefIndex(), 0);
  EXPECT_EQ(coords.Rollout(), RolloutState::Closed);
  IParamBlock2* block = CreateParameterBlock2(&coords, nullptr);
  ReferenceHolder holder(block);
  EXPECT_EQ(block->GetInt(xyz_map), 1);  // "Explicit Map Channel Real world"
  for (ParamID tile : {xyz_tile_x, xyz_tile_y, xyz_tile_z}) EXPECT_EQ(block->GetInt(tile), 0);
}

TEST_F(TileBlocksTest, RolloutLayoutsHoldEveryControlOfTheirBlocks) {
  const DialogLayout* params = findDialogLayout(103);
  const DialogLayout* maps = findDialogLayout(107);
  ASSERT_NE(params, nullptr);
  ASSERT_NE(maps, nullptr);
  EXPECT_EQ(params->width, 217);
  EXPECT_EQ(params->height, 407);
  EXPECT_EQ(maps->width, 217);
  EXPECT_EQ(maps->height, 27);
  EXPECT_EQ(CheckRolloutLayout(Desc(kMainBlock), *params), std::vector<std::string>{});
  EXPECT_EQ(CheckRolloutLayout(Desc(kParamMapBlock), *maps), std::vector<std::string>{});
  for (const DialogLayout* layout : {params, maps}) {
    for (const DialogControl& control : layout->controls) {
      EXPECT_GE(control.x, 0);
      EXPECT_GE(control.y, 0);
      EXPECT_LE(control.x + control.width, layout->width) << control.id << " " << control.caption;
      EXPECT_LE(control.y + control.height, layout->height) << control.id << " " << control.caption;
    }
  }
}

TEST_F(TileBlocksTest, ParametersRolloutGroupsItsControls) {
  const DialogLayout* params = findDialogLayout(103);
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(Captions(*params, DialogControlKind::Group),
            (std::vector<std::string_view>{"Tiling", "Colors", "Tile UV Mapping (Color #1 and #2)",
                                           "Custom Bond Pattern", "Distortion"}));
  const std::vector<std::string_view> labels = Captions(*params, DialogControlKind::Static);
  for (std::string_view label : {"Pattern:",
                                 "Size:",
                                 "Tile width:",
                                 "\u00b1 %:",
                                 "Tile height:",
                                 "Edge width:",
                                 "Edge height:",
                                 "Soften:",
                                 "Soften radius:",
                                 "Round corners:",
                                 "Round radius:",
                                 "Color #1",
                                 "Color #2",
                                 "Edge",
                                 "Enable tile mapping:",
                                 "Channel:",
                                 "Auto scaling:",
                                 "Random offset",
                                 "\u00b1X:",
                                 "\u00b1Y:",
                                 "Random size",
                                 "+X:",
                                 "+Y:",
                                 "Random rotation",
                                 "Random flip x-axis:",
                                 "Random flip y-axis:",
                                 "Center mapping for solid",
                                 "color for each tile.",
                                 "Enable center mapping:",
                                 "Randomize Pellion and ZelkanGradient:",
                                 "offset, height, width1, width2, ... / offset, height, width1 ...",
                                 "Negative offset will be multiplied by row number try: -.25,1,1",
                                 "Use distortion:",
                                 "Strength:"}) {
    EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
  }
  // The lock sits between the "Color #2" and the "Edge" rows.
  auto row = [&](int id) {
    for (const DialogControl& c : params->controls) {
      if (c.id == id) return c.y;
    }
    return -1;
  };
  EXPECT_GT(row(1056), row(1049));
  EXPECT_LT(row(1056), row(1048));
  EXPECT_EQ(Captions(*findDialogLayout(107), DialogControlKind::Static),
            (std::vector<std::string_view>{"Soften radius", "Round radius"}));
}

// The tile strings join one table with the other maps': no id may stand for two texts.
TEST_F(TileBlocksTest, StringIdsAgreeWithTheSharedTables) {
  std::vector<StringResource> shared(FrameStrings().begin(), FrameStrings().end());
  shared.insert(shared.end(), MappingStrings().begin(), MappingStrings().end());
  shared.insert(shared.end(), NoiseStrings().begin(), NoiseStrings().end());
  shared.insert(shared.end(), WoodStrings().begin(), WoodStrings().end());
  for (const StringResource& tile : TileStrings()) {
    for (const StringResource& other : shared) {
      if (tile.id == other.id) ADD_FAILURE() << "id " << tile.id << " is already " << other.text;
    }
    for (const StringResource& twin : TileStrings()) {
      if (&twin != &tile && twin.id == tile.id) ADD_FAILURE() << "id " << tile.id << " twice";
    }
  }
}

// The ids that the rollout's lists are filled from, with their texts.
TEST_F(TileBlocksTest, ListStringsHaveTheirFixedIds) {
  struct Entry {
    int id;
    const char* text;
  } entries[] = {
      {233, "Custom (See the text field below)"},
      {232, "Herringbone"},
      {142, "Stack Bond"},
      {53, "Stretcher Bond"},
      {54, "Flemish Stretcher Bond"},
      {55, "Common Bond"},
      {56, "Flemish Bond"},
      {57, "Monk Bond"},
      {58, "Flemish Garden Wall Bond"},
      {59, "English Bond"},
      {60, "English Cross Bond"},
      {61, "Double English Cross Bond"},
      {62, "None"},
      {63, "Linear"},
      {64, "Round"},
      {65, "Smooth"},
      {68, "None"},
      {69, "180 Degrees"},
      {70, "90 Degrees"},
      {71, "Random\u00b0"},
      {115, "No auto scale"},
      {116, "UV"},
      {228, "UV Fit"},
      {229, "UV Fit Keep aspect"},
      {230, "UV Normalized"},
      {231, "UV Normalized Keep aspect"},
      {52, "ZelkanTile"},
  };
  for (const Entry& e : entries) {
    char buffer[ModuleStrings::kBufferSize];
    ASSERT_GT(LoadModuleString(Module(), static_cast<UINT>(e.id), buffer, sizeof buffer), 0)
        << e.id;
    EXPECT_STREQ(buffer, e.text) << e.id;
  }
}

}  // namespace
