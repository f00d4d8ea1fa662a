/*
 * Describes the noise map as data, so that tests written once for every map class can check it.
 * Two constant tables list the parameters of the main block and of the per-parameter map block,
 * and small functions compute the slots and the values expected after a reset. Build joins these
 * with scene functions into one MapRow, which NoiseRow keeps and hands out by reference. The scene
 * functions are stored, not called, here: a test calls them on a map it has made, and they change
 * that map in place. Slots, references, parameter ids and dialog controls refer to each other by
 * number, so a change in one table usually needs a matching change in another.
 */
#include "maps/noise/ZelkanNoiseDlgProc.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/NoiseStrings.h"
#include "shading/CurveBlock.h"
#include "shading/XYZBlock.h"
#include "tests/maps/classes/MapRows.h"
#include "tests/maps/classes/RowParts.h"
#include "tests/maps/noise/NoiseFixture.h"
#include "tests/support/FixedSubMap.h"

namespace mapclasses {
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

std::vector<Slot> Slots() {
  // The first four slots have names and parameters of their own, so they are written out. Their
  // third number is the reference that holds the map, 2 to 5, and has to agree with the reference
  // at the end of the map1 to map4 entries in kMainRows.
  std::vector<Slot> slots = {{kSlotMap1, "Color 1", 2, kMainBlock, p_map1},
                             {kSlotMap2, "Color 2", 3, kMainBlock, p_map2},
                             {kSlotDistortion, "Distortion map", 4, kMainBlock, p_map3},
                             {kSlotStrength, "Distortion strength map", 5, kMainBlock, p_map4}};
  // The remaining slots follow one pattern, reference = slot + 2. By kParamMapRows the first,
  // bmap1, is slot 4 in reference 6, and the last, bmap14, is slot 17 in reference 19, so these
  // references directly follow the four above.
  AddParamMapSlots(slots, kSlotFirstParamMap, kParamMapCount, kParamMapBlock, 2);
  return slots;
}

// What reset writes: the main block's values, four of which differ from the block's own
// defaults, the switches of the per-parameter maps, the curve and the mapping.
std::vector<ParamValue> ResetValues() {
  // The four that differ are UVWdistortion, 0 against a declared 1, fractalGain, 5 against 0,
  // fractalH, 0.5 against 0, and fractalLacunarity, 2 against 0. A newly made map is expected to
  // hold these values as well, so the defaults in kMainRows do not tell what a new map contains.
  // Map parameters are absent because the reset test checks separately that the slots are empty.
  std::vector<ParamValue> values = {
      {kMainBlock, p_map1Enabled, "map1Enabled", 1},
      {kMainBlock, p_map2Enabled, "map2Enabled", 1},
      {kMainBlock, p_distortionStr, "distortionStr", 0.1f},
      {kMainBlock, p_useDistortion, "useDistortion", 0},
      {kMainBlock, p_UVWdistortion, "UVWdistortion", 0},
      {kMainBlock, p_noiseFunction, "noise_function", 1},
      {kMainBlock, p_fractalType, "fractalType", 0},
      {kMainBlock, p_worleyDistance, "worleyDistance", 0},
      {kMainBlock, p_thresholdLow, "thresholdLow", 0.0f},
      {kMainBlock, p_thresholdHigh, "thresholdHigh", 1.0f},
      {kMainBlock, p_worleySpread, "worleySpread", 3.0f},
      {kMainBlock, p_wF1, "wF1", 1.0f},
      {kMainBlock, p_wF2, "wF2", 0.0f},
      {kMainBlock, p_wF3, "wF3", 0.0f},
      {kMainBlock, p_wF4, "wF4", 0.0f},
      {kMainBlock, p_phase, "phase", 0.0f},
      {kMainBlock, p_size, "size", 25.0f},
      {kMainBlock, p_fractalGain, "fractalGain", 5.0f},
      {kMainBlock, p_fractalOffset, "fractalOffset", 0.0f},
      {kMainBlock, p_fractalH, "fractalH", 0.5f},
      {kMainBlock, p_fractalLacunarity, "fractalLacunarity", 2.0f},
      {kMainBlock, p_levels, "levels", 3.0f},
      {kMainBlock, p_color1, "color1", Color(0, 0, 0)},
      {kMainBlock, p_color2, "color2", Color(1, 1, 1)},
      {kCurveBlock, curve_enable, "enableCurve", 0},
      {kCoordBlock, xyz_filtering, "xyz_filtering", 1.0f},
  };
  // Starts at the id of the first switch and counts up, which works only while the switch ids are
  // consecutive, as 14 to 27 are in kParamMapRows.
  AddParamMapSwitches(values, kParamMapBlock, ParamMapEnabledID(0), kParamMapCount);
  // Type 2 and tile mode 0 are the same numbers Build passes to MappingBlock: a reset brings the
  // mapping back to what a new block starts with. Change both together.
  AddMappingValues(values, kCoordBlock, 2, 0);
  return values;
}

// Changes values in three blocks and fills one slot of each group, so that a copy which skips a
// block or a slot can be told from a true one. This works because each value set here differs from
// that of a new map: a copy left at its defaults would still have size 25 and not 12.
void CloneScene(Texmap& map) {
  map.SetSubTexmap(kSlotMap1, new FixedSubMap(0.25f, AColor(0.9f, 0.5f, 0.1f, 1.0f)));
  // Map index 4 is the one captioned "Spread" in the parameter map dialog.
  map.SetSubTexmap(kSlotFirstParamMap + 4, new FixedSubMap(0.5f));
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  main->SetValue(p_map2Enabled, 0, false);
  main->SetValue(p_size, 0, 12.0f);
  // The curve is off in a new map, so on is the value that shows whether the curve block was
  // carried over.
  map.GetParamBlockByID(kCurveBlock)->SetValue(curve_enable, 0, true);
  // Switches start on, so two are turned off. Indices 2 and 9 are not the one that received a map
  // above, which keeps switch and map independent of each other.
  map.GetParamBlockByID(kParamMapBlock)->SetValue(ParamMapEnabledID(2), 0, false);
  map.GetParamBlockByID(kParamMapBlock)->SetValue(ParamMapEnabledID(9), 0, false);
}

// A moderately changed map for comparing evaluation results: a sub-map in the second colour slot,
// one in a per-parameter slot, and a fractal with a raised low threshold. The curve, the
// distortion and the mapping stay as a new map has them; BusyScene covers those.
void EvaluationScene(Texmap& map) {
  map.SetSubTexmap(kSlotMap2, new FixedSubMap(0.5f, AColor(0.2f, 0.8f, 0.4f, 1.0f)));
  // Index 9 is the tenth caption in Build, "Levels", so this map belongs to the parameter that is
  // set to 6 below.
  map.SetSubTexmap(kSlotFirstParamMap + 9, new FixedSubMap(0.5f));
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  // A new map has type 0, shown as "None" in the dialog. Without another type here the scene would
  // evaluate no fractal at all.
  main->SetValue(p_fractalType, 0, 3);
  main->SetValue(p_levels, 0, 6.0f);
  // The high threshold is left at 1, so the two stay in order, 0.2 below 1. Raising the low one
  // past 1 would need the high one raised too.
  main->SetValue(p_thresholdLow, 0, 0.2f);
}

// The plain, unfiltered path at the object-space point the default "Object XYZ" mapping reads.
void PlaceUnfiltered(TestShadeContext& sc, const Point3& p) {
  // Turned off explicitly so that the result does not depend on how the caller left the context.
  // EvaluateBusy leaves this flag alone and supplies derivatives instead.
  sc.filterMaps = false;
  sc.SetP(p);
}

// Cellular fractal noise, the curve, sub-maps in the colour, distortion and per-parameter
// slots, and a per-object random mapping.
void BusyScene(Texmap& map) {
  // Everything below builds on a map that still has its starting values: what is not set here,
  // such as the high threshold of 1 or the size of 25, is taken from them.
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  main->SetValue(p_noiseFunction, 0, 6);
  main->SetValue(p_fractalType, 0, 6);
  main->SetValue(p_thresholdLow, 0, 0.1f);
  // Distortion is off in a new map, so filling the distortion slot further down is not enough to
  // bring it into the scene.
  main->SetValue(p_useDistortion, 0, true);
  map.SetSubTexmap(kSlotMap1, new FixedSubMap(0.3f, AColor(0.1f, 0.7f, 0.2f, 1.0f)));
  // The default colour is passed only to reach the third argument, a vector with three different
  // components, one of them negative, so that mixed-up axes would change the result.
  map.SetSubTexmap(kSlotDistortion, new FixedSubMap(0.5f, AColor(), Point3(2.0f, -1.0f, 0.5f)));
  // Index 0 is captioned "Size" and index 9 "Levels". Their maps return different values, 0.8 and
  // 0.5, so that swapping the two slots would not go unnoticed.
  map.SetSubTexmap(kSlotFirstParamMap, new FixedSubMap(0.8f));
  map.SetSubTexmap(kSlotFirstParamMap + 9, new FixedSubMap(0.5f));
  map.GetParamBlockByID(kCurveBlock)->SetValue(curve_enable, 0, true);
  // Only the x axis gets a second offset and size, which makes the mapping treat the axes
  // differently.
  map.GetParamBlockByID(kCoordBlock)->SetValue(xyz_offset_x2, 0, 3.0f);
  map.GetParamBlockByID(kCoordBlock)->SetValue(xyz_size_x2, 0, 0.5f);
}

// Places the context at the i-th point of a long slanted line and evaluates there. The point
// depends on i alone, so any single index can be repeated without running those before it. For i =
// 0 it is (-90, 40, 0) and for i = 100 it is (-17, -1, 17), so x and y change sign along the way.
Answers EvaluateBusy(Texmap& map, TestShadeContext& sc, int i) {
  const float f = static_cast<float>(i);
  sc.SetP(Point3(f * 0.73f - 90.0f, 40.0f - f * 0.41f, f * 0.17f));
  // The x derivative cycles with i % 7 through 0, 0.05 and so on up to 0.3, while the y derivative
  // stays at 0.03. Every seventh point, starting with i = 0, therefore has no extent in x, which
  // mixes that edge case into the run.
  sc.SetDP(Point3(0.05f * static_cast<float>(i % 7), 0, 0), Point3(0, 0.03f, 0));
  return EvaluateEach(map, sc);
}

// Fills in the row. The 24 references are made up of the mapping block at 0, the main block at 1,
// the 18 slot maps at 2 to 19, the output at 20, the curve block and its control at 21 and 22, and
// the parameter map block at 23. The empty range is half open, 2 up to but not including 20, and
// covers exactly the slot maps. Adding a slot shifts the references behind it, so refCount,
// subCount, namedRefs, blockRefs and the ownerRef numbers have to move with it.
MapRow Build() {
  // Designated initializers must follow the order in which MapRow declares its fields. Control ids
  // are unique only within a dialog: 1643 is useDistortion in the main one and bmap5Enabled in the
  // parameter map one, so entries for controls name the dialog too. The spinner entries in shown
  // use the second id of a row's pair, 1049 from {1050, 1049}, and expect the values of
  // ResetValues, such as a gain of 5, not the defaults in kMainRows. Of the two viewport changes,
  // the map switch must keep the texture and the new size must renew it.
  return {
      .name = "Noise",
      .descriptor = [] { return static_cast<ClassDesc2*>(GetZelkanNoiseDesc()); },
      .isClass = [](Animatable* a) { return dynamic_cast<ZelkanNoise*>(a) != nullptr; },
      .attach = AttachLibrary,
      .module = Module,
      .identity = kNoiseRow,
      .newMapValue = {kMainBlock, p_size, "size", 25.0f},
      .blocks =
          {
              MappingBlock(kCoordBlock, 0, RolloutState::Closed, 2, 0),
              {.id = kMainBlock,
               .ownerRef = 1,
               .rollout = RolloutState::Open,
               .internalName = "params",
               .dialog = 101,
               .title = "Parameters",
               .automatic = true,
               .rows = kMainRows},
              CurveBlock(kRefCurveBlock, kRefCurve),
              {.id = kParamMapBlock,
               .ownerRef = 23,
               .rollout = RolloutState::Closed,
               .internalName = "params",
               .dialog = 108,
               .title = "Map parameters",
               .automatic = true,
               .rows = kParamMapRows},
          },
      .strings = {.own = NoiseStrings, .joined = {FrameStrings, MappingStrings}},
      .captions = {{108,
                    DialogControlKind::Static,
                    {"Size", "Treshold low", "Treshold high", "Phase", "Spread", "F1", "F2", "F3",
                     "F4", "Levels", "Offset", "Gain", "Lacunarity", "Exponent"},
                    true}},
      .refCount = 24,
      .subCount = 24,
      .namedRefs = {{0, "Coordinates"},
                    {1, "Parameters"},
                    {20, "Output"},
                    {21, "Curve param"},
                    {22, "Curve control"},
                    {23, "Map parameters"}},
      .blockRefs = {{0, kCoordBlock}, {1, kMainBlock}, {21, kCurveBlock}, {23, kParamMapBlock}},
      .outputRef = kRefOutput,
      .curveControlRef = kRefCurve,
      .heldTargets = {{kMainBlock, p_output, kRefOutput}, {kCurveBlock, curve_control, kRefCurve}},
      .firstEmptyRef = 2,
      .lastEmptyRef = 20,
      .slotCount = kSlotCount,
      .slots = Slots(),
      .blocksByIndex = {kMainBlock, kCurveBlock, kParamMapBlock, kCoordBlock},
      .viewportChanges = {{kParamMapBlock, ParamMapEnabledID(3), false, false},
                          {kMainBlock, p_size, 30.0f, true}},
      .slotButtons = {{kSlotMap1, kMainDialog, 1051},
                      {kSlotStrength, kMainDialog, 1036},
                      {kSlotFirstParamMap + 13, kParamMapDialog, 1046}},
      .resetValues = ResetValues(),
      .cloneScene = CloneScene,
      .evaluationScene = EvaluationScene,
      .place = PlaceUnfiltered,
      .evaluationPoints = SamplePoints(20),
      .rollouts = {{101, "Parameters", true},
                   {104, nullptr, false},
                   {108, "Map parameters", false},
                   {112, nullptr, false}},
      .mainBlock = kMainBlock,
      .mainDialog = kMainDialog,
      .isMainProcedure =
          [](ParamMap2UserDlgProc* p) { return dynamic_cast<ZelkanNoiseDlgProc*>(p) != nullptr; },
      .procedureAnswers = {{WM_SHOWWINDOW, TRUE, TRUE},
                           {WM_COMMAND, 0, FALSE},
                           {WM_DESTROY, 0, FALSE}},
      .drops = {{kParamMapDialog, 1037, kSlotFirstParamMap + 4}},  // "Spread"
      .clicks = {{kParamMapDialog, 1643, kParamMapBlock, ParamMapEnabledID(4), 0}},
      .shown = {{kMainDialog, kNoiseTypeList, "noise type", Shows::Selection, "Perlin 3D"},
                {kMainDialog, kFractalTypeList, "fractal type", Shows::Selection, "None"},
                {kMainDialog, kUVWList, "UVW", Shows::Selection, "Normal"},
                {kMainDialog, kDistanceList, "distance", Shows::Selection, "Linear"},
                {kMainDialog, 1049, "Size:", Shows::FloatSpinner, 25.0f},
                {kMainDialog, 1507, "Low:", Shows::FloatSpinner, 0.0f},
                {kMainDialog, 1509, "High:", Shows::FloatSpinner, 1.0f},
                {kMainDialog, 1513, "Gain:", Shows::FloatSpinner, 5.0f},
                {kMainDialog, 1517, "Exponent:", Shows::FloatSpinner, 0.5f},
                {kMainDialog, 1515, "Lacunarity:", Shows::FloatSpinner, 2.0f},
                {kMainDialog, 1058, "Levels:", Shows::FloatSpinner, 3.0f},
                {kMainDialog, 1511, "Offset:", Shows::FloatSpinner, 0.0f},
                {kMainDialog, 1047, "Color 1", Shows::Swatch, Color(0, 0, 0)},
                {kMainDialog, 1048, "Color 2", Shows::Swatch, Color(1, 1, 1)}},
      .busyScene = BusyScene,
      .busyPoints = 512,
      .evaluate = EvaluateBusy,
  };
}

}  // namespace

// Built on the first call and kept until the program ends. EveryMapClass stores the address of
// this row in its lists, so it must be one lasting object and not a temporary, and each call must
// return the same one.
const MapRow& NoiseRow() {
  static const MapRow row = Build();
  return row;
}

}  // namespace mapclasses
