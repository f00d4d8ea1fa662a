/*
 * Declares the gradient map's main parameter block as one table and passes it to the base
 * description. The table mixes three kinds of entry: the variable-size key lists that hold the
 * gradient, transient fields for a single key, and ordinary settings for type, randomness, range,
 * normals and distortion. The dialog controls are tied to parameters here by number, so a control
 * renumbered in the dialog has to be renumbered in this table as well.
 */
#include "maps/gradient/GradientBlocks.h"

#include <vector>

#include "maps/gradient/GradientParams.h"
#include "resources/FrameStrings.h"
#include "resources/GradientStrings.h"
#include "resources/MappingStrings.h"

namespace gradientmap {
namespace {

// Short names keep each table row on one line. Entries without this flag are the maps, the node,
// the output and the transient key fields.
constexpr uint32_t A = PARAM_ANIMATABLE;
// Carried by submaps, colors and positions, the same three lists whose length checkListLength
// limits when a scene is read.
constexpr uint32_t V = PARAM_VARIABLE_SIZE;
// Marks the four key fields: keyTex, keyNum, keyPos and keyCol. The lasting gradient data is in
// the three lists, so a value meant to persist should not be declared with this flag.
constexpr uint32_t TR = PARAM_TRANSIENT;
using T = ParamType;

// clang-format off
std::vector<ParamDef> mainParams() {
  // Single-map entries name both an owner reference and a sub-map slot, while the submaps list
  // names neither and is flagged PARAM_SUBANIM instead. Spinners take two control numbers, the
  // edit field and then the arrows. Control numbers need to be unique within this dialog only:
  // 1033 is a check box here and a map button in the distortion map. The combo box entries start
  // at 0 and declare no range, so the table itself sets no bounds on them. Distortion starts
  // without effect twice over, with strength 0 and the switch off.
  return {
      {.id = p_mapTex, .name = "mapTex", .type = T::Map, .ownerRef = kRefMapTex, .subMap = kSlotMapTex, .ui = MapButton(1056), .display = kStrMapSlot},
      {.id = p_node, .name = "node", .type = T::Node, .ui = NodePickButton(1057), .display = kStrNode},
      {.id = p_submaps, .name = "submaps", .type = T::MapList, .flags = V | PARAM_SUBANIM, .display = kStrKeyMaps},
      {.id = p_colors, .name = "colors", .type = T::ColorAlphaList, .flags = A | V, .display = kStrKeyColors},
      {.id = p_positions, .name = "positions", .type = T::FloatList, .flags = A | V, .display = kStrKeyPositions},
      {.id = p_keyTex, .name = "keyTex", .type = T::Map, .flags = TR | PARAM_HIDDEN, .ownerRef = kRefSelectedKeyMap, .subMap = kSlotSelectedKeyMap, .ui = MapButton(1044), .display = kStrKeyTexture},
      {.id = p_keyNum, .name = "keyNum", .type = T::Int, .flags = TR, .def = 0, .range = {0, 100000}, .ui = IntSpinner(1048, 1049), .display = kStrKeyNumber},
      {.id = p_keyPos, .name = "keyPos", .type = T::Float, .flags = TR, .def = 0.0f, .range = {0, 1}, .ui = FloatSpinner(1046, 1047), .display = kStrKeyPosition},
      {.id = p_keyCol, .name = "keyCol", .type = T::Color, .flags = TR, .def = Color(0, 0, 0), .ui = ColorSwatch(1045), .display = kStrKeyColor},
      {.id = p_type, .name = "type", .type = T::Int, .flags = A, .def = 0, .ui = ComboBox(1050), .display = kStrGradientType},
      {.id = p_interpolation, .name = "interpolation", .type = T::Int, .flags = A, .def = 0, .ui = ComboBox(1054), .display = kStrGradientInterpolation},
      {.id = p_reverse, .name = "reverse", .type = T::Bool, .flags = A, .def = false, .ui = CheckBox(1076), .display = kStrReverse},
      {.id = p_seed, .name = "seed", .type = T::Int, .flags = A, .def = 12345, .range = {1, 99999}, .ui = IntSpinner(1015, 1017), .display = kStrRandomSeed},
      {.id = p_randByMat, .name = "randByMat", .type = T::Bool, .flags = A, .def = true, .ui = CheckBox(1051), .display = kStrRandomByMaterial},
      {.id = p_randByObj, .name = "randByObj", .type = T::Bool, .flags = A, .def = true, .ui = CheckBox(1033), .display = kStrRandomByObject},
      {.id = p_randByPar, .name = "randByPar", .type = T::Bool, .flags = A, .def = true, .ui = CheckBox(1034), .display = kStrRandomByParticle},
      {.id = p_randByTile, .name = "randByTile", .type = T::Bool, .flags = A, .def = true, .ui = CheckBox(1035), .display = kStrRandomByParticle},
      {.id = p_rangeMin, .name = "rangeMin", .type = T::Float, .flags = A, .def = 0.0f, .range = {-1000000, 1000000}, .ui = FloatSpinner(1016, 1052), .display = kStrRangeMinimum},
      {.id = p_rangeMax, .name = "rangeMax", .type = T::Float, .flags = A, .def = 1.0f, .range = {-1000000, 1000000}, .ui = FloatSpinner(1018, 1053), .display = kStrRangeMaximum},
      {.id = p_rangeLoop, .name = "rangeLoop", .type = T::Int, .flags = A, .def = 0, .ui = ComboBox(1077), .display = kStrRangeLoop},
      {.id = p_gradientUVW, .name = "gradientUVW", .type = T::Int, .flags = A, .def = 0, .ui = ComboBox(1058), .display = kStrGradientUVW},
      {.id = p_normalType, .name = "normalType", .type = T::Int, .flags = A, .def = 0, .ui = ComboBox(1059), .display = kStrNormalType},
      {.id = p_normalFunction, .name = "normalFunction", .type = T::Int, .flags = A, .def = 0, .ui = ComboBox(1060), .display = kStrNormalFunction},
      {.id = p_ior, .name = "ior", .type = T::Float, .flags = A, .def = 1.6f, .range = {1, 1000000}, .ui = FloatSpinner(1019, 1055), .display = kStrIOR},
      {.id = p_disTex, .name = "disTex", .type = T::Map, .ownerRef = kRefDisTex, .subMap = kSlotDisTex, .ui = MapButton(1061), .display = kStrDistortionMap},
      {.id = p_disStr, .name = "disStr", .type = T::Float, .flags = A, .def = 0.0f, .range = {0, 1000000}, .ui = FloatSpinner(1020, 1062), .display = kStrDistortionStrength},
      {.id = p_disOn, .name = "disOn", .type = T::Bool, .flags = A, .def = false, .ui = CheckBox(1063), .display = kStrDistortionOn},
      {.id = p_output, .name = "output", .type = T::RefTarget, .ownerRef = kRefOutput, .display = kStrOutput},
  };
}
// clang-format on

}  // namespace

// The block is kept at reference kRefMain under id kMainBlock, the pair that also lets
// checkListLength recognise it. No rollout state is given, so the default of the description
// applies, where the distortion map asks for an open rollout.
GradientMainDesc::GradientMainDesc(ClassDesc2* owner)
    : ParamBlockDesc2({.id = kMainBlock,
                       .name = "params",
                       .ref = kRefMain,
                       .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                       .dialog = kGradientDialog,
                       .title = kStrParameters},
                      owner, mainParams()) {}

}  // namespace gradientmap
