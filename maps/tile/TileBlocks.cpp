/*
 * Describes the tile map's two parameter blocks: the main one, with its colours, sizes,
 * randomisation and maps, and a small one holding two more maps with their flags. Each constructor
 * joins a block header, which gives the id, reference, dialog and rollout state, to a freshly
 * built parameter list and passes both to ParamBlockDesc2. The blocks share one reference
 * numbering for their sub-maps: the main block owns references 2 to 6 and the small one continues
 * with 7 and 8, so a map added to either must not reuse a number of the other.
 */
#include "maps/tile/TileBlocks.h"

#include "maps/tile/TileIds.h"
#include "resources/FrameStrings.h"
#include "resources/NoiseStrings.h"
#include "resources/TileStrings.h"
#include "resources/WoodStrings.h"

namespace tilemap {
namespace {

// Set on the colour and float rows and on the two channel numbers. Switches, list choices, maps,
// the output and the pattern string go without it, so a new row needs a deliberate choice.
constexpr uint32_t A = PARAM_ANIMATABLE;
using T = ParamType;

// clang-format off
std::vector<ParamDef> paramMapParams() {
  // Each map is followed by its switch, which starts on. References 7 and 8 follow the five maps
  // of the main block, and the slots tie "bmap1" to the soften map and "bmap2" to the round map.
  // The string helpers count from 0, so index 0 belongs to "bmap1". Check box ids 1640 and 1641
  // also appear in the main list, for map1Enabled and map2Enabled; each block names its own
  // dialog, so an id has to be looked up together with its block.
  return {
      {.id = p_bmap1, .name = "bmap1", .type = T::Map, .ownerRef = 7, .subMap = kSlotSoftenMap, .ui = MapButton(1033), .display = StrParamMap(0)},
      {.id = p_bmap1Enabled, .name = "bmap1Enabled", .type = T::Bool, .def = true, .ui = CheckBox(1640), .display = StrParamMapOn(0)},
      {.id = p_bmap2, .name = "bmap2", .type = T::Map, .ownerRef = 8, .subMap = kSlotRoundMap, .ui = MapButton(1034), .display = StrParamMap(1)},
      {.id = p_bmap2Enabled, .name = "bmap2Enabled", .type = T::Bool, .def = true, .ui = CheckBox(1641), .display = StrParamMapOn(1)},
  };
}
// clang-format on

}  // namespace

// clang-format off
std::vector<ParamDef> TileMainParams() {
  // Sub-map references do not follow row order alone: map1 to map3 take 2 to 4 near the top, while
  // map4 and map5, the distortion and its strength, take 5 and 6 near the end. Sizes, widths and
  // radii may be 0, so code that divides by them has to allow for it; channels run from 1 to 99.
  // The list rows style, soften, pb_auto and rotUV state no range. Of the Bool rows only
  // useDistortion starts off. Note that pb_randZ is a Bool, unlike the floats pb_randX and
  // pb_randY.
  return {
      {.id = p_color1, .name = "color1", .type = T::Color, .flags = A, .def = Color(1, 1, 1), .ui = ColorSwatch(1047), .display = kStrColor1},
      {.id = p_color2, .name = "color2", .type = T::Color, .flags = A, .def = Color(0, 0, 0), .ui = ColorSwatch(1048), .display = kStrColor2},
      {.id = p_color3, .name = "color3", .type = T::Color, .flags = A, .def = Color(0.5f, 0.5f, 0.5f), .ui = ColorSwatch(1049), .display = kStrColor3},
      {.id = p_map1, .name = "map1", .type = T::Map, .ownerRef = 2, .subMap = kSlotMap1, .ui = MapButton(1051), .display = kStrMap1},
      {.id = p_map2, .name = "map2", .type = T::Map, .ownerRef = 3, .subMap = kSlotMap2, .ui = MapButton(1052), .display = kStrMap2},
      {.id = p_map3, .name = "map3", .type = T::Map, .ownerRef = 4, .subMap = kSlotMap3, .ui = MapButton(1054), .display = kStrMap3},
      {.id = p_map1Enabled, .name = "map1Enabled", .type = T::Bool, .def = true, .ui = CheckBox(1640), .display = kStrMap1Enable},
      {.id = p_map2Enabled, .name = "map2Enabled", .type = T::Bool, .def = true, .ui = CheckBox(1641), .display = kStrMap2Enable},
      {.id = p_map3Enabled, .name = "map3Enabled", .type = T::Bool, .def = true, .ui = CheckBox(1644), .display = kStrMap3Enable},
      {.id = p_lockEdge, .name = "lockEdge", .type = T::Bool, .def = true, .ui = CheckButton(kLockEdgeButton), .display = kStrLockEdge},
      {.id = p_style, .name = "style", .type = T::Int, .def = 0, .ui = ListBox(kStyleList), .display = kStrTileStyle},
      {.id = p_size, .name = "size", .type = T::Float, .flags = A, .def = 25.0f, .range = {0, 1000000}, .ui = FloatSpinner(1020, 1022), .display = kStrTileSize},
      {.id = p_tileWidth, .name = "tileWidth", .type = T::Float, .flags = A, .def = 4.0f, .range = {0, 1000000}, .ui = FloatSpinner(1021, 1023), .display = kStrTileWidth},
      {.id = p_tileheight, .name = "tileheight", .type = T::Float, .flags = A, .def = 2.0f, .range = {0, 1000000}, .ui = FloatSpinner(1024, 1025), .display = kStrTileHeight},
      {.id = p_edgeWidth, .name = "edgeWidth", .type = T::Float, .flags = A, .def = 0.1f, .range = {0, 1000000}, .ui = FloatSpinner(1026, 1027), .display = kStrTileEdgeWidth},
      {.id = p_edgeheight, .name = "edgeheight", .type = T::Float, .flags = A, .def = 0.1f, .range = {0, 1000000}, .ui = FloatSpinner(1028, 1029), .display = kStrTileEdgeHeight},
      {.id = p_tileWidth2, .name = "tileWidth2", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 100}, .ui = FloatSpinner(1036, 1043), .display = kStrTileWidthVariation},
      {.id = p_tileheight2, .name = "tileheight2", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 100}, .ui = FloatSpinner(1038, 1044), .display = kStrTileHeightVariation},
      {.id = p_edgeWidth2, .name = "edgeWidth2", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 100}, .ui = FloatSpinner(1040, 1045), .display = kStrEdgeWidthVariation},
      {.id = p_edgeheight2, .name = "edgeheight2", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 100}, .ui = FloatSpinner(1041, 1042), .display = kStrEdgeHeightVariation},
      {.id = p_soften, .name = "soften", .type = T::Int, .def = 2, .ui = ListBox(kSoftenList), .display = kStrTileSoften},
      {.id = p_softenRad, .name = "softenRad", .type = T::Float, .flags = A, .def = 0.1f, .range = {0, 1000000}, .ui = FloatSpinner(1069, 1070), .display = kStrTileSoftenRadius},
      {.id = p_round, .name = "pb_round", .type = T::Bool, .def = true, .ui = CheckBox(1647), .display = kStrTileRound},
      {.id = p_roundRad, .name = "roundRad", .type = T::Float, .flags = A, .def = 0.3f, .range = {0, 1000000}, .ui = FloatSpinner(1071, 1072), .display = kStrTileRoundRadius},
      {.id = p_auto, .name = "pb_auto", .type = T::Int, .def = 5, .ui = ListBox(kAutoScaleList), .display = kStrAutoScaling},
      {.id = p_mapUV, .name = "mapUV", .type = T::Bool, .def = true, .ui = CheckBox(1648), .display = kStrMapUV},
      {.id = p_uvChannel, .name = "uvChannel", .type = T::Int, .flags = A, .def = 1, .range = {1, 99}, .ui = PositiveIntSpinner(1073, 1074), .display = kStrUVWChannel},
      {.id = p_randX, .name = "pb_randX", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 1000000}, .ui = FloatSpinner(1094, 1095), .display = kStrRandomXOffset},
      {.id = p_randY, .name = "pb_randY", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 1000000}, .ui = FloatSpinner(1101, 1102), .display = kStrRandomYOffset},
      {.id = p_randSX, .name = "pb_randSX", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 1000000}, .ui = FloatSpinner(1096, 1097), .display = kStrRandomXScale},
      {.id = p_randSY, .name = "pb_randSY", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 1000000}, .ui = FloatSpinner(1103, 1104), .display = kStrRandomYScale},
      {.id = p_lock, .name = "pb_lock", .type = T::Bool, .def = true, .ui = CheckButton(kUniformScaleButton), .display = kStrUniformScale},
      {.id = p_rotUV, .name = "rotUV", .type = T::Int, .def = 2, .ui = ListBox(kRotationList), .display = kStrRotUV},
      {.id = p_randRot, .name = "pb_randRot", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 180}, .ui = FloatSpinner(1105, 1106), .display = kStrRandomRotation},
      {.id = p_flipX, .name = "pb_flipX", .type = T::Bool, .def = true, .ui = CheckBox(1078), .display = kStrFlipX},
      {.id = p_flipY, .name = "pb_flipY", .type = T::Bool, .def = true, .ui = CheckBox(1651), .display = kStrFlipY},
      {.id = p_randZ, .name = "pb_randZ", .type = T::Bool, .def = true, .ui = CheckBox(1653), .display = kStrSupport},
      {.id = p_center, .name = "pb_center", .type = T::Bool, .def = true, .ui = CheckBox(1649), .display = kStrCenterMapping},
      {.id = p_centerChannel, .name = "pb_center_channel", .type = T::Int, .flags = A, .def = 1, .range = {1, 99}, .ui = PositiveIntSpinner(1075, 1076), .display = kStrCenterChannel},
      {.id = p_map4, .name = "map4", .type = T::Map, .ownerRef = 5, .subMap = kSlotDistortion, .ui = MapButton(1053), .display = kStrDistortionMap},
      {.id = p_map5, .name = "map5", .type = T::Map, .ownerRef = 6, .subMap = kSlotStrength, .ui = MapButton(1055), .display = kStrDistortionStrengthMap},
      {.id = p_distortionStr, .name = "distortionStr", .type = T::Float, .flags = A, .def = 0.1f, .range = {0, 1000}, .ui = FloatSpinner(1063, 1064), .display = kStrDistortionStrength},
      {.id = p_useDistortion, .name = "useDistortion", .type = T::Bool, .def = false, .ui = CheckBox(1643), .display = kStrUseDistortion},
      {.id = p_output, .name = "Output", .type = T::RefTarget, .ownerRef = kRefOutput, .display = kStrOutput},
      {.id = p_pattern, .name = "pattern", .type = T::String, .def = "0,1,1/.5,.5,1", .ui = EditBox(kPatternEdit), .display = kStrPatternString},
  };
}
// clang-format on

TileMainDesc::TileMainDesc(ClassDesc2* owner)
    : ParamBlockDesc2({.id = kMainBlock,
                       .name = "params",
                       .ref = kRefMain,
                       .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                       .dialog = kMainDialog,
                       .title = kStrParameters,
                       .rollout = RolloutState::Open},
                      owner, TileMainParams()) {}

// Differs from the main block in its id, reference, dialog, title and closed rollout, but carries
// the same name, "params", so the name cannot tell the two apart. The flags match those of the
// main block. The list is built anew for each descriptor and passed as a temporary, so a later
// change to one descriptor's parameters would not reach another. The header's fields are
// designated initialisers, which C++ requires in the order the struct declares them.
TileParamMapDesc::TileParamMapDesc(ClassDesc2* owner)
    : ParamBlockDesc2({.id = kParamMapBlock,
                       .name = "params",
                       .ref = kRefParamMaps,
                       .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                       .dialog = kParamMapDialog,
                       .title = kStrMapParameters,
                       .rollout = RolloutState::Closed},
                      owner, paramMapParams()) {}

}  // namespace tilemap
