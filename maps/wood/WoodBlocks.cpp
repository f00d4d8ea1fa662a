/*
 * Declares the rows of the wood map's main block and of its per-parameter map block, tying stored
 * ids to names, defaults, limits and rollout controls. mainParams is the single source of the main
 * rows: WoodMainDesc builds its block from one copy, and WoodMainParams keeps another from which
 * the reset values are taken. The second block is made from kParamMapPairs, where a map and its
 * on/off flag share one row. Reference numbers and slots are written out both here and in
 * WoodTables.cpp, so a change in one place has to be made in the other too.
 */
#include "maps/wood/WoodBlocks.h"

#include <iterator>
#include <vector>

#include "maps/ParamMapPairs.h"
#include "maps/wood/WoodIds.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/WoodStrings.h"

namespace woodmap {
namespace {

// Marks the rows whose value may change over time. The switches, the maps, the wood type and the
// output go without it.
constexpr uint32_t A = PARAM_ANIMATABLE;
using T = ParamType;
// Upper limit for the rows that have no natural maximum. A float holds this number exactly, so the
// integer row "samples" can share it with the float rows.
constexpr float kHuge = 1000000.0f;

// clang-format off
std::vector<ParamDef> mainParams() {
  // The rows do not follow the order of their ids: "color1" comes first but has id 23. Scene files
  // store the ids, so an existing row has to keep its own. For a map row, ownerRef is the slot
  // plus kRefFirstSubMap: "map4" is in slot 3 and therefore has reference 5. The size, the
  // frequencies and "angleRad" start at 0.001, which keeps them above zero, while the strengths
  // may be 0. Each threshold is limited to 0..1 on its own, so the low one can be set above the
  // high one; readWoodCache puts its copies in order.
  return {
      {.id = p_color1, .name = "color1", .type = T::Color, .flags = A, .def = Color(0.768f, 0.568f, 0.25f), .ui = ColorSwatch(1047), .display = kStrColor1},
      {.id = p_color2, .name = "color2", .type = T::Color, .flags = A, .def = Color(0.392f, 0.243f, 0.0f), .ui = ColorSwatch(1048), .display = kStrColor2},
      {.id = p_color3, .name = "color3", .type = T::Color, .flags = A, .def = Color(0.549f, 0.337f, 0.0f), .ui = ColorSwatch(1049), .display = kStrColor3},
      {.id = p_map1, .name = "map1", .type = T::Map, .ownerRef = 2, .subMap = kSlotMap1, .ui = MapButton(1051), .display = kStrMap1},
      {.id = p_map2, .name = "map2", .type = T::Map, .ownerRef = 3, .subMap = kSlotMap2, .ui = MapButton(1052), .display = kStrMap2},
      {.id = p_map3, .name = "map3", .type = T::Map, .ownerRef = 4, .subMap = kSlotMap3, .ui = MapButton(1054), .display = kStrMap3},
      {.id = p_map1Enabled, .name = "map1Enabled", .type = T::Bool, .def = true, .ui = CheckBox(1640), .display = kStrMap1Enable},
      {.id = p_map2Enabled, .name = "map2Enabled", .type = T::Bool, .def = true, .ui = CheckBox(1641), .display = kStrMap2Enable},
      {.id = p_map3Enabled, .name = "map3Enabled", .type = T::Bool, .def = true, .ui = CheckBox(1644), .display = kStrMap3Enable},
      {.id = p_size, .name = "size", .type = T::Float, .flags = A, .def = 3.0f, .range = {0.001f, kHuge}, .ui = FloatSpinner(1013, 1014), .display = kStrWoodSize},
      {.id = p_treshLow, .name = "treshLow", .type = T::Float, .flags = A, .def = 0.3f, .range = {0, 1}, .ui = FloatSpinner(1059, 1060), .display = kStrLowThreshold},
      {.id = p_treshHigh, .name = "treshHigh", .type = T::Float, .flags = A, .def = 1.0f, .range = {0, 1}, .ui = FloatSpinner(1061, 1062), .display = kStrHighThreshold},
      {.id = p_woodType, .name = "woodType", .type = T::Int, .def = 0, .ui = ComboBox(kWoodTypeCombo), .display = kStrWoodType},
      {.id = p_trunkStr, .name = "trunkStr", .type = T::Float, .flags = A, .def = 1.0f, .range = {0, kHuge}, .ui = FloatSpinner(1009, 1010), .display = kStrTrunkStr},
      {.id = p_trunkFreq, .name = "trunkFreq", .type = T::Float, .flags = A, .def = 0.04f, .range = {0.001f, kHuge}, .ui = FloatSpinner(1011, 1012), .display = kStrTrunkFreq},
      {.id = p_radialStr, .name = "radialStr", .type = T::Float, .flags = A, .def = 0.25f, .range = {0, kHuge}, .ui = FloatSpinner(1080, 1081), .display = kStrRadialStr},
      {.id = p_radialFreq, .name = "radialFreq", .type = T::Float, .flags = A, .def = 0.1f, .range = {0.001f, kHuge}, .ui = FloatSpinner(1082, 1083), .display = kStrRadialFreq},
      {.id = p_radialZ, .name = "radialZ", .type = T::Float, .flags = A, .def = 0.01f, .range = {0, kHuge}, .ui = FloatSpinner(1088, 1089), .display = kStrRadialZ},
      {.id = p_angleStr, .name = "angleStr", .type = T::Float, .flags = A, .def = 0.1f, .range = {0, kHuge}, .ui = FloatSpinner(1084, 1085), .display = kStrAngleStr},
      {.id = p_angleFreq, .name = "angleFreq", .type = T::Float, .flags = A, .def = 1.0f, .range = {0.001f, kHuge}, .ui = FloatSpinner(1086, 1087), .display = kStrAngleFreq},
      {.id = p_angleRad, .name = "angleRad", .type = T::Float, .flags = A, .def = 15.0f, .range = {0.001f, kHuge}, .ui = FloatSpinner(1094, 1095), .display = kStrAngleRad},
      {.id = p_grainStr, .name = "grainStr", .type = T::Float, .flags = A, .def = 0.2f, .range = {0, kHuge}, .ui = FloatSpinner(1090, 1091), .display = kStrGrainStr},
      {.id = p_grainFreq, .name = "grainFreq", .type = T::Float, .flags = A, .def = 5.0f, .range = {0.001f, kHuge}, .ui = FloatSpinner(1092, 1093), .display = kStrGrainFreq},
      {.id = p_grainLock, .name = "grainLock", .type = T::Bool, .def = false, .ui = CheckButton(kGrainLockButton), .display = kStrGrainLock},
      {.id = p_widthVariation, .name = "widthVariation", .type = T::Float, .flags = A, .def = 0.5f, .range = {0, kHuge}, .ui = FloatSpinner(1057, 1058), .display = kStrWidthVariation},
      {.id = p_gainVariation, .name = "gainVariation", .type = T::Float, .flags = A, .def = 0.75f, .range = {0, 1}, .ui = FloatSpinner(1065, 1066), .display = kStrGainVariation},
      {.id = p_randomSeed, .name = "randomSeed", .type = T::Float, .flags = A, .def = 12.345f, .range = {0, kHuge}, .ui = FloatSpinner(1015, 1017), .display = kStrRandomSeed},
      {.id = p_skew, .name = "skew", .type = T::Float, .flags = A, .def = 0.75f, .range = {0, 1}, .ui = FloatSpinner(1073, 1074), .display = kStrSkew},
      {.id = p_samples, .name = "samples", .type = T::Int, .flags = A, .def = 4, .range = {1, kHuge}, .ui = IntSpinner(1067, 1068), .display = kStrSamples},
      {.id = p_map4, .name = "map4", .type = T::Map, .ownerRef = 5, .subMap = kSlotDistortion, .ui = MapButton(1053), .display = kStrDistortionMap},
      {.id = p_map5, .name = "map5", .type = T::Map, .ownerRef = 6, .subMap = kSlotStrength, .ui = MapButton(1055), .display = kStrDistortionStrengthMap},
      {.id = p_distortionStr, .name = "distortionStr", .type = T::Float, .flags = A, .def = 0.1f, .range = {0, 1000}, .ui = FloatSpinner(1063, 1064), .display = kStrDistortionStrength},
      {.id = p_useDistortion, .name = "useDistortion", .type = T::Bool, .def = false, .ui = CheckBox(1643), .display = kStrUseDistortion},
      {.id = p_output, .name = "output", .type = T::RefTarget, .ownerRef = kRefOutput, .display = kStrOutput},
  };
}
// clang-format on

// clang-format off
constexpr ParamMapPair kParamMapPairs[] = {
    {0, "bmap1", 7, 5, 1033, StrParamMap(0), 16, "bmap1Enabled", 1640, StrParamMapOn(0)},
    {1, "bmap2", 8, 6, 1034, StrParamMap(1), 17, "bmap2Enabled", 1641, StrParamMapOn(1)},
    {2, "bmap3", 9, 7, 1035, StrParamMap(2), 18, "bmap3Enabled", 1644, StrParamMapOn(2)},
    {3, "bmap4", 10, 8, 1036, StrParamMap(3), 19, "bmap4Enabled", 1642, StrParamMapOn(3)},
    {4, "bmap5", 11, 9, 1037, StrParamMap(4), 20, "bmap5Enabled", 1643, StrParamMapOn(4)},
    {5, "bmap6", 12, 10, 1038, StrParamMap(5), 21, "bmap6Enabled", 1645, StrParamMapOn(5)},
    {6, "bmap7", 13, 11, 1039, StrParamMap(6), 22, "bmap7Enabled", 1646, StrParamMapOn(6)},
    {7, "bmap8", 14, 12, 1040, StrParamMap(7), 23, "bmap8Enabled", 1647, StrParamMapOn(7)},
    {8, "bmap9", 15, 13, 1041, StrParamMap(8), 24, "bmap9Enabled", 1648, StrParamMapOn(8)},
    {9, "bmap10", 16, 14, 1042, StrParamMap(9), 25, "bmap10Enabled", 1649, StrParamMapOn(9)},
    {10, "bmap11", 17, 15, 1043, StrParamMap(10), 26, "bmap11Enabled", 1650, StrParamMapOn(10)},
    {11, "bmap12", 18, 16, 1044, StrParamMap(11), 27, "bmap12Enabled", 1651, StrParamMapOn(11)},
    {12, "bmap13", 19, 17, 1045, StrParamMap(12), 28, "bmap13Enabled", 1652, StrParamMapOn(12)},
    {13, "bmap14", 20, 18, 1046, StrParamMap(13), 29, "bmap14Enabled", 1653, StrParamMapOn(13)},
    {14, "bmap15", 21, 19, 1047, StrParamMap(14), 30, "bmap15Enabled", 1654, StrParamMapOn(14)},
    {15, "bmap16", 22, 20, 1048, StrParamMap(15), 31, "bmap16Enabled", 1655, StrParamMapOn(15)},
};
// clang-format on
static_assert(std::size(kParamMapPairs) == kParamMapCount);

}  // namespace

// The vector is built on the first call and lives until the program ends, so the span stays valid
// after the return. It is separate from the rows handed to WoodMainDesc. The reset list is made by
// walking it, so a plain value added to mainParams is reset without another table to edit.
std::span<const ParamDef> WoodMainParams() {
  static const std::vector<ParamDef> params = mainParams();
  return params;
}

// The id and the reference number are both 1 here, but they are separate numberings: the id names
// the block within the class, the reference number is the place where the map holds it. The
// per-parameter map block shows the difference, with id 3 and reference 26.
WoodMainDesc::WoodMainDesc(ClassDesc2* owner)
    : ParamBlockDesc2({.id = kMainBlock,
                       .name = "params",
                       .ref = kRefMain,
                       .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                       .dialog = kMainDialog,
                       .title = kStrParameters,
                       .rollout = RolloutState::Open},
                      owner, mainParams()) {}

// Row i of the pairs has map id i, reference 7 + i, slot 5 + i and flag id 16 + i. The last one,
// "bmap16", thus has id 15, reference 22, slot 20 and flag 31, the same numbers that kSlots and
// kParamMaps list for it. Control numbers such as 1640 also occur in the main block, which causes
// no clash because the two blocks use different dialogs. Both blocks are named "params", so it is
// the id that tells them apart. This rollout starts closed, the main one open.
WoodParamMapDesc::WoodParamMapDesc(ClassDesc2* owner)
    : ParamBlockDesc2({.id = kParamMapBlock,
                       .name = "params",
                       .ref = kRefParamMaps,
                       .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                       .dialog = kParamMapDialog,
                       .title = kStrMapParameters,
                       .rollout = RolloutState::Closed},
                      owner, ParamMapPairParams(kParamMapPairs)) {}

}  // namespace woodmap
