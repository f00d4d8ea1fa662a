/*
 * Describes the noise map's two parameter blocks as tables, which the constructors at the end hand
 * to ParamBlockDesc2 with the block's number, reference, dialog and rollout state. A row ties a
 * parameter to its control and, for a map, also to a reference and a slot of the owning map. The
 * numbers in a row therefore have to agree with the dialog resource and with the owner's reference
 * and slot layout. The main block is written out row by row, while the map block is expanded from
 * a shorter table of map and switch pairs.
 */
#include "maps/noise/NoiseBlocks.h"

#include <vector>

#include "maps/ParamMapPairs.h"
#include "maps/noise/NoiseParams.h"
#include "resources/FrameStrings.h"
#include "resources/NoiseStrings.h"

namespace noisemap {
namespace {

// Rows without this flag (maps, switches, list choices and the output) hold one value for all
// times. EnableNoiseControls relies on that: it reads the noise function, the fractal type and the
// distortion switch at time 0 only.
constexpr uint32_t A = PARAM_ANIMATABLE;
using T = ParamType;

// clang-format off
std::vector<ParamDef> mainParams() {
  // The numbers and names identify parameters in saved scenes and scripts, so changing them breaks
  // existing files, whereas the order of the rows is free. The defaults also decide which controls
  // start live in EnableNoiseControls: noise function 1 leaves the phase (2 or 5) and the Worley
  // values (6) disabled, fractal type 0 disables all five fractal values, and the distortion
  // switch starts off. With fractal type 3, for example, levels, lacunarity and H become live, but
  // offset needs a type above 4 and gain one above 5. The output has no control in this dialog.
  return {
      {.id = p_color1, .name = "color1", .type = T::Color, .flags = A, .def = Color(0, 0, 0), .ui = ColorSwatch(1047), .display = kStrColor1},
      {.id = p_color2, .name = "color2", .type = T::Color, .flags = A, .def = Color(1, 1, 1), .ui = ColorSwatch(1048), .display = kStrColor2},
      {.id = p_map1, .name = "map1", .type = T::Map, .ownerRef = 2, .subMap = kSlotMap1, .ui = MapButton(1051), .display = kStrMap1},
      {.id = p_map2, .name = "map2", .type = T::Map, .ownerRef = 3, .subMap = kSlotMap2, .ui = MapButton(1052), .display = kStrMap2},
      {.id = p_map1Enabled, .name = "map1Enabled", .type = T::Bool, .def = true, .ui = CheckBox(1640), .display = kStrMap1Enable},
      {.id = p_map2Enabled, .name = "map2Enabled", .type = T::Bool, .def = true, .ui = CheckBox(1641), .display = kStrMap2Enable},
      {.id = p_size, .name = "size", .type = T::Float, .flags = A, .def = 25.0f, .range = {0, 1000000}, .ui = FloatSpinner(1050, 1049), .display = kStrNoiseSize},
      {.id = p_thresholdLow, .name = "thresholdLow", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 1000}, .ui = FloatSpinner(1506, 1507), .display = kStrLowThreshold},
      {.id = p_thresholdHigh, .name = "thresholdHigh", .type = T::Float, .flags = A, .def = 1.0f, .range = {0, 1000}, .ui = FloatSpinner(1508, 1509), .display = kStrHighThreshold},
      {.id = p_phase, .name = "phase", .type = T::Float, .flags = A, .def = 0.0f, .range = {-1000, 1000}, .ui = FloatSpinner(1055, 1056), .display = kStrNoisePhase},
      {.id = p_noiseFunction, .name = "noise_function", .type = T::Int, .def = 1, .ui = ListBox(kNoiseTypeList), .display = kStrNoiseFunction},
      {.id = p_worleyDistance, .name = "worleyDistance", .type = T::Int, .def = 0, .ui = ListBox(kDistanceList), .display = kStrWorleyDistance},
      {.id = p_wF1, .name = "wF1", .type = T::Float, .flags = A, .def = 1.0f, .range = {-1000, 1000}, .ui = FloatSpinner(1065, 1066), .display = kStrF1},
      {.id = p_wF2, .name = "wF2", .type = T::Float, .flags = A, .def = 0.0f, .range = {-1000, 1000}, .ui = FloatSpinner(1067, 1068), .display = kStrF2},
      {.id = p_wF3, .name = "wF3", .type = T::Float, .flags = A, .def = 0.0f, .range = {-1000, 1000}, .ui = FloatSpinner(1069, 1070), .display = kStrF3},
      {.id = p_wF4, .name = "wF4", .type = T::Float, .flags = A, .def = 0.0f, .range = {-1000, 1000}, .ui = FloatSpinner(1071, 1072), .display = kStrF4},
      {.id = p_worleySpread, .name = "worleySpread", .type = T::Float, .flags = A, .def = 3.0f, .range = {0, 1000}, .ui = FloatSpinner(1059, 1060), .display = kStrWorleySpread},
      {.id = p_fractalType, .name = "fractalType", .type = T::Int, .def = 0, .ui = ListBox(kFractalTypeList), .display = kStrFractalType},
      {.id = p_levels, .name = "levels", .type = T::Float, .flags = A, .def = 3.0f, .range = {1, 20}, .ui = FloatSpinner(1057, 1058), .display = kStrNoiseLevels},
      {.id = p_fractalGain, .name = "fractalGain", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 100}, .ui = FloatSpinner(1512, 1513), .display = kStrFractalGain},
      {.id = p_fractalOffset, .name = "fractalOffset", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 100}, .ui = FloatSpinner(1510, 1511), .display = kStrFractalOffset},
      {.id = p_fractalH, .name = "fractalH", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 100}, .ui = FloatSpinner(1516, 1517), .display = kStrFractalH},
      {.id = p_fractalLacunarity, .name = "fractalLacunarity", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 100}, .ui = FloatSpinner(1514, 1515), .display = kStrFractalLacunarity},
      {.id = p_map3, .name = "map3", .type = T::Map, .ownerRef = 4, .subMap = kSlotDistortion, .ui = MapButton(1053), .display = kStrDistortionMap},
      {.id = p_map4, .name = "map4", .type = T::Map, .ownerRef = 5, .subMap = kSlotStrength, .ui = MapButton(1036), .display = kStrDistortionStrengthMap},
      {.id = p_distortionStr, .name = "distortionStr", .type = T::Float, .flags = A, .def = 0.1f, .range = {0, 1000}, .ui = FloatSpinner(1063, 1064), .display = kStrDistortionStrength},
      {.id = p_useDistortion, .name = "useDistortion", .type = T::Bool, .def = false, .ui = CheckBox(1643), .display = kStrUseDistortion},
      {.id = p_UVWdistortion, .name = "UVWdistortion", .type = T::Int, .def = 1, .ui = ListBox(kUVWList), .display = kStrUVWDist},
      {.id = p_output, .name = "output", .type = T::RefTarget, .ownerRef = kRefOutput, .display = kStrOutput},
  };
}

