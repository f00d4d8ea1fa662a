/*
 * Describes the Gradient map to the shared map-class tests: the parameter tables, the values a
 * reset must write, the scenes to evaluate and the controls the editor should show. Build combines
 * them into one MapRow that GradientRow keeps for the whole run. The keys of the gradient live in
 * three parallel lists, and the scenes that add a key extend all three. The busy scene,
 * EvaluateBusy and ExpectDrawsByMaterial belong together: the first selects random drawing, the
 * second varies the material number, and the third looks for the effect in the answers.
 */
#include <gtest/gtest.h>

#include "maps/gradient/GradientSettings.h"
#include "maps/gradient/ZelkanGradientDlgProc.h"
#include "resources/FrameStrings.h"
#include "resources/GradientDialog.h"
#include "resources/GradientStrings.h"
#include "resources/MappingStrings.h"
#include "shading/CurveBlock.h"
#include "shading/XYZBlock.h"
#include "tests/maps/classes/MapRows.h"
#include "tests/maps/classes/RowParts.h"
#include "tests/maps/gradient/map/GradientMapFixture.h"
#include "tests/support/FixedSubMap.h"

namespace mapclasses {
namespace {

using namespace gradienttest;

using T = ParamType;
using C = ControlKind;

// The main block as the rollout and the scene files know it. The two last random switches
// share their display string.
// clang-format off
const BlockRow kMainRows[] = {
    {23, "mapTex", T::Map, false, 0, {}, C::MapButton, {1056}, "Map", 5, 0},
    {22, "node", T::Node, false, 0, {}, C::NodePickButton, {1057}, "Node"},
    {0, "submaps", T::MapList, false, 0, {}, C::None, {}, "Key maps"},
    {1, "colors", T::ColorAlphaList, true, 0, {}, C::None, {}, "Key colors"},
    {2, "positions", T::FloatList, true, 0, {}, C::None, {}, "Key positions"},
    {3, "keyTex", T::Map, false, 0, {}, C::MapButton, {1044}, "Key texture", 6, 1},
    {6, "keyNum", T::Int, false, 0, {0, 100000}, C::IntSpinner, {1048, 1049}, "Key number"},
    {5, "keyPos", T::Float, false, 0, {0, 1}, C::FloatSpinner, {1046, 1047}, "Key position"},
    {4, "keyCol", T::Color, false, 0, {}, C::ColorSwatch, {1045}, "Key color", -1, -1, Color(0, 0, 0)},
    {7, "type", T::Int, true, 0, {}, C::ComboBox, {1050}, "Gradient type"},
    {8, "interpolation", T::Int, true, 0, {}, C::ComboBox, {1054}, "Gradient interpolation"},
    {9, "reverse", T::Bool, true, 0, {}, C::CheckBox, {1076}, "Reverse"},
    {10, "seed", T::Int, true, 12345, {1, 99999}, C::IntSpinner, {1015, 1017}, "Random seed"},
    {11, "randByMat", T::Bool, true, 1, {}, C::CheckBox, {1051}, "Random by material id"},
    {12, "randByObj", T::Bool, true, 1, {}, C::CheckBox, {1033}, "Random by object"},
    {13, "randByPar", T::Bool, true, 1, {}, C::CheckBox, {1034}, "Random by particle"},
    {14, "randByTile", T::Bool, true, 1, {}, C::CheckBox, {1035}, "Random by particle"},
    {15, "rangeMin", T::Float, true, 0, {-1000000, 1000000}, C::FloatSpinner, {1016, 1052}, "Range minimum"},
    {16, "rangeMax", T::Float, true, 1, {-1000000, 1000000}, C::FloatSpinner, {1018, 1053}, "Range maximum"},
    {17, "rangeLoop", T::Int, true, 0, {}, C::ComboBox, {1077}, "Range loop"},
    {18, "gradientUVW", T::Int, true, 0, {}, C::ComboBox, {1058}, "Gradient UVW"},
    {19, "normalType", T::Int, true, 0, {}, C::ComboBox, {1059}, "Normal type"},
    {20, "normalFunction", T::Int, true, 0, {}, C::ComboBox, {1060}, "Normal function"},
    {21, "ior", T::Float, true, 1.6f, {1, 1000000}, C::FloatSpinner, {1019, 1055}, "IOR"},
    {24, "disTex", T::Map, false, 0, {}, C::MapButton, {1061}, "Distortion map", 7, 2},
    {25, "disStr", T::Float, true, 0, {0, 1000000}, C::FloatSpinner, {1020, 1062}, "Distortion strength"},
    {26, "disOn", T::Bool, true, 0, {}, C::CheckBox, {1063}, "Distortion on"},
    {27, "output", T::RefTarget, false, 0, {}, C::None, {}, "Output", 2},
};
// clang-format on

// What reset writes ("disStr" starts at 0.05, unlike the block's default), with two keys and
// the mapping's type 0 and loop modes 1.
std::vector<ParamValue> ResetValues() {
  // For the three list parameters at the end, the number is the count of entries, not a value: a
  // reset must leave two key maps, two colours and two positions. Parameters missing from the
  // list, such as mapTex and node, are not checked by it.
  std::vector<ParamValue> values = {
      {kCurveBlock, curve_enable, "enableCurve", 0},
      {kMainBlock, p_type, "type", 0},
      {kMainBlock, p_interpolation, "interpolation", 0},
      {kMainBlock, p_seed, "seed", 12345},
      {kMainBlock, p_randByMat, "randByMat", 1},
      {kMainBlock, p_randByObj, "randByObj", 1},
      {kMainBlock, p_randByPar, "randByPar", 1},
      {kMainBlock, p_randByTile, "randByTile", 1},
      {kMainBlock, p_rangeMin, "rangeMin", 0.0f},
      {kMainBlock, p_rangeMax, "rangeMax", 1.0f},
      {kMainBlock, p_rangeLoop, "rangeLoop", 0},
      {kMainBlock, p_reverse, "reverse", 0},
      {kMainBlock, p_disOn, "disOn", 0},
      {kMainBlock, p_disStr, "disStr", 0.05f},
      {kMainBlock, p_gradientUVW, "gradientUVW", 0},
      {kMainBlock, p_normalType, "normalType", 0},
      {kMainBlock, p_normalFunction, "normalFunction", 0},
      {kMainBlock, p_ior, "ior", 1.6f},
      {kMainBlock, p_submaps, "submaps", 2},
      {kMainBlock, p_colors, "colors", 2},
      {kMainBlock, p_positions, "positions", 2},
  };
  // Appends the coordinate block's values to the same vector. The 0 and 1 are the type and loop
  // mode, and the MappingBlock call in Build ends with the same pair, so a change to one probably
  // concerns the other.
  AddMappingValues(values, kCoordBlock, 0, 1);
  return values;
}

// Fills the two slots that the row names and moves three values away from what a new or reset map
// has: type 4 against 0, seed 77 against 12345, distortion on against off. A clone that fell back
// to those starting values would differ from its source. The key lists are not touched.
void CloneScene(Texmap& map) {
  map.SetSubTexmap(kSlotMapTex, new FixedSubMap(0.25f));
  map.SetSubTexmap(kSlotDisTex, new FixedSubMap(0.5f, AColor(), Point3(0.1f, 0.2f, 0.0f)));
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  main->SetValue(p_type, 0, 4);
  main->SetValue(p_seed, 0, 77);
  main->SetValue(p_disOn, 0, true);
}

// A reversed smooth gradient of three keys, distorted.
void EvaluationScene(Texmap& map) {
  // The strength is not set, so in a new map it is the starting 0.05. The default of 0 in
  // kMainRows is not what applies, as newMapValue records.
  map.SetSubTexmap(kSlotDisTex, new FixedSubMap(0.5f, AColor(), Point3(0.1f, 0.2f, 0.0f)));
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  main->SetValue(p_interpolation, 0, static_cast<int>(kSmooth));
  main->SetValue(p_reverse, 0, true);
  main->SetValue(p_disOn, 0, true);
  // Entry n of the three lists together makes up key n, so the lists have to grow in step. A new
  // map has two keys and this makes the third. The cast gives the null pointer the type of a map
  // entry; the key then has a colour and a position but no sub-map.
  main->Append(kKeyMaps, static_cast<Texmap*>(nullptr));
  main->Append(kKeyColors, AColor(1, 0, 0, 1));
  main->Append(kKeyPositions, 0.4f);
}

// Channel 1, which the default "Explicit Map Channel 2D" mapping reads unturned.
void PlaceOnChannel1(TestShadeContext& sc, const Point3& p) { sc.SetUVW(1, p); }

// The random type with smooth keys, and a third key.
void BusyScene(Texmap& map) {
  // Random by material is left at its default of 1, which lets the material number set by
  // EvaluateBusy influence the draw. With that switch off, ExpectDrawsByMaterial would lose its
  // basis.
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  main->SetValue(p_type, 0, static_cast<int>(kTypeRandom));
  main->SetValue(p_interpolation, 0, static_cast<int>(kSmooth));
  main->Append(kKeyMaps, static_cast<Texmap*>(nullptr));
  main->Append(kKeyColors, AColor(1, 0, 0, 1));
  main->Append(kKeyPositions, 0.4f);
}

// Material number i, one shading context of its own.
Answers EvaluateBusy(Texmap& map, TestShadeContext&, int i) {
  // The context passed in goes unused. A fresh one for each index means no state from an earlier
  // point can carry over into the next evaluation.
  TestShadeContext sc;
  sc.mtlNum = i;
  // The first coordinate grows by 0.01 per index, so index 50 lies at 0.5 and index 150 at 1.5,
  // beyond the first unit of the channel.
  sc.SetUVW(1, Point3(0.01f * static_cast<float>(i), 0.5f, 0.0f));
  return EvaluateEach(map, sc);
}

// Different material numbers draw different values.
void ExpectDrawsByMaterial(Texmap&, const std::vector<Answers>& answers) {
  // Compares the colours of materials 1 and 2 only. The indexing is unchecked, so at least three
  // answers are needed; the row's busyPoints of 200 provides for that.
  EXPECT_NE(answers[1].color, answers[2].color);
}

MapRow Build() {
  // References 0 to 4 hold the blocks, the output and the curve control. kMainRows assigns 5, 6
  // and 7 to mapTex, keyTex and disTex, which leaves 8 and 9 for the two keys. That gives ten
  // references, five slots and an empty range from 5 up to, but not including, 10. A different
  // starting number of keys would change all of these and the list counts in ResetValues. Since
  // rolloutsInOrder stays false, DialogTest finds the rollouts by id and compares neither their
  // order nor their number.
  return {
      .name = "Gradient",
      .descriptor = [] { return static_cast<ClassDesc2*>(GetZelkanGradientDesc()); },
      .isClass = [](Animatable* a) { return dynamic_cast<ZelkanGradient*>(a) != nullptr; },
      .attach = AttachLibrary,
      .module = Module,
      .identity = kGradientRow,
      .newMapValue = {kMainBlock, p_disStr, "disStr", 0.05f},
      .blocks =
          {
              MappingBlock(kCoordBlock, 0, RolloutState::Closed, 0, 1),
              {.id = kMainBlock,
               .ownerRef = 1,
               .rollout = RolloutState::Open,
               .internalName = "params",
               .dialog = kGradientDialog,
               .title = "Parameters",
               .automatic = true,
               .rows = kMainRows,
               .layout = &kGradientParamsDialog,
               .width = 217,
               .height = 308},
              CurveBlock(kRefCurveBlock, kRefCurve),
          },
      .strings = {.own = GradientStrings, .joined = {FrameStrings, MappingStrings}},
      // Two keys: eight references and one per key.
      .refCount = 10,
      .subCount = 10,
      .namedRefs = {{0, "Coordinates"},
                    {1, "Parameters"},
                    {2, "Output"},
                    {3, "Curve control"},
                    {4, "Curve param"}},
      .blockRefs = {{0, kCoordBlock}, {1, kMainBlock}, {4, kCurveBlock}},
      .outputRef = kRefOutput,
      .curveControlRef = kRefCurve,
      .heldTargets = {{kMainBlock, p_output, kRefOutput}, {kCurveBlock, curve_control, kRefCurve}},
      .firstEmptyRef = 5,
      .lastEmptyRef = 10,
      .slotCount = 5,
      .slots = {{kSlotMapTex, "Map", kRefMapTex, kMainBlock, p_mapTex},
                {kSlotDisTex, "Distortion map", kRefDisTex, kMainBlock, p_disTex}},
      .blocksByIndex = {kMainBlock, kCurveBlock, kCoordBlock},
      .viewportChanges = {{kMainBlock, p_reverse, true, true},
                          {kCurveBlock, curve_enable, true, true},
                          {kCoordBlock, xyz_offset_x, 1.0f, true}},
      .slotButtons = {{kSlotMapTex, kGradientDialog, 1056}, {kSlotDisTex, kGradientDialog, 1061}},
      .resetValues = ResetValues(),
      .cloneScene = CloneScene,
      .evaluationScene = EvaluationScene,
      .place = PlaceOnChannel1,
      .evaluationPoints = PointsAlong(30, Point3(-0.1f, 0.5f, 0.0f), Point3(0.04f, 0.0f, 0.0f)),
      .rollouts = {{kGradientDialog, "Parameters", true},
                   {104, "Curve parameters", false},
                   {112, "Mapping", false}},
      .mainBlock = kMainBlock,
      .mainDialog = kGradientDialog,
      .isMainProcedure =
          [](ParamMap2UserDlgProc* p) {
            // The cast yields null for a procedure of an unrelated class and for a null pointer,
            // so both count as a mismatch.
            return dynamic_cast<ZelkanGradientDlgProc*>(p) != nullptr;
          },
      .clicks = {{kGradientDialog, 1063, kMainBlock, p_disOn, 1},
                 {kGradientDialog, 1076, kMainBlock, p_reverse, 1}},
      .shown = {{kGradientDialog, 1050, "Type:", Shows::Selection, "UVW / XYZ"},
                {kGradientDialog, 1058, "UVW Type:", Shows::Selection, "Linear"},
                {kGradientDialog, 1054, "Interpolation:", Shows::Selection, "Linear"},
                {kGradientDialog, 1077, "Range:", Shows::Selection, "Stretch"},
                {kGradientDialog, 1017, "Seed:", Shows::IntSpinner, 12345},
                {kGradientDialog, 1052, "Min:", Shows::FloatSpinner, 0.0f},
                {kGradientDialog, 1053, "Max:", Shows::FloatSpinner, 1.0f},
                {kGradientDialog, 1055, "IOR:", Shows::FloatSpinner, 1.6f},
                {kGradientDialog, 1062, "Str:", Shows::FloatSpinner, 0.05f},
                {kGradientDialog, 1076, "Reverse:", Shows::Check, static_cast<int>(BST_UNCHECKED)}},
      .busyScene = BusyScene,
      .busyPoints = 200,
      .evaluate = EvaluateBusy,
      .checkBusyAnswers = ExpectDrawsByMaterial,
  };
}

}  // namespace

const MapRow& GradientRow() {
  // The static local makes Build run once, and later calls return the same object. The row views
  // kMainRows through a span instead of copying it, which works because that array also lasts as
  // long as the program.
  static const MapRow row = Build();
  return row;
}

}  // namespace mapclasses
