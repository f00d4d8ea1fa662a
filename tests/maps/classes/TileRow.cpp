/*
 * Builds the MapRow for the tile map: expected blocks, strings, references, slots, dialog contents
 * and reset values as data, plus callbacks that prepare and evaluate scenes. The block tables,
 * ResetValues and EvaluationPoints supply data that is fixed once the row exists, whereas
 * CloneScene, EvaluationScene and BusyScene are stored as functions and change a map only when a
 * caller hands one over. For the busy check, BusyScene sets up the map, EvaluateBusy yields the
 * answers for one numbered point, and ExpectMostPointsOnTiles judges the collected answers.
 * TileRow builds the row on first use and gives out the same object afterwards.
 */
#include <gtest/gtest.h>

#include "maps/tile/TileIds.h"
#include "maps/tile/ZelkanTileDlgProc.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/NoiseStrings.h"
#include "resources/TileStrings.h"
#include "resources/WoodStrings.h"
#include "shading/XYZBlock.h"
#include "tests/maps/classes/MapRows.h"
#include "tests/maps/classes/RowParts.h"
#include "tests/maps/tile/map/TestMaps.h"
#include "tests/maps/tile/map/TileMapFixture.h"
#include "tests/support/FixedSubMap.h"

namespace mapclasses {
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

// Each map is followed by its switch, so the leading numbers run 0, 2, 1, 3 and must not be read
// as row positions. The pair after a map's display name is repeated in Build: bmap1 has 7 and 5,
// and .slots lists kSlotSoftenMap with reference 7 at index 5. The switches use controls 1640 and
// 1641, which kMainRows uses too, so a control id identifies a control only together with its
// dialog.
const BlockRow kParamMapRows[] = {
    {0, "bmap1", T::Map, false, 0, {}, C::MapButton, {1033}, "Map1", 7, 5},
    {2, "bmap1Enabled", T::Bool, false, 1, {}, C::CheckBox, {1640}, "MapOn1"},
    {1, "bmap2", T::Map, false, 0, {}, C::MapButton, {1034}, "Map2", 8, 6},
    {3, "bmap2Enabled", T::Bool, false, 1, {}, C::CheckBox, {1641}, "MapOn2"},
};
// clang-format on

// What reset writes: the main block's values (several differ from the block's own defaults),
// the colours and the pattern, the radius maps' switches and the mapping.
std::vector<ParamValue> ResetValues() {
  // Compared with the defaults in kMainRows, size goes from 25 to 1, roundRad from 0.3 to 0.1,
  // pb_auto from 5 to 2 and style from 0 to 3. The .shown entries in Build follow these values,
  // not the defaults, so a changed reset value has to be carried over there. For a list box the
  // value is an index into its strings: style 3 is the fourth of Custom, Herringbone, Stack Bond,
  // Stretcher Bond, and pb_auto 2 is the third of No auto scale, UV, UV Fit. Sub-maps and Output
  // have no entry here.
  std::vector<ParamValue> values = {
      {kMainBlock, p_map1Enabled, "map1Enabled", 1},
      {kMainBlock, p_map2Enabled, "map2Enabled", 1},
      {kMainBlock, p_map3Enabled, "map3Enabled", 1},
      {kMainBlock, p_distortionStr, "distortionStr", 0.1f},
      {kMainBlock, p_useDistortion, "useDistortion", 0},
      {kMainBlock, p_lockEdge, "lockEdge", 1},
      {kMainBlock, p_style, "style", 3},
      {kMainBlock, p_size, "size", 1.0f},
      {kMainBlock, p_tileWidth, "tileWidth", 4.0f},
      {kMainBlock, p_tileheight, "tileheight", 2.0f},
      {kMainBlock, p_edgeWidth, "edgeWidth", 0.1f},
      {kMainBlock, p_edgeheight, "edgeheight", 0.1f},
      {kMainBlock, p_tileWidth2, "tileWidth2", 0.0f},
      {kMainBlock, p_tileheight2, "tileheight2", 0.0f},
      {kMainBlock, p_edgeWidth2, "edgeWidth2", 0.0f},
      {kMainBlock, p_edgeheight2, "edgeheight2", 0.0f},
      {kMainBlock, p_soften, "soften", 2},
      {kMainBlock, p_softenRad, "softenRad", 0.1f},
      {kMainBlock, p_round, "pb_round", 1},
      {kMainBlock, p_roundRad, "roundRad", 0.1f},
      {kMainBlock, p_mapUV, "mapUV", 0},
      {kMainBlock, p_uvChannel, "uvChannel", 1},
      {kMainBlock, p_auto, "pb_auto", 2},
      {kMainBlock, p_randX, "pb_randX", 0.0f},
      {kMainBlock, p_randY, "pb_randY", 0.0f},
      {kMainBlock, p_randSX, "pb_randSX", 0.0f},
      {kMainBlock, p_randSY, "pb_randSY", 0.0f},
      {kMainBlock, p_lock, "pb_lock", 1},
      {kMainBlock, p_rotUV, "rotUV", 0},
      {kMainBlock, p_randRot, "pb_randRot", 180.0f},
      {kMainBlock, p_center, "pb_center", 0},
      {kMainBlock, p_centerChannel, "pb_center_channel", 2},
      {kMainBlock, p_flipX, "pb_flipX", 1},
      {kMainBlock, p_flipY, "pb_flipY", 1},
      {kMainBlock, p_randZ, "pb_randZ", 1},
      {kMainBlock, p_color1, "color1", Color(1, 1, 1)},
      {kMainBlock, p_color2, "color2", Color(0, 0, 0)},
      {kMainBlock, p_color3, "color3", Color(0.5f, 0.5f, 0.5f)},
      {kMainBlock, p_pattern, "pattern", "0,1,1/.5,.5,1"},
      {kParamMapBlock, p_bmap1Enabled, "bmap1Enabled", 1},
      {kParamMapBlock, p_bmap2Enabled, "bmap2Enabled", 1},
  };
  // The 1 and 0 are the same pair that Build passes to MappingBlock for kCoordBlock. The block's
  // description and its reset values have to agree, so the two calls change together.
  AddMappingValues(values, kCoordBlock, 1, 0);
  return values;
}

// Leaves the map in a state that a fresh or reset map does not have, so a copy can be told from a
// new map. It covers both kinds of content, sub-maps in slots and values in two parameter blocks.
void CloneScene(Texmap& map) {
  map.SetSubTexmap(kSlotMap3, new FixedSubMap(0.5f, AColor(0.9f, 0.5f, 0.1f, 1.0f)));
  map.SetSubTexmap(kSlotRoundMap, new FixedSubMap(2.0f, AColor(0.0f, 0.0f, 0.0f, 1.0f)));
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  // The third slot was filled above and is switched off here, which makes the slot's content and
  // its switch two separate things to preserve. The switch is 1 both by default and after reset.
  main->SetValue(p_map3Enabled, 0, false);
  // The first zero is the time and the second is the value. Style 0 equals the block default and
  // differs only from the reset value 3.
  main->SetValue(p_style, 0, 0);
  main->SetValue(p_pattern, 0, "0,1,2/1,1,2");
  // This switch belongs to the soften map (p_bmap1), not to the round map placed above, which is
  // p_bmap2. The round map therefore stays switched on, and the switch that is off has an empty
  // slot.
  map.GetParamBlockByID(kParamMapBlock)->SetValue(p_bmap1Enabled, 0, false);
}

// Sets each value it relies on that differs between the block defaults and the reset values, so
// style, pattern, mapUV and rotUV are the same whichever state the map comes from. For example,
// mapUV is 1 by default but 0 after reset.
void EvaluationScene(Texmap& map) {
  map.SetSubTexmap(kSlotMap1, new ChannelMap(1));
  map.SetSubTexmap(kSlotMap2,
                   new FixedMap(AColor(0.2f, 0.8f, 0.4f, 1.0f), 0.3f, Point3(0.1f, 0.2f, 0.3f)));
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  // Style 0 is the custom bond, the first string of the style list. The pattern set next describes
  // that bond.
  main->SetValue(p_style, 0, 0);
  // The dialog text in Build gives the format: offset, height, then widths, with a slash between
  // rows. Here the first row has offset -.25, height 1 and widths 1 and .5; the second has offset
  // 0, height .5 and a single width 1. By the same text a negative offset is multiplied by the row
  // number, so this pattern covers a negative and a zero offset.
  main->SetValue(p_pattern, 0, "-.25,1,1,.5/0,.5,1");
  main->SetValue(p_mapUV, 0, true);
  main->SetValue(p_rotUV, 0, kRotationRandom);
  // Only the X scale is given. pb_lock, shown as Uniform scale, is left alone and is 1 both by
  // default and after reset; BusyScene covers the unlocked case.
  main->SetValue(p_randSX, 0, 0.5f);
}

// Channel 1: the point the default "Explicit Map Channel Real world" mapping reads.
void PlaceOnChannel1(TestShadeContext& sc, const Point3& p) { sc.SetUVW(1, p); }

// The points form a slanted line, because x and y advance by different steps. It runs from (-9,
// -4) at i = 0 to about (9.29, 6.03) at i = 59, so both coordinates pass through zero.
std::vector<Point3> EvaluationPoints() {
  std::vector<Point3> points;
  for (int i = 0; i < 60; ++i) {
    // The sign of x changes between i = 29 (-0.01) and i = 30 (0.3), that of y between i = 23
    // (-0.09) and i = 24 (0.08). Points thus fall in three sign combinations: both negative, only
    // x negative, both positive. Changing an offset can lose the negative side.
    points.emplace_back(static_cast<float>(i) * 0.31f - 9.0f, static_cast<float>(i) * 0.17f - 4.0f,
                        0.0f);
  }
  return points;
}

// A varied custom bond, per-tile coordinates with all random draws, the tile number and centre
// published, sub-maps reading them, distortion and both radius maps.
void BusyScene(Texmap& map) {
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  // As in EvaluationScene, style 0 makes the pattern on the next line count.
  main->SetValue(p_style, 0, 0);
  // The first row has offset -.25, height 1 and widths 1 and .5; the second has offset 0.5, height
  // 0.5 and widths 1 and 1.5. Both rows mix two widths, which the default pattern 0,1,1/.5,.5,1
  // does not.
  main->SetValue(p_pattern, 0, "-.25,1,1,.5/0.5,0.5,1,1.5");
  // The variations are percentages in the range 0 to 100, unlike the sizes, which go up to
  // 1000000. Both variations set here are 0 by default and after reset.
  main->SetValue(p_tileWidth2, 0, 40.0f);
  main->SetValue(p_edgeheight2, 0, 50.0f);
  // Needed explicitly because reset writes 0 here. The random offset, scale and rotation below
  // belong to the per-tile mapping that this turns on.
  main->SetValue(p_mapUV, 0, true);
  main->SetValue(p_rotUV, 0, kRotationRandom);
  main->SetValue(p_randX, 0, 0.3f);
  main->SetValue(p_randSX, 0, 0.5f);
  // Uniform scale is 1 by default and after reset. It is turned off because X and Y get different
  // amounts, 0.5 and 0.25.
  main->SetValue(p_lock, 0, false);
  main->SetValue(p_randSY, 0, 0.25f);
  // The channel for the centre is not set here. After a reset it is 2, the number given to the
  // ChannelMap in the third slot below; the block default is 1. The scene therefore relies on a
  // map that carries the reset values.
  main->SetValue(p_center, 0, true);
  main->SetValue(p_lockEdge, 0, false);
  // Distortion is 0 by default and after reset, so the sub-map placed in kSlotDistortion depends
  // on this line. The colour and radius slots need no such line, as their switches are 1 in both
  // cases.
  main->SetValue(p_useDistortion, 0, true);
  // The three colour slots get different channel numbers, so an answer depends on which slot was
  // read. Channel 1 is the one EvaluateBusy fills with coordinates.
  map.SetSubTexmap(kSlotMap1, new ChannelMap(1));
  map.SetSubTexmap(kSlotMap3, new ChannelMap(2));
  map.SetSubTexmap(kSlotMap2, new ChannelMap(99));
  map.SetSubTexmap(kSlotDistortion, new FixedMap(AColor(), 0.5f, Point3(2.0f, -1.0f, 0.5f)));
  // The two radius maps get values on either side of 1, 1.5 for soften and 0.5 for round, so
  // exchanging the slots would not give the same scene.
  map.SetSubTexmap(kSlotSoftenMap, new FixedMap(AColor(), 1.5f));
  map.SetSubTexmap(kSlotRoundMap, new FixedMap(AColor(), 0.5f));
}

// The point depends on nothing but i, so points can be evaluated in any order and repeated with
// the same input. For the row's 1024 points x runs from -30 to about 44.7, y from 20 down to about
// -21.9 and z from 0 to about 17.4.
Answers EvaluateBusy(Texmap& map, TestShadeContext& sc, int i) {
  const float f = static_cast<float>(i);
  // Only channel 1 is written. Values that sub-maps find on channels 2 and 99 come from the tile
  // map itself or from what the context already holds.
  sc.SetUVW(1, Point3(f * 0.073f - 30.0f, 20.0f - f * 0.041f, f * 0.017f));
  return EvaluateEach(map, sc);
}

// The gaps show the host's channel 99, which is zero; the tiles their own coordinates.
void ExpectMostPointsOnTiles(Texmap&, const std::vector<Answers>& answers) {
  // A tile point whose red happens to be exactly zero counts as a gap, so the count can be too low
  // but not too high.
  int tiles = 0;
  for (const Answers& a : answers) tiles += a.color.r != 0.0f ? 1 : 0;
  // More than half is required: with 1024 answers the integer division gives 512, so 513 tiles are
  // the least that pass. An empty list fails as well, since 0 is not greater than 0. The cast
  // keeps the comparison between signed integers.
  EXPECT_GT(tiles, static_cast<int>(answers.size()) / 2);
}

// Puts the tables, callbacks and computed lists into one value. The lambdas capture nothing, so
// the row holds no state of a particular map; isClass and isMainProcedure answer false for an
// object of another class because dynamic_cast then gives null.
MapRow Build() {
  // Designated initialisers must follow the order in which MapRow declares its fields, and a field
  // left out takes its default. Several entries state the same fact and change together:
  // references 2 to 8 are the sub-maps and 9 is Output, which matches the numbers in the block
  // tables, .slots, .namedRefs and the range from .firstEmptyRef to .lastEmptyRef. In
  // .viewportChanges the last flag says whether the change is expected to drop the viewport
  // texture.
  return {
      .name = "Tile",
      .descriptor = [] { return static_cast<ClassDesc2*>(GetZelkanTileDesc()); },
      .isClass = [](Animatable* a) { return dynamic_cast<ZelkanTile*>(a) != nullptr; },
      .attach = AttachLibrary,
      .module = Module,
      .identity = kTileRow,
      .newMapValue = {kMainBlock, p_size, "size", 1.0f},
      .blocks =
          {
              MappingBlock(kCoordBlock, 0, RolloutState::Closed, 1, 0),
              {.id = kMainBlock,
               .ownerRef = 1,
               .rollout = RolloutState::Open,
               .internalName = "params",
               .dialog = kMainDialog,
               .title = "Parameters",
               .automatic = true,
               .rows = kMainRows,
               .width = 217,
               .height = 407},
              {.id = kParamMapBlock,
               .ownerRef = 10,
               .rollout = RolloutState::Closed,
               .internalName = "params",
               .dialog = kParamMapDialog,
               .title = "Map parameters",
               .automatic = true,
               .rows = kParamMapRows,
               .width = 217,
               .height = 27},
          },
      .strings = {.own = TileStrings,
                  .joined = {FrameStrings, MappingStrings, NoiseStrings, WoodStrings},
                  .idsOfItsOwn = true,
                  .fixed =
                      {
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
                      }},
      .captions =
          {{kMainDialog,
            DialogControlKind::Group,
            {"Tiling", "Colors", "Tile UV Mapping (Color #1 and #2)", "Custom Bond Pattern",
             "Distortion"},
            true},
           {kMainDialog,
            DialogControlKind::Static,
            {"Pattern:",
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
             "Strength:"},
            false},
           {kParamMapDialog, DialogControlKind::Static, {"Soften radius", "Round radius"}, true}},
      .refCount = kRefCount,
      .subCount = kRefCount,
      .namedRefs = {{0, "Coordinates"}, {1, "Parameters"}, {9, "Output"}, {10, "Map parameters"}},
      .blockRefs = {{0, kCoordBlock}, {1, kMainBlock}, {10, kParamMapBlock}},
      .outputRef = kRefOutput,
      .heldTargets = {{kMainBlock, p_output, kRefOutput}},
      .firstEmptyRef = 2,
      .lastEmptyRef = 9,
      .slotCount = kSlotCount,
      .slots = {{kSlotMap1, "Color 1", 2, kMainBlock, p_map1},
                {kSlotMap2, "Color 2", 3, kMainBlock, p_map2},
                {kSlotMap3, "Color 3", 4, kMainBlock, p_map3},
                {kSlotDistortion, "Distortion map", 5, kMainBlock, p_map4},
                {kSlotStrength, "Distortion strength map", 6, kMainBlock, p_map5},
                {kSlotSoftenMap, "Map1", 7, kParamMapBlock, p_bmap1},
                {kSlotRoundMap, "Map2", 8, kParamMapBlock, p_bmap2}},
      .blocksByIndex = {kMainBlock, kParamMapBlock, kCoordBlock},
      .viewportChanges = {{kParamMapBlock, p_bmap1Enabled, false, false},
                          {kMainBlock, p_pattern, "0,1,3", true},
                          {kCoordBlock, xyz_offset_x, 0.5f, true}},
      .slotButtons = {{kSlotMap1, kMainDialog, 1051},
                      {kSlotStrength, kMainDialog, 1055},
                      {kSlotRoundMap, kParamMapDialog, 1034}},
      .resetValues = ResetValues(),
      .cloneScene = CloneScene,
      .evaluationScene = EvaluationScene,
      .place = PlaceOnChannel1,
      .evaluationPoints = EvaluationPoints(),
      .rollouts = {{kMainDialog, "Parameters", true},
                   {kParamMapDialog, "Map parameters", false},
                   {112, nullptr, false}},
      .mainBlock = kMainBlock,
      .mainDialog = kMainDialog,
      .isMainProcedure =
          [](ParamMap2UserDlgProc* p) { return dynamic_cast<ZelkanTileDlgProc*>(p) != nullptr; },
      .procedureAnswers = {{WM_SHOWWINDOW, TRUE, TRUE},
                           {WM_COMMAND, 0, FALSE},
                           {WM_DESTROY, 0, FALSE}},
      .drops = {{kParamMapDialog, 1033, kSlotSoftenMap}, {kParamMapDialog, 1034, kSlotRoundMap}},
      .clicks = {{kParamMapDialog, 1641, kParamMapBlock, p_bmap2Enabled, 0},
                 {kParamMapDialog, -1, kParamMapBlock, p_bmap1Enabled, 1}},
      .shown = {{kMainDialog, kStyleList, "style", Shows::Selection, "Stretcher Bond"},
                {kMainDialog, kSoftenList, "soften", Shows::Selection, "Round"},
                {kMainDialog, kRotationList, "rotation", Shows::Selection, "None"},
                {kMainDialog, kAutoScaleList, "auto scaling", Shows::Selection, "UV Fit"},
                {kMainDialog, 1648, "Enable tile mapping:", Shows::Check,
                 static_cast<int>(BST_UNCHECKED)},
                {kMainDialog, kPatternEdit, "pattern", Shows::Text, "0,1,1/.5,.5,1"},
                {kMainDialog, 1022, "Size:", Shows::FloatSpinner, 1.0f},
                {kMainDialog, 1023, "Tile width:", Shows::FloatSpinner, 4.0f},
                {kMainDialog, 1025, "Tile height:", Shows::FloatSpinner, 2.0f},
                {kMainDialog, 1027, "Edge width:", Shows::FloatSpinner, 0.1f},
                {kMainDialog, 1029, "Edge height:", Shows::FloatSpinner, 0.1f},
                {kMainDialog, 1070, "Soften radius:", Shows::FloatSpinner, 0.1f},
                {kMainDialog, 1072, "Round radius:", Shows::FloatSpinner, 0.1f},
                {kMainDialog, 1106, "Random rotation", Shows::FloatSpinner, 180.0f},
                {kMainDialog, 1064, "Strength:", Shows::FloatSpinner, 0.1f}},
      .busyScene = BusyScene,
      .busyPoints = 1024,
      .evaluate = EvaluateBusy,
      .checkBusyAnswers = ExpectMostPointsOnTiles,
  };
}

}  // namespace

const MapRow& TileRow() {
  // The static local is initialised once, on the first call, even when several threads arrive
  // together. ResetValues and EvaluationPoints therefore run once, and references handed out
  // earlier stay valid.
  static const MapRow row = Build();
  return row;
}

}  // namespace mapclasses