// For row n the map takes parameter n, reference n + 6, slot n + 4 and button 1033 + n, and its
// switch takes parameter n + 14. Row 3, "bmap4", thus has 3, 9, 7, 1036 and 17. The check boxes
// follow 1640 + n except in rows 2, 3 and 4 (1644, 1642, 1643), so they cannot be computed from n.
// Maps fill parameters 0 to 13 and switches 14 to 27, so a further map numbered 14 would collide
// with the first switch.
constexpr ParamMapPair kParamMapPairs[] = {
    {0, "bmap1", 6, 4, 1033, StrParamMap(0), 14, "bmap1Enabled", 1640, StrParamMapOn(0)},
    {1, "bmap2", 7, 5, 1034, StrParamMap(1), 15, "bmap2Enabled", 1641, StrParamMapOn(1)},
    {2, "bmap3", 8, 6, 1035, StrParamMap(2), 16, "bmap3Enabled", 1644, StrParamMapOn(2)},
    {3, "bmap4", 9, 7, 1036, StrParamMap(3), 17, "bmap4Enabled", 1642, StrParamMapOn(3)},
    {4, "bmap5", 10, 8, 1037, StrParamMap(4), 18, "bmap5Enabled", 1643, StrParamMapOn(4)},
    {5, "bmap6", 11, 9, 1038, StrParamMap(5), 19, "bmap6Enabled", 1645, StrParamMapOn(5)},
    {6, "bmap7", 12, 10, 1039, StrParamMap(6), 20, "bmap7Enabled", 1646, StrParamMapOn(6)},
    {7, "bmap8", 13, 11, 1040, StrParamMap(7), 21, "bmap8Enabled", 1647, StrParamMapOn(7)},
    {8, "bmap9", 14, 12, 1041, StrParamMap(8), 22, "bmap9Enabled", 1648, StrParamMapOn(8)},
    {9, "bmap10", 15, 13, 1042, StrParamMap(9), 23, "bmap10Enabled", 1649, StrParamMapOn(9)},
    {10, "bmap11", 16, 14, 1043, StrParamMap(10), 24, "bmap11Enabled", 1650, StrParamMapOn(10)},
    {11, "bmap12", 17, 15, 1044, StrParamMap(11), 25, "bmap12Enabled", 1651, StrParamMapOn(11)},
    {12, "bmap13", 18, 16, 1045, StrParamMap(12), 26, "bmap13Enabled", 1652, StrParamMapOn(12)},
    {13, "bmap14", 19, 17, 1046, StrParamMap(13), 27, "bmap14Enabled", 1653, StrParamMapOn(13)},
};
// clang-format on

}  // namespace

// With the two flags the SDK makes the block along with a new map, storing it at the given
// reference, and builds the rollout from the rows' controls.
NoiseMainDesc::NoiseMainDesc(ClassDesc2* owner)
    : ParamBlockDesc2({.id = kMainBlock,
                       .name = "params",
                       .ref = kRefMain,
                       .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                       .dialog = kMainDialog,
                       .title = kStrParameters,
                       .rollout = RolloutState::Open},
                      owner, mainParams()) {}

// The internal name is the same as the main block's, so the two are told apart by number and
// reference. Control numbers such as 1036 and 1640 occur in both blocks without a clash because
// each block has its own dialog.
NoiseParamMapDesc::NoiseParamMapDesc(ClassDesc2* owner)
    : ParamBlockDesc2({.id = kParamMapBlock,
                       .name = "params",
                       .ref = kRefParamMaps,
                       .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                       .dialog = kParamMapDialog,
                       .title = kStrMapParameters,
                       .rollout = RolloutState::Closed},
                      owner, ParamMapPairParams(kParamMapPairs)) {}

}  // namespace noisemap
