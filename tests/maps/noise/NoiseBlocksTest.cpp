/*
 * Compares the noise map's parameter block descriptors with tables written out by hand, and checks
 * the dialogs and strings that go with them. A table row spells out a parameter's id, name, type,
 * default, range and controls, plus reference and texture slot numbers where it has them, and
 * ExpectBlockRows() holds a descriptor against its table. The reference numbers form one sequence
 * over the four blocks, so a change in one block can collide with another. Descriptors are looked
 * up after AttachLibrary() has run in the fixture's constructor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maps/noise/NoiseParams.h"
#include "maps/noise/ZelkanNoiseClassDesc.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/NoiseStrings.h"
#include "sdk/DialogLayouts.h"
#include "sdk/ParamBlock2.h"
#include "sdk/RolloutLayoutCheck.h"
#include "tests/maps/noise/NoiseFixture.h"
#include "tests/support/BlockRows.h"

namespace {

using namespace noisetest;

using T = ParamType;
using C = ControlKind;

// clang-format off
const BlockRow kMainRows[] = {
    {20, "color1", T::Color, true, 0, {}, C::ColorSwatch, {1047}, "Color 1", -1, -1, Color(0, 0, 0)},
    {21, "color2", T::Color, true, 0, {}, C::ColorSwatch, {1048}, "Color 2", -1, -1, Color(1, 1, 1)},
    {22, "map1", T::Map, false, 0, {}, C::MapButton, {1051}, "Map 1", 2, 0},
    {23, "map2", T::Map, false, 0, {}, C::MapButton, {1052}, "Map 2", 3, 1},
    {24, "map1Enabled", T::Bool, false, 1, {}, C::CheckBox, {1640}, "Map 1 Enable"},
    {25, "map2Enabled", T::Bool, false, 1, {}, C::CheckBox, {1641}, "Map 2 Enable"},
    {26, "size", T::Float, true, 25, {0, 1000000}, C::FloatSpinner, {1050, 1049}, "Noise Size"},
    {6, "thresholdLow", T::Float, true, 0, {0, 1000}, C::FloatSpinner, {1506, 1507}, "Low Threshold"},
    {7, "thresholdHigh", T::Float, true, 1, {0, 1000}, C::FloatSpinner, {1508, 1509}, "High Threshold"},
    {27, "phase", T::Float, true, 0, {-1000, 1000}, C::FloatSpinner, {1055, 1056}, "Noise Phase"},
    {13, "noise_function", T::Int, false, 1, {}, C::ListBox, {1003}, "Noise Function"},
    {14, "worleyDistance", T::Int, false, 0, {}, C::ListBox, {1004}, "Worley Distance"},
    {16, "wF1", T::Float, true, 1, {-1000, 1000}, C::FloatSpinner, {1065, 1066}, "F1"},
    {17, "wF2", T::Float, true, 0, {-1000, 1000}, C::FloatSpinner, {1067, 1068}, "F2"},
    {18, "wF3", T::Float, true, 0, {-1000, 1000}, C::FloatSpinner, {1069, 1070}, "F3"},
    {19, "wF4", T::Float, true, 0, {-1000, 1000}, C::FloatSpinner, {1071, 1072}, "F4"},
    {15, "worleySpread", T::Float, true, 3, {0, 1000}, C::FloatSpinner, {1059, 1060}, "Worley Spread"},
    {0, "fractalType", T::Int, false, 0, {}, C::ListBox, {1005}, "Fractal Type"},
    {5, "levels", T::Float, true, 3, {1, 20}, C::FloatSpinner, {1057, 1058}, "Noise Levels"},
    {1, "fractalGain", T::Float, true, 0, {0, 100}, C::FloatSpinner, {1512, 1513}, "Fractal Gain"},
    {2, "fractalOffset", T::Float, true, 0, {0, 100}, C::FloatSpinner, {1510, 1511}, "Fractal Offset"},
    {3, "fractalH", T::Float, true, 0, {0, 100}, C::FloatSpinner, {1516, 1517}, "Fractal H"},
    {4, "fractalLacunarity", T::Float, true, 0, {0, 100}, C::FloatSpinner, {1514, 1515}, "Fractal Lacunarity"},
    {8, "map3", T::Map, false, 0, {}, C::MapButton, {1053}, "Distortion map", 4, 2},
    {9, "map4", T::Map, false, 0, {}, C::MapButton, {1036}, "Distortion strength map", 5, 3},
    {11, "distortionStr", T::Float, true, 0.1f, {0, 1000}, C::FloatSpinner, {1063, 1064}, "Distortion strength"},
    {10, "useDistortion", T::Bool, false, 0, {}, C::CheckBox, {1643}, "Use distortion"},
    {12, "UVWdistortion", T::Int, false, 1, {}, C::ListBox, {1007}, "UVWDist"},
    {28, "output", T::RefTarget, false, 0, {}, C::None, {}, "Output", 20},
};

// Map N and flag N, declared in pairs.
const BlockRow kParamMapRows[] = {
    {0, "bmap1", T::Map, false, 0, {}, C::MapButton, {1033}, "Map1", 6, 4},
    {14, "bmap1Enabled", T::Bool, false, 1, {}, C::CheckBox, {1640}, "MapOn1"},
    {1, "bmap2", T::Map, false, 0, {}, C::MapButton, {1034}, "Map2", 7, 5},
    {15, "bmap2Enabled", T::Bool, false, 1, {}, C::CheckBox, {1641}, "MapOn2"},
    {2, "bmap3", T::Map, false, 0, {}, C::MapButton, {1035}, "Map3", 8, 6},
    {16, "bmap3Enabled", T::Bool, false, 1, {}, C::CheckBox, {1644}, "MapOn3"},
    {3, "bmap4", T::Map, false, 0, {}, C::MapButton, {1036}, "Map4", 9, 7},
    {17, "bmap4Enabled", T::Bool, false, 1, {}, C::CheckBox, {1642}, "MapOn4"},
    {4, "bmap5", T::Map, false, 0, {}, C::MapButton, {1037}, "Map5", 10, 8},
    {18, "bmap5Enabled", T::Bool, false, 1, {}, C::CheckBox, {1643}, "MapOn5"},
    {5, "bmap6", T::Map, false, 0, {}, C::MapButton, {1038}, "Map6", 11, 9},
    {19, "bmap6Enabled", T::Bool, false, 1, {}, C::CheckBox, {1645}, "MapOn6"},
    {6, "bmap7", T::Map, false, 0, {}, C::MapButton, {1039}, "Map7", 12, 10},
    {20, "bmap7Enabled", T::Bool, false, 1, {}, C::CheckBox, {1646}, "MapOn7"},
    {7, "bmap8", T::Map, false, 0, {}, C::MapButton, {1040}, "Map8", 13, 11},
    {21, "bmap8Enabled", T::Bool, false, 1, {}, C::CheckBox, {1647}, "MapOn8"},
    {8, "bmap9", T::Map, false, 0, {}, C::MapButton, {1041}, "Map9", 14, 12},
    {22, "bmap9Enabled", T::Bool, false, 1, {}, C::CheckBox, {1648}, "MapOn9"},
    {9, "bmap10", T::Map, false, 0, {}, C::MapButton, {1042}, "Map10", 15, 13},
    {23, "bmap10Enabled", T::Bool, false, 1, {}, C::CheckBox, {1649}, "MapOn10"},
    {10, "bmap11", T::Map, false, 0, {}, C::MapButton, {1043}, "Map11", 16, 14},
    {24, "bmap11Enabled", T::Bool, false, 1, {}, C::CheckBox, {1650}, "MapOn11"},
    {11, "bmap12", T::Map, false, 0, {}, C::MapButton, {1044}, "Map12", 17, 15},
    {25, "bmap12Enabled", T::Bool, false, 1, {}, C::CheckBox, {1651}, "MapOn12"},
    {12, "bmap13", T::Map, false, 0, {}, C::MapButton, {1045}, "Map13", 18, 16},
    {26, "bmap13Enabled", T::Bool, false, 1, {}, C::CheckBox, {1652}, "MapOn13"},
    {13, "bmap14", T::Map, false, 0, {}, C::MapButton, {1046}, "Map14", 19, 17},
    {27, "bmap14Enabled", T::Bool, false, 1, {}, C::CheckBox, {1653}, "MapOn14"},
};
// clang-format on

class NoiseBlocksTest : public ::testing::Test {
 protected:
  // googletest builds a new fixture for each test, so this runs again before each body and has to
  // bear repeated calls in one process.
  NoiseBlocksTest() { AttachLibrary(); }
  // Takes a block id, not a position in the list. The result refers to the descriptor itself and
  // not to a copy, so tests should only read from it.
  ParamBlockDesc2& Desc(BlockID id) { return *GetZelkanNoiseDesc()->GetParamBlockDescByID(id); }
};

TEST_F(NoiseBlocksTest, MainBlockDeclaresEveryParameter) {
  ParamBlockDesc2& main = Desc(kMainBlock);
  EXPECT_STREQ(main.InternalName(), "params");
  // Reference 0 belongs to the coordinate block. The main table continues from here with 2 to 5
  // for its four maps and 20 for the output.
  EXPECT_EQ(main.OwnerRefIndex(), 1);
  EXPECT_EQ(main.DialogID(), 101);
  EXPECT_EQ(main.Text(main.Title()), "Parameters");
  EXPECT_EQ(main.Rollout(), RolloutState::Open);
  EXPECT_TRUE(main.HasFlag(BLOCK_AUTO_CONSTRUCT));
  EXPECT_TRUE(main.HasFlag(BLOCK_AUTO_UI));
  ExpectBlockRows(main, kMainRows);
}

// Each of the fourteen maps comes with an on/off flag: map N has id N - 1 and its flag id N + 13,
// so "bmap3" is 2 and "bmap3Enabled" is 16. The rows alternate the two and so do not follow the
// ids.
TEST_F(NoiseBlocksTest, MapParameterBlockDeclaresFourteenPairs) {
  ParamBlockDesc2& maps = Desc(kParamMapBlock);
  // The main block has the same internal name, so the name cannot tell the two apart; the block id
  // does.
  EXPECT_STREQ(maps.InternalName(), "params");
  // The maps of the pairs take references 6 to 19 and texture slots 4 to 17, right behind the four
  // maps of the main block. This block's own reference comes last, after the output at 20 and the
  // curve block's 21 and 22.
  EXPECT_EQ(maps.OwnerRefIndex(), 23);
  EXPECT_EQ(maps.DialogID(), 108);
  EXPECT_EQ(maps.Text(maps.Title()), "Map parameters");
  EXPECT_EQ(maps.Rollout(), RolloutState::Closed);
  ExpectBlockRows(maps, kParamMapRows);
}

TEST_F(NoiseBlocksTest, SharedBlocksWithTheNoiseMapsNumbers) {
  ClassDesc2* cd = GetZelkanNoiseDesc();
  ASSERT_EQ(cd->NumParamBlockDescs(), 4);
  // Registered in block-id order.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(cd->GetParamBlockDesc(i)->ID(), i);
  ParamBlockDesc2& coords = Desc(kCoordBlock);
  EXPECT_EQ(coords.OwnerRefIndex(), 0);
  EXPECT_EQ(coords.Rollout(), RolloutState::Closed);
  // A block is built from the descriptor, without an owner, to read the values its parameters
  // start with. The holder keeps it referenced until the test ends.
  IParamBlock2* block = CreateParameterBlock2(&coords, nullptr);
  ReferenceHolder holder(block);
  EXPECT_EQ(block->GetInt(0), 2);  // "xyz_map": "Object XYZ"
  for (ParamID tile : {11, 12, 13}) EXPECT_EQ(block->GetInt(tile), 0);
  ParamBlockDesc2& curve = Desc(kCurveBlock);
  EXPECT_EQ(curve.OwnerRefIndex(), 21);
  // The curve block accounts for two references: 21 for itself and 22 for its parameter 1.
  EXPECT_EQ(curve.FindParam(1)->ownerRef, 22);
}

TEST_F(NoiseBlocksTest, RolloutLayoutsHoldEveryControlOfTheirBlocks) {
  const DialogLayout* params = findDialogLayout(101);
  const DialogLayout* maps = findDialogLayout(108);
  ASSERT_NE(params, nullptr);
  ASSERT_NE(maps, nullptr);
  // The check returns a list of complaints, so an empty vector means it found none. Each block
  // must be paired with its own dialog, since control ids repeat between them: 1036 is the
  // distortion strength map in 101 and "bmap4" in 108.
  EXPECT_EQ(CheckRolloutLayout(Desc(kMainBlock), *params), std::vector<std::string>{});
  EXPECT_EQ(CheckRolloutLayout(Desc(kParamMapBlock), *maps), std::vector<std::string>{});
}

// The block calls its maps just Map1 to Map14, so the captions are what tell the user which
// setting a row belongs to. Their order matters as much as their text: two swapped captions would
// mislabel both rows.
TEST_F(NoiseBlocksTest, MapParameterRolloutLabelsItsRowsInOrder) {
  const DialogLayout* maps = findDialogLayout(108);
  ASSERT_NE(maps, nullptr);
  // These are views into the layout's captions, not copies, so the layout has to outlive the list.
  std::vector<std::string_view> labels;
  for (const DialogControl& control : maps->controls) {
    if (control.kind == DialogControlKind::Static) labels.push_back(control.caption);
  }
  EXPECT_EQ(labels, (std::vector<std::string_view>{"Size", "Treshold low", "Treshold high", "Phase",
                                                   "Spread", "F1", "F2", "F3", "F4", "Levels",
                                                   "Offset", "Gain", "Lacunarity", "Exponent"}));
}

// The noise strings join one table with the frame's and the mapping's: no id may stand for
// two texts.
TEST_F(NoiseBlocksTest, StringIdsAgreeWithTheSharedTables) {
  std::vector<StringResource> shared(FrameStrings().begin(), FrameStrings().end());
  shared.insert(shared.end(), MappingStrings().begin(), MappingStrings().end());
  for (const StringResource& noise : NoiseStrings()) {
    for (const StringResource& other : shared) {
      // An id may appear in both tables as long as the text is the same; a differing text fails.
      if (noise.id == other.id) {
        EXPECT_STREQ(noise.text, other.text) << noise.id;
      }
    }
    // Within the noise table a repeated id is an error even with equal text. Comparing addresses
    // skips the entry itself, and a repeated pair is reported twice, once from either side.
    for (const StringResource& twin : NoiseStrings()) {
      if (&twin != &noise && twin.id == noise.id) ADD_FAILURE() << "id " << noise.id << " twice";
    }
  }
}

}  // namespace
