/*
 * Pins down what the wood map's class declares, without building a map: its parameter blocks, the
 * dialogs that show them and its string ids. The two tables list the expected parameters of the
 * main block and the map parameter block, and ExpectBlockRows holds them against the descriptors.
 * The layout tests then tie these blocks to dialogs 102 and 105. A parameter that is added or
 * given another control therefore needs its table row and its dialog changed together, and perhaps
 * the label lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "maps/wood/WoodIds.h"
#include "maps/wood/ZelkanWoodClassDesc.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/NoiseStrings.h"
#include "resources/WoodStrings.h"
#include "sdk/DialogLayouts.h"
#include "sdk/ParamBlock2.h"
#include "sdk/RolloutLayoutCheck.h"
#include "tests/maps/wood/WoodFixture.h"
#include "tests/support/BlockRows.h"

namespace {

using namespace woodtest;

using T = ParamType;
using C = ControlKind;

// clang-format off
const BlockRow kMainRows[] = {
    {23, "color1", T::Color, true, 0, {}, C::ColorSwatch, {1047}, "Color 1", -1, -1, Color(0.768f, 0.568f, 0.25f)},
    {24, "color2", T::Color, true, 0, {}, C::ColorSwatch, {1048}, "Color 2", -1, -1, Color(0.392f, 0.243f, 0.0f)},
    {25, "color3", T::Color, true, 0, {}, C::ColorSwatch, {1049}, "Color 3", -1, -1, Color(0.549f, 0.337f, 0.0f)},
    {26, "map1", T::Map, false, 0, {}, C::MapButton, {1051}, "Map 1", 2, 0},
    {27, "map2", T::Map, false, 0, {}, C::MapButton, {1052}, "Map 2", 3, 1},
    {28, "map3", T::Map, false, 0, {}, C::MapButton, {1054}, "Map 3", 4, 2},
    {29, "map1Enabled", T::Bool, false, 1, {}, C::CheckBox, {1640}, "Map 1 Enable"},
    {30, "map2Enabled", T::Bool, false, 1, {}, C::CheckBox, {1641}, "Map 2 Enable"},
    {31, "map3Enabled", T::Bool, false, 1, {}, C::CheckBox, {1644}, "Map 3 Enable"},
    {1, "size", T::Float, true, 3, {0.001f, 1000000}, C::FloatSpinner, {1013, 1014}, "Wood size"},
    {16, "treshLow", T::Float, true, 0.3f, {0, 1}, C::FloatSpinner, {1059, 1060}, "Low Threshold"},
    {17, "treshHigh", T::Float, true, 1, {0, 1}, C::FloatSpinner, {1061, 1062}, "High Threshold"},
    {0, "woodType", T::Int, false, 0, {}, C::ComboBox, {1016}, "Wood type"},
    {3, "trunkStr", T::Float, true, 1, {0, 1000000}, C::FloatSpinner, {1009, 1010}, "Trunk wobble strength"},
    {4, "trunkFreq", T::Float, true, 0.04f, {0.001f, 1000000}, C::FloatSpinner, {1011, 1012}, "Trunk wobble frequency"},
    {5, "radialStr", T::Float, true, 0.25f, {0, 1000000}, C::FloatSpinner, {1080, 1081}, "Radial noise strength"},
    {6, "radialFreq", T::Float, true, 0.1f, {0.001f, 1000000}, C::FloatSpinner, {1082, 1083}, "Radial noise frequency"},
    {7, "radialZ", T::Float, true, 0.01f, {0, 1000000}, C::FloatSpinner, {1088, 1089}, "Radial noise z"},
    {8, "angleStr", T::Float, true, 0.1f, {0, 1000000}, C::FloatSpinner, {1084, 1085}, "Angular strength"},
    {9, "angleFreq", T::Float, true, 1, {0.001f, 1000000}, C::FloatSpinner, {1086, 1087}, "Angular frequency"},
    {10, "angleRad", T::Float, true, 15, {0.001f, 1000000}, C::FloatSpinner, {1094, 1095}, "Angular radius"},
    {11, "grainStr", T::Float, true, 0.2f, {0, 1000000}, C::FloatSpinner, {1090, 1091}, "Grain amount"},
    {12, "grainFreq", T::Float, true, 5, {0.001f, 1000000}, C::FloatSpinner, {1092, 1093}, "Grain frequency"},
    {13, "grainLock", T::Bool, false, 0, {}, C::CheckButton, {1646}, "Lock grain"},
    {14, "widthVariation", T::Float, true, 0.5f, {0, 1000000}, C::FloatSpinner, {1057, 1058}, "Width variation"},
    {15, "gainVariation", T::Float, true, 0.75f, {0, 1}, C::FloatSpinner, {1065, 1066}, "Gain variation"},
    {18, "randomSeed", T::Float, true, 12.345f, {0, 1000000}, C::FloatSpinner, {1015, 1017}, "Random seed"},
    {2, "skew", T::Float, true, 0.75f, {0, 1}, C::FloatSpinner, {1073, 1074}, "Skew"},
    {33, "samples", T::Int, true, 4, {1, 1000000}, C::IntSpinner, {1067, 1068}, "Samples"},
    {19, "map4", T::Map, false, 0, {}, C::MapButton, {1053}, "Distortion map", 5, 3},
    {20, "map5", T::Map, false, 0, {}, C::MapButton, {1055}, "Distortion strength map", 6, 4},
    {22, "distortionStr", T::Float, true, 0.1f, {0, 1000}, C::FloatSpinner, {1063, 1064}, "Distortion strength"},
    {21, "useDistortion", T::Bool, false, 0, {}, C::CheckBox, {1643}, "Use distortion"},
    {32, "output", T::RefTarget, false, 0, {}, C::None, {}, "Output", 23},
};

// Map N and flag N, declared in pairs.
const BlockRow kParamMapRows[] = {
    {0, "bmap1", T::Map, false, 0, {}, C::MapButton, {1033}, "Map1", 7, 5},
    {16, "bmap1Enabled", T::Bool, false, 1, {}, C::CheckBox, {1640}, "MapOn1"},
    {1, "bmap2", T::Map, false, 0, {}, C::MapButton, {1034}, "Map2", 8, 6},
    {17, "bmap2Enabled", T::Bool, false, 1, {}, C::CheckBox, {1641}, "MapOn2"},
    {2, "bmap3", T::Map, false, 0, {}, C::MapButton, {1035}, "Map3", 9, 7},
    {18, "bmap3Enabled", T::Bool, false, 1, {}, C::CheckBox, {1644}, "MapOn3"},
    {3, "bmap4", T::Map, false, 0, {}, C::MapButton, {1036}, "Map4", 10, 8},
    {19, "bmap4Enabled", T::Bool, false, 1, {}, C::CheckBox, {1642}, "MapOn4"},
    {4, "bmap5", T::Map, false, 0, {}, C::MapButton, {1037}, "Map5", 11, 9},
    {20, "bmap5Enabled", T::Bool, false, 1, {}, C::CheckBox, {1643}, "MapOn5"},
    {5, "bmap6", T::Map, false, 0, {}, C::MapButton, {1038}, "Map6", 12, 10},
    {21, "bmap6Enabled", T::Bool, false, 1, {}, C::CheckBox, {1645}, "MapOn6"},
    {6, "bmap7", T::Map, false, 0, {}, C::MapButton, {1039}, "Map7", 13, 11},
    {22, "bmap7Enabled", T::Bool, false, 1, {}, C::CheckBox, {1646}, "MapOn7"},
    {7, "bmap8", T::Map, false, 0, {}, C::MapButton, {1040}, "Map8", 14, 12},
    {23, "bmap8Enabled", T::Bool, false, 1, {}, C::CheckBox, {1647}, "MapOn8"},
    {8, "bmap9", T::Map, false, 0, {}, C::MapButton, {1041}, "Map9", 15, 13},
    {24, "bmap9Enabled", T::Bool, false, 1, {}, C::CheckBox, {1648}, "MapOn9"},
    {9, "bmap10", T::Map, false, 0, {}, C::MapButton, {1042}, "Map10", 16, 14},
    {25, "bmap10Enabled", T::Bool, false, 1, {}, C::CheckBox, {1649}, "MapOn10"},
    {10, "bmap11", T::Map, false, 0, {}, C::MapButton, {1043}, "Map11", 17, 15},
    {26, "bmap11Enabled", T::Bool, false, 1, {}, C::CheckBox, {1650}, "MapOn11"},
    {11, "bmap12", T::Map, false, 0, {}, C::MapButton, {1044}, "Map12", 18, 16},
    {27, "bmap12Enabled", T::Bool, false, 1, {}, C::CheckBox, {1651}, "MapOn12"},
    {12, "bmap13", T::Map, false, 0, {}, C::MapButton, {1045}, "Map13", 19, 17},
    {28, "bmap13Enabled", T::Bool, false, 1, {}, C::CheckBox, {1652}, "MapOn13"},
    {13, "bmap14", T::Map, false, 0, {}, C::MapButton, {1046}, "Map14", 20, 18},
    {29, "bmap14Enabled", T::Bool, false, 1, {}, C::CheckBox, {1653}, "MapOn14"},
    {14, "bmap15", T::Map, false, 0, {}, C::MapButton, {1047}, "Map15", 21, 19},
    {30, "bmap15Enabled", T::Bool, false, 1, {}, C::CheckBox, {1654}, "MapOn15"},
    {15, "bmap16", T::Map, false, 0, {}, C::MapButton, {1048}, "Map16", 22, 20},
    {31, "bmap16Enabled", T::Bool, false, 1, {}, C::CheckBox, {1655}, "MapOn16"},
};
// clang-format on

class WoodBlocksTest : public ::testing::Test {
 protected:
  WoodBlocksTest() { AttachLibrary(); }
  // Turns the lookup's pointer into a reference without a null test, so pass only the id of a
  // block the class registers.
  ParamBlockDesc2& Desc(BlockID id) { return *GetZelkanWoodDesc()->GetParamBlockDescByID(id); }
};

TEST_F(WoodBlocksTest, MainBlockDeclaresEveryParameter) {
  ParamBlockDesc2& main = Desc(kMainBlock);
  EXPECT_STREQ(main.InternalName(), "params");
  // Blocks and rows share one numbering of references. The blocks take 0, 1, 24 and 26, the main
  // rows 2 to 6 and 23, the map rows 7 to 22, and the curve block's parameter 25: 0 to 26, each
  // used once. A new reference must not reuse one of them.
  EXPECT_EQ(main.OwnerRefIndex(), 1);
  EXPECT_EQ(main.DialogID(), 102);
  EXPECT_EQ(main.Text(main.Title()), "Parameters");
  EXPECT_EQ(main.Rollout(), RolloutState::Open);
  EXPECT_TRUE(main.HasFlag(BLOCK_AUTO_CONSTRUCT));
  EXPECT_TRUE(main.HasFlag(BLOCK_AUTO_UI));
  // The 34 rows cover the ids 0 to 33 once each, though not in id order. A spinner lists two
  // control ids, which need not be consecutive: the seed has 1015 and 1017, with the wood type's
  // combo box at 1016 between them.
  ExpectBlockRows(main, kMainRows);
}

TEST_F(WoodBlocksTest, MapParameterBlockDeclaresSixteenPairs) {
  ParamBlockDesc2& maps = Desc(kParamMapBlock);
  // The main block has the same internal name, so the name cannot tell the two apart; the block id
  // can.
  EXPECT_STREQ(maps.InternalName(), "params");
  EXPECT_EQ(maps.OwnerRefIndex(), 26);
  EXPECT_EQ(maps.DialogID(), 105);
  EXPECT_EQ(maps.Text(maps.Title()), "Map parameters");
  EXPECT_EQ(maps.Rollout(), RolloutState::Closed);
  EXPECT_TRUE(maps.HasFlag(BLOCK_AUTO_CONSTRUCT));
  EXPECT_TRUE(maps.HasFlag(BLOCK_AUTO_UI));
  // A flag's id is its map's plus 16: "bmap3" is 2 and "bmap3Enabled" 18. The map's id also gives
  // its button, 1033 + 2 = 1035, its reference, 7 + 2 = 9, and its slot, 5 + 2 = 7. The check
  // boxes follow no such sum: maps 3, 4 and 5 have 1644, 1642 and 1643.
  ExpectBlockRows(maps, kParamMapRows);
}

TEST_F(WoodBlocksTest, SharedBlocksWithTheWoodMapsNumbers) {
  ClassDesc2* cd = GetZelkanWoodDesc();
  // An ASSERT, since the loop below asks for the indexes 0 to 3 and uses each answer unchecked.
  ASSERT_EQ(cd->NumParamBlockDescs(), 4);
  // Registered in block-id order.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(cd->GetParamBlockDesc(i)->ID(), i);
  ParamBlockDesc2& coords = Desc(kCoordBlock);
  EXPECT_EQ(coords.OwnerRefIndex(), 0);
  EXPECT_EQ(coords.Rollout(), RolloutState::Closed);
  // The values are read from a block built from the descriptor alone, with no owner, so they are
  // the declared defaults and not something a map has set.
  IParamBlock2* block = CreateParameterBlock2(&coords, nullptr);
  ReferenceHolder holder(block);
  EXPECT_EQ(block->GetInt(0), 2);  // "xyz_map": "Object XYZ"
  // 0 is the tile mode "Continue", which rejects no point.
  for (ParamID tile : {11, 12, 13}) EXPECT_EQ(block->GetInt(tile), 0);
  ParamBlockDesc2& curve = Desc(kCurveBlock);
  EXPECT_EQ(curve.OwnerRefIndex(), 24);
  EXPECT_EQ(curve.FindParam(1)->ownerRef, 25);
}

TEST_F(WoodBlocksTest, RolloutLayoutsHoldEveryControlOfTheirBlocks) {
  // 102 and 105 are the dialog ids the two blocks name in the tests above, so renumbering a dialog
  // has to reach both places.
  const DialogLayout* params = findDialogLayout(102);
  const DialogLayout* maps = findDialogLayout(105);
  ASSERT_NE(params, nullptr);
  ASSERT_NE(maps, nullptr);
  EXPECT_EQ(params->width, 217);
  EXPECT_EQ(params->height, 314);
  EXPECT_EQ(maps->width, 217);
  EXPECT_EQ(maps->height, 200);
  // An empty list means there was nothing to report; comparing whole lists makes a failure print
  // the messages. Each layout goes with its own block, because control ids repeat between the
  // dialogs: 1047 is the swatch of "color1" in 102 and the button of "bmap15" in 105.
  EXPECT_EQ(CheckRolloutLayout(Desc(kMainBlock), *params), std::vector<std::string>{});
  EXPECT_EQ(CheckRolloutLayout(Desc(kParamMapBlock), *maps), std::vector<std::string>{});
}

TEST_F(WoodBlocksTest, ParametersRolloutGroupsItsControls) {
  const DialogLayout* params = findDialogLayout(102);
  ASSERT_NE(params, nullptr);
  // The whole list is compared, so a group that is added, dropped or moved fails here.
  EXPECT_EQ(Captions(*params, DialogControlKind::Group),
            (std::vector<std::string_view>{"Wood", "General", "Trunk wobble", "Radial noise",
                                           "Angular noise", "Grain", "Colors", "Distortion",
                                           "Super Sampling"}));
  const std::vector<std::string_view> labels = Captions(*params, DialogControlKind::Static);
  for (std::string_view label :
       {"Seed:", "Wood type:", "Size:", "Low:", "High:", "Skew:", "Width Var:", "Gain Var:",
        "Strength:", "Freq:", "Z Freq:", "Radius:", "Amount:", "Frequency:", "Color #1", "Color #2",
        "Grain", "Use distortion:", "Samples:"}) {
    // One match is enough: order, repeats and further labels do not matter. "Grain" has to be
    // found among the labels as well, apart from the group of that name.
    EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
  }
}

TEST_F(WoodBlocksTest, MapParameterRolloutLabelsItsRowsInOrder) {
  const DialogLayout* maps = findDialogLayout(105);
  ASSERT_NE(maps, nullptr);
  // One label for each map from "bmap1" to "bmap16"; the fifteenth, "Grain strength", belongs to
  // "bmap15". Swapping two rows fails even with every text still there.
  EXPECT_EQ(Captions(*maps, DialogControlKind::Static),
            (std::vector<std::string_view>{
                "Size", "Treshold low", "Treshold high", "Skew", "Width variation",
                "Gain variation", "Trunk strength", "Trunk frequency", "Radial strength",
                "Radial frequency", "Radial z strength", "Angular strength", "Angular frequency",
                "Angular radius", "Grain strength", "Grain frequency"}));
}

// The wood strings join one table with the frame's, the mapping's and the noise map's: no id
// may stand for two texts.
TEST_F(WoodBlocksTest, StringIdsAgreeWithTheSharedTables) {
  // begin() and end() come from separate calls, so each of these functions has to answer with the
  // same stored table every time, or the range would be invalid.
  std::vector<StringResource> shared(FrameStrings().begin(), FrameStrings().end());
  shared.insert(shared.end(), MappingStrings().begin(), MappingStrings().end());
  shared.insert(shared.end(), NoiseStrings().begin(), NoiseStrings().end());
  for (const StringResource& wood : WoodStrings()) {
    for (const StringResource& other : shared) {
      // Only the ids are compared, so a reused id fails even where both texts are the same.
      if (wood.id == other.id) ADD_FAILURE() << "id " << wood.id << " is already " << other.text;
    }
    for (const StringResource& twin : WoodStrings()) {
      // An entry is told from itself by its address, which works only while both loops run over
      // the same stored table; with copies, each entry would count as its own twin. A real
      // duplicate is reported twice, once from each side.
      if (&twin != &wood && twin.id == wood.id) ADD_FAILURE() << "id " << wood.id << " twice";
    }
  }
}

}  // namespace
