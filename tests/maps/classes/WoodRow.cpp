/*
 * Builds the MapRow for the wood map, which adds a curve block and a block of sixteen
 * per-parameter maps to the main and mapping blocks. Slots and ResetValues write out the irregular
 * entries by hand and let shared helpers append the regular ones. The scene functions address a
 * per-parameter map by a zero-based index, added to kSlotFirstParamMap for its slot and passed to
 * ParamMapEnabledID for its switch. BusyScene, EvaluateBusy and ExpectRingsAlongThePoints form the
 * larger run, which alternates between filtered and unfiltered evaluation.
 */
#include "maps/wood/WoodIds.h"
#include "maps/wood/ZelkanWoodDlgProc.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/NoiseStrings.h"
#include "resources/WoodStrings.h"
#include "shading/CurveBlock.h"
#include "shading/XYZBlock.h"
#include "tests/maps/classes/MapRows.h"
#include "tests/maps/classes/RowParts.h"
#include "tests/maps/wood/WoodFixture.h"
#include "tests/support/FixedSubMap.h"

namespace mapclasses {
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

std::vector<Slot> Slots() {
  // The five slots of the main block occupy references 2 to 6 in the same order as in kMainRows.
  // They come first because the per-parameter slots continue the numbering, with slot 5 at
  // reference 7.
  std::vector<Slot> slots = {{kSlotMap1, "Color 1", 2, kMainBlock, p_map1},
                             {kSlotMap2, "Color 2", 3, kMainBlock, p_map2},
                             {kSlotMap3, "Color 3", 4, kMainBlock, p_map3},
                             {kSlotDistortion, "Distortion map", 5, kMainBlock, p_map4},
                             {kSlotStrength, "Distortion strength map", 6, kMainBlock, p_map5}};
  // In kParamMapRows the reference of a map is its slot plus 2, from 7 and 5 for bmap1 to 22 and
  // 20 for bmap16, and the closing 2 equals that distance. Inserting a slot in front would shift
  // both the table and this call.
  AddParamMapSlots(slots, kSlotFirstParamMap, kParamMapCount, kParamMapBlock, 2);
  return slots;
}

// What reset writes: the block's defaults, the switches of the per-parameter maps, the curve
// and the mapping.
std::vector<ParamValue> ResetValues() {
  // The main block's values repeat the defaults in kMainRows, so a changed default has to be
  // changed here as well. Size 3, for instance, stands in kMainRows, in this list, in .newMapValue
  // and in .shown. Sub-maps and Output have no entry.
  std::vector<ParamValue> values = {
      {kMainBlock, p_map1Enabled, "map1Enabled", 1},
      {kMainBlock, p_map2Enabled, "map2Enabled", 1},
      {kMainBlock, p_map3Enabled, "map3Enabled", 1},
      {kMainBlock, p_size, "size", 3.0f},
      {kMainBlock, p_treshLow, "treshLow", 0.3f},
      {kMainBlock, p_treshHigh, "treshHigh", 1.0f},
      {kMainBlock, p_woodType, "woodType", 0},
      {kMainBlock, p_trunkStr, "trunkStr", 1.0f},
      {kMainBlock, p_trunkFreq, "trunkFreq", 0.04f},
      {kMainBlock, p_radialStr, "radialStr", 0.25f},
      {kMainBlock, p_radialFreq, "radialFreq", 0.1f},
      {kMainBlock, p_radialZ, "radialZ", 0.01f},
      {kMainBlock, p_angleStr, "angleStr", 0.1f},
      {kMainBlock, p_angleFreq, "angleFreq", 1.0f},
      {kMainBlock, p_angleRad, "angleRad", 15.0f},
      {kMainBlock, p_grainStr, "grainStr", 0.2f},
      {kMainBlock, p_grainFreq, "grainFreq", 5.0f},
      {kMainBlock, p_grainLock, "grainLock", 0},
      {kMainBlock, p_widthVariation, "widthVariation", 0.5f},
      {kMainBlock, p_gainVariation, "gainVariation", 0.75f},
      {kMainBlock, p_randomSeed, "randomSeed", 12.345f},
      {kMainBlock, p_skew, "skew", 0.75f},
      {kMainBlock, p_samples, "samples", 4},
      {kMainBlock, p_distortionStr, "distortionStr", 0.1f},
      {kMainBlock, p_useDistortion, "useDistortion", 0},
      {kMainBlock, p_color1, "color1", Color(0.768f, 0.568f, 0.25f)},
      {kMainBlock, p_color2, "color2", Color(0.392f, 0.243f, 0.0f)},
      {kMainBlock, p_color3, "color3", Color(0.549f, 0.337f, 0.0f)},
      {kCurveBlock, curve_enable, "enableCurve", 0},
  };
  // ParamMapEnabledID takes a zero-based index, so 0 means bmap1Enabled, which has number 16 in
  // kParamMapRows. The switches are numbered 16 to 31 without a gap, which lets one start and a
  // count describe them.
  AddParamMapSwitches(values, kParamMapBlock, ParamMapEnabledID(0), kParamMapCount);
  // The 2 and 0 repeat the last two arguments of MappingBlock in Build, and both calls have to
  // describe the same mapping.
  AddMappingValues(values, kCoordBlock, 2, 0);
  return values;
}

// Touches the main, curve and per-parameter blocks and two kinds of slot, so a copy that skipped
// one of them would differ. Each value set differs from both its default and its reset value.
void CloneScene(Texmap& map) {
  map.SetSubTexmap(kSlotMap3, new FixedSubMap(0.25f, AColor(0.9f, 0.5f, 0.1f, 1.0f)));
  // This map keeps its switch on, whereas the map in the third colour slot is switched off below.
  // The scene thus holds one filled slot in each state.
  map.SetSubTexmap(kSlotFirstParamMap + kGrainAmountMap, new FixedSubMap(0.5f));
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  main->SetValue(p_map3Enabled, 0, false);
  // The size is 3 by default and after reset, so 12 cannot come from a newly made map.
  main->SetValue(p_size, 0, 12.0f);
  map.GetParamBlockByID(kCurveBlock)->SetValue(curve_enable, 0, true);
  // Index 2 is bmap3Enabled, the switch of the high threshold, and index 15 on the next line is
  // bmap16Enabled, the last one. Neither slot holds a map here, so these switches are carried by
  // the parameter block alone. Using the last index also covers the end of the range.
  map.GetParamBlockByID(kParamMapBlock)->SetValue(ParamMapEnabledID(2), 0, false);
  map.GetParamBlockByID(kParamMapBlock)->SetValue(ParamMapEnabledID(15), 0, false);
}

// Changes a few things at once and leaves the rest to the map's current values: one colour map,
// one per-parameter map, the wood type and the grain strength.
void EvaluationScene(Texmap& map) {
  map.SetSubTexmap(kSlotMap2, new FixedSubMap(0.5f, AColor(0.2f, 0.8f, 0.4f, 1.0f)));
  // Index 8 is the ninth per-parameter map, bmap9, which the dialog labels Radial strength. The
  // value 3 lies well away from 1.
  map.SetSubTexmap(kSlotFirstParamMap + 8, new FixedSubMap(3.0f));
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  // The wood type is 0 by default and after reset, so this selects another kind of wood. The first
  // zero is the time, not the value.
  main->SetValue(p_woodType, 0, 2);
  main->SetValue(p_grainStr, 0, 0.5f);
}

// The plain, unfiltered path at the point the default "Object XYZ" mapping reads.
void PlaceUnfiltered(TestShadeContext& sc, const Point3& p) {
  // Set for each point, because a context used before may have filtering turned on, as
  // EvaluateBusy does for every other point.
  sc.filterMaps = false;
  sc.SetP(p);
}

// Perlin wood, the grain, the curve, sub-maps in the colour, distortion and per-parameter
// slots, and a per-object random mapping.
void BusyScene(Texmap& map) {
  // The remaining parameters keep the values the map arrives with. The defaults and the reset
  // values of this block are equal, so the scene is the same for either state.
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  // The named constant is used here, whereas EvaluationScene passes a number. The type is 0 by
  // default and after reset, so the line is needed to reach this kind of wood.
  main->SetValue(p_woodType, 0, kPerlinWood);
  // Three samples instead of the 4 of the default and the reset, so the count is not the usual
  // one.
  main->SetValue(p_samples, 0, 3);
  main->SetValue(p_grainStr, 0, 0.4f);
  // Distortion is off by default and after reset, so the sub-map placed in kSlotDistortion below
  // depends on this switch.
  main->SetValue(p_useDistortion, 0, true);
  // The second colour slot stays empty, so the scene mixes mapped colours with the plain colour 2.
  // The map switches are not touched, as they are 1 by default and after reset.
  map.SetSubTexmap(kSlotMap1, new FixedSubMap(0.3f, AColor(0.1f, 0.7f, 0.2f, 1.0f)));
  // This sub-map is given a perturbation vector, which the one in the first slot is not, so the
  // bump answer has something to pick up from a colour slot.
  map.SetSubTexmap(kSlotMap3, new FixedSubMap(0.6f, AColor(), Point3(0.1f, 0.2f, 0.3f)));
  map.SetSubTexmap(kSlotDistortion, new FixedSubMap(0.5f, AColor(), Point3(2.0f, -1.0f, 0.5f)));
  // The three per-parameter maps have different values, 0.8, 3.0 and 1.5, so a map read from the
  // wrong slot would change the result.
  map.SetSubTexmap(kSlotFirstParamMap + kSizeMap, new FixedSubMap(0.8f));
  // Index 11 is the twelfth map, bmap12, which the dialog labels Angular strength.
  map.SetSubTexmap(kSlotFirstParamMap + 11, new FixedSubMap(3.0f));
  map.SetSubTexmap(kSlotFirstParamMap + kGrainFrequencyMap, new FixedSubMap(1.5f));
  // The curve is switched off by default through its reset value 0, so without this line the busy
  // run would leave it out.
  map.GetParamBlockByID(kCurveBlock)->SetValue(curve_enable, 0, true);
  // Both values go to the mapping block, not to the main block, and give an offset and a size for
  // the random part of the mapping. Only the x axis is varied.
  map.GetParamBlockByID(kCoordBlock)->SetValue(xyz_offset_x2, 0, 3.0f);
  map.GetParamBlockByID(kCoordBlock)->SetValue(xyz_size_x2, 0, 0.5f);
}

// Every other point takes the filtered path.
Answers EvaluateBusy(Texmap& map, TestShadeContext& sc, int i) {
  // Everything set on the context comes from i alone, so points can be taken in any order.
  // Position, derivatives and filter flag are all written each time, and nothing set for one point
  // carries over to the next.
  const float f = static_cast<float>(i);
  // For the row's 512 points x runs from -90 to about 283, y from 40 down to about -169.5 and z
  // from 0 to about 86.9, so the line crosses zero in x and y.
  sc.SetP(Point3(f * 0.73f - 90.0f, 40.0f - f * 0.41f, f * 0.17f));
  // The x derivative cycles through seven widths from 0 to 0.3, while the y derivative stays at
  // 0.03. As 7 and 2 have no common factor, each width meets both the filtered and the unfiltered
  // path: width 0 is filtered at i = 0 and unfiltered at i = 7.
  sc.SetDP(Point3(0.05f * static_cast<float>(i % 7), 0, 0), Point3(0, 0.03f, 0));
  sc.filterMaps = i % 2 == 0;
  return EvaluateEach(map, sc);
}

// The rings change along the points.
void ExpectRingsAlongThePoints(Texmap&, const std::vector<Answers>& answers) {
  // Counts changes between neighbours, not different colours: the sequence A, B, A counts as 2.
  int distinct = 0;
  // Starting at 1 keeps the index i - 1 valid. With no answer or a single one the loop does not
  // run, the count stays 0 and the check below fails.
  for (size_t i = 1; i < answers.size(); ++i) {
    if (!(answers[i].color == answers[i - 1].color)) ++distinct;
  }
  EXPECT_GT(distinct, 0);
}

// Combines the tables with blocks made by shared helpers for the mapping and the curve. Slots,
// ResetValues and SamplePoints run here once, while the scene functions are only stored.
MapRow Build() {
  // References run 0 for the mapping, 1 for the main block, 2 to 22 for the sub-maps, 23 for
  // Output, 24 and 25 for the curve and 26 for the per-parameter block, and .blocksByIndex uses a
  // different order. Control ids repeat between dialogs: 1047 is the first colour swatch in the
  // main dialog and the bmap15 button in the other. Labels repeat too, since four controls in
  // .shown are called Strength, so an entry is identified by dialog and control id.
  return {
      .name = "Wood",
      .descriptor = [] { return static_cast<ClassDesc2*>(GetZelkanWoodDesc()); },
      .isClass = [](Animatable* a) { return dynamic_cast<ZelkanWood*>(a) != nullptr; },
      .attach = AttachLibrary,
      .module = Module,
      .identity = kWoodRow,
      .newMapValue = {kMainBlock, p_size, "size", 3.0f},
      .blocks =
          {
              MappingBlock(kCoordBlock, 0, RolloutState::Closed, 2, 0),
              {.id = kMainBlock,
               .ownerRef = 1,
               .rollout = RolloutState::Open,
               .internalName = "params",
               .dialog = kMainDialog,
               .title = "Parameters",
               .automatic = true,
               .rows = kMainRows,
               .width = 217,
               .height = 314},
              CurveBlock(kRefCurveBlock, kRefCurve),
              {.id = kParamMapBlock,
               .ownerRef = 26,
               .rollout = RolloutState::Closed,
               .internalName = "params",
               .dialog = kParamMapDialog,
               .title = "Map parameters",
               .automatic = true,
               .rows = kParamMapRows,
               .width = 217,
               .height = 200},
          },
      .strings = {.own = WoodStrings,
                  .joined = {FrameStrings, MappingStrings, NoiseStrings},
                  .idsOfItsOwn = true},
      .captions = {{kMainDialog,
                    DialogControlKind::Group,
                    {"Wood", "General", "Trunk wobble", "Radial noise", "Angular noise", "Grain",
                     "Colors", "Distortion", "Super Sampling"},
                    true},
                   {kMainDialog,
                    DialogControlKind::Static,
                    {"Seed:", "Wood type:", "Size:", "Low:", "High:", "Skew:", "Width Var:",
                     "Gain Var:", "Strength:", "Freq:", "Z Freq:", "Radius:", "Amount:",
                     "Frequency:", "Color #1", "Color #2", "Grain", "Use distortion:", "Samples:"},
                    false},
                   {kParamMapDialog,
                    DialogControlKind::Static,
                    {"Size", "Treshold low", "Treshold high", "Skew", "Width variation",
                     "Gain variation", "Trunk strength", "Trunk frequency", "Radial strength",
                     "Radial frequency", "Radial z strength", "Angular strength",
                     "Angular frequency", "Angular radius", "Grain strength", "Grain frequency"},
                    true}},
      .refCount = kRefCount,
      .subCount = kRefCount,
      .namedRefs = {{0, "Coordinates"},
                    {1, "Parameters"},
                    {23, "Output"},
                    {24, "Curve param"},
                    {25, "Curve control"},
                    {26, "Map parameters"}},
      .blockRefs = {{0, kCoordBlock}, {1, kMainBlock}, {24, kCurveBlock}, {26, kParamMapBlock}},
      .outputRef = kRefOutput,
      .curveControlRef = kRefCurve,
      .heldTargets = {{kMainBlock, p_output, kRefOutput}, {kCurveBlock, curve_control, kRefCurve}},
      .firstEmptyRef = 2,
      .lastEmptyRef = 23,
      .slotCount = kSlotCount,
      .slots = Slots(),
      .blocksByIndex = {kMainBlock, kCurveBlock, kParamMapBlock, kCoordBlock},
      .viewportChanges = {{kParamMapBlock, ParamMapEnabledID(3), false, false},
                          {kCurveBlock, curve_enable, true, false},
                          {kMainBlock, p_size, 30.0f, true},
                          {kCoordBlock, xyz_offset_x, 1.0f, true}},
      .slotButtons = {{kSlotMap3, kMainDialog, 1054},
                      {kSlotStrength, kMainDialog, 1055},
                      {kSlotFirstParamMap + 15, kParamMapDialog, 1048}},
      .resetValues = ResetValues(),
      .cloneScene = CloneScene,
      .evaluationScene = EvaluationScene,
      .place = PlaceUnfiltered,
      .evaluationPoints = SamplePoints(30),
      .rollouts = {{kMainDialog, "Parameters", true},
                   {104, nullptr, false},
                   {kParamMapDialog, "Map parameters", false},
                   {112, nullptr, false}},
      .mainBlock = kMainBlock,
      .mainDialog = kMainDialog,
      .isMainProcedure =
          [](ParamMap2UserDlgProc* p) { return dynamic_cast<ZelkanWoodDlgProc*>(p) != nullptr; },
      .procedureAnswers = {{WM_SHOWWINDOW, TRUE, TRUE},
                           {WM_COMMAND, 0, FALSE},
                           {WM_DESTROY, 0, FALSE}},
      .drops = {{kParamMapDialog, 1047, kSlotFirstParamMap + kGrainAmountMap}},  // "Grain strength"
      .clicks = {{kParamMapDialog, 1654, kParamMapBlock, ParamMapEnabledID(kGrainAmountMap), 0}},
      .shown = {{kMainDialog, 1017, "Seed:", Shows::FloatSpinner, 12.345f},
                {kMainDialog, 1014, "Size:", Shows::FloatSpinner, 3.0f},
                {kMainDialog, 1060, "Low:", Shows::FloatSpinner, 0.3f},
                {kMainDialog, 1062, "High:", Shows::FloatSpinner, 1.0f},
                {kMainDialog, 1074, "Skew:", Shows::FloatSpinner, 0.75f},
                {kMainDialog, 1058, "Width Var:", Shows::FloatSpinner, 0.5f},
                {kMainDialog, 1066, "Gain Var:", Shows::FloatSpinner, 0.75f},
                {kMainDialog, 1010, "Strength:", Shows::FloatSpinner, 1.0f},
                {kMainDialog, 1012, "Freq:", Shows::FloatSpinner, 0.04f},
                {kMainDialog, 1081, "Strength:", Shows::FloatSpinner, 0.25f},
                {kMainDialog, 1083, "Freq:", Shows::FloatSpinner, 0.1f},
                {kMainDialog, 1089, "Z Freq:", Shows::FloatSpinner, 0.01f},
                {kMainDialog, 1085, "Strength:", Shows::FloatSpinner, 0.1f},
                {kMainDialog, 1087, "Freq:", Shows::FloatSpinner, 1.0f},
                {kMainDialog, 1095, "Radius:", Shows::FloatSpinner, 15.0f},
                {kMainDialog, 1091, "Amount:", Shows::FloatSpinner, 0.2f},
                {kMainDialog, 1093, "Frequency:", Shows::FloatSpinner, 5.0f},
                {kMainDialog, 1064, "Strength:", Shows::FloatSpinner, 0.1f},
                {kMainDialog, 1068, "Samples:", Shows::IntSpinner, 4},
                {kMainDialog, 1047, "Color #1", Shows::Swatch, Color(0.768f, 0.568f, 0.25f)},
                {kMainDialog, 1048, "Color #2", Shows::Swatch, Color(0.392f, 0.243f, 0.0f)},
                {kMainDialog, 1049, "Grain", Shows::Swatch, Color(0.549f, 0.337f, 0.0f)}},
      .busyScene = BusyScene,
      .busyPoints = 512,
      .evaluate = EvaluateBusy,
      .checkBusyAnswers = ExpectRingsAlongThePoints,
  };
}

}  // namespace

const MapRow& WoodRow() {
  // Built on the first call and kept until the program ends. The row is const, so callers share
  // its tables and make their changes on the maps they pass to its callbacks.
  static const MapRow row = Build();
  return row;
}

}  // namespace mapclasses
