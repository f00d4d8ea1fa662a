/*
 * Declares the map's parameter block as data: a row for each parameter with its type, default,
 * range, controls and display text, and a header for the block itself. VarionMainDesc passes both
 * to the base descriptor together with the owning class descriptor. The map then reaches the
 * values through the ids used here, so ids, types and ranges have to agree with what Varion reads.
 */
#include "maps/varion/VarionBlocks.h"

#include "maps/varion/VarionParams.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/VarionStrings.h"

namespace varionmap {
namespace {

using T = ParamType;
// Rows without this flag hold one value for all times: the map list, the randomize-by choice and
// the filtering.
constexpr uint32_t A = PARAM_ANIMATABLE;

}  // namespace

// clang-format off
std::vector<ParamDef> VarionParamRows() {
  // Fields left out of a row keep the defaults of ParamDef. The random gamma, hue and saturation
  // start at 0.2, 15 and 10 here, whereas Varion's Reset sets them to 0. The occ rows are
  // percentages, which readParams brings to 0..1. Each radio row lists three buttons for its range
  // 0..2, so a new choice needs both a button and a wider range.
  return {
      {.id = p_submaps, .name = "submaps", .type = T::MapList, .flags = PARAM_VARIABLE_SIZE, .display = kStrVarionMaps},
      {.id = p_all_gamma, .name = "all_gamma", .type = T::Float, .flags = A, .def = 1.0f, .range = {0, 100}, .ui = FloatSpinner(1490, 1496, 0.01f), .display = kStrGeneralGamma},
      {.id = p_all_hue, .name = "all_hue", .type = T::Float, .flags = A, .def = 0.0f, .range = {-360, 360}, .ui = FloatSpinner(1491, 1497, 1.0f), .display = kStrGeneralHue},
      {.id = p_all_sat, .name = "all_sat", .type = T::Float, .flags = A, .def = 100.0f, .range = {0, 10000}, .ui = FloatSpinner(1492, 1498, 1.0f), .display = kStrGeneralSaturation},
      {.id = p_rnd_gamma, .name = "rnd_gamma", .type = T::Float, .flags = A, .def = 0.2f, .range = {0, 100}, .ui = FloatSpinner(1493, 1499, 0.01f), .display = kStrRandomGamma},
      {.id = p_rnd_hue, .name = "rnd_hue", .type = T::Float, .flags = A, .def = 15.0f, .range = {0, 360}, .ui = FloatSpinner(1494, 1500, 1.0f), .display = kStrRandomHue},
      {.id = p_rnd_sat, .name = "rnd_sat", .type = T::Float, .flags = A, .def = 10.0f, .range = {0, 10000}, .ui = FloatSpinner(1495, 1501, 1.0f), .display = kStrRandomSaturation},
      {.id = p_occ_gamma, .name = "occ_gamma", .type = T::Float, .flags = A, .def = 50.0f, .range = {0, 100}, .ui = FloatSpinner(1502, 1503, 1.0f), .display = kStrOccuranceGamma},
      {.id = p_occ_hue, .name = "occ_hue", .type = T::Float, .flags = A, .def = 50.0f, .range = {0, 100}, .ui = FloatSpinner(1504, 1505, 1.0f), .display = kStrOccuranceHue},
      {.id = p_occ_sat, .name = "occ_sat", .type = T::Float, .flags = A, .def = 50.0f, .range = {0, 100}, .ui = FloatSpinner(1506, 1507, 1.0f), .display = kStrOccuranceSaturation},
      {.id = p_rnd_by, .name = "rnd_by", .type = T::Int, .def = kByMaterial, .range = {0, 2}, .ui = RadioButtons({1002, 1003, 1010}), .display = kStrRandomizeBy},
      {.id = p_seed, .name = "seed", .type = T::Int, .flags = A, .def = 12345, .range = {1, 99999}, .ui = PositiveIntSpinner(1015, 1017), .display = kStrRandomSeed},
      {.id = p_filtering, .name = "filtering", .type = T::Int, .def = 0, .range = {0, 2}, .ui = RadioButtons({1006, 1008, 1009}), .display = kStrFiltering},
      {.id = p_blur, .name = "blur", .type = T::Float, .flags = A, .def = 1.0f, .range = {0.01f, 100}, .ui = FloatSpinner(1510, 1511, 0.01f), .display = kStrBlur},
  };
}
// clang-format on

ParamBlockHeader VarionBlockHeader() {
  // The reference number must stay kRefBlock, as Varion::SetReference ignores any other index and
  // the block would never arrive.
  return {.id = kMainBlock,
          .name = "params",
          .ref = kRefBlock,
          .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
          .dialog = kMainDialog,
          .title = kStrParameters,
          .rollout = RolloutState::Open};
}

// Header and rows are built afresh for each descriptor, so descriptors with different owners do
// not share them.
VarionMainDesc::VarionMainDesc(ClassDesc2* owner)
    : ParamBlockDesc2(VarionBlockHeader(), owner, VarionParamRows()) {}

}  // namespace varionmap
