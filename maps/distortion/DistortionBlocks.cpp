/*
 * Declares the distortion map's main parameter block: a table of parameters, and a description
 * that hands the table to the base class together with the block's id, reference and dialog.
 */
#include "maps/distortion/DistortionBlocks.h"

#include <vector>

#include "maps/distortion/DistortionParams.h"
#include "resources/DistortionStrings.h"
#include "resources/FrameStrings.h"

namespace distortionmap {
namespace {

using T = ParamType;

// clang-format off
std::vector<ParamDef> mainParams() {
  // Entries carry explicit ids and do not stand in id order: distortionStr is 4 yet comes before
  // useDistortion, 3. Each map's reference and slot must agree with the rows in
  // DistortionTables.cpp, which name the same parameter from the other side. The strength is the
  // one animatable entry, and distortion starts switched off.
  return {
      {.id = p_map3, .name = "map3", .type = T::Map, .ownerRef = kRefDistorted, .subMap = kSlotDistorted, .ui = MapButton(kDistortedMapButton), .display = kStrDistortedMap},
      {.id = p_map1, .name = "map1", .type = T::Map, .ownerRef = kRefDistortion, .subMap = kSlotDistortion, .ui = MapButton(kDistortionMapButton), .display = kStrDistortionMap},
      {.id = p_map2, .name = "map2", .type = T::Map, .ownerRef = kRefStrength, .subMap = kSlotStrength, .ui = MapButton(kStrengthMapButton), .display = kStrDistortionStrengthMap},
      {.id = p_distortionStr, .name = "distortionStr", .type = T::Float, .flags = PARAM_ANIMATABLE, .def = 0.1f, .range = {0, 1000}, .ui = FloatSpinner(kStrengthEdit, kStrengthSpinner, 0.001f), .display = kStrDistortionStrength},
      {.id = p_useDistortion, .name = "useDistortion", .type = T::Bool, .def = false, .ui = CheckBox(kUseDistortionCheck), .display = kStrUseDistortion},
  };
}
// clang-format on

}  // namespace

// The parameter list is a temporary built for this call, and owner is the class descriptor the
// block belongs to.
DistortionMainDesc::DistortionMainDesc(ClassDesc2* owner)
    : ParamBlockDesc2({.id = kMainBlock,
                       .name = "params",
                       .ref = kRefMain,
                       .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                       .dialog = kMainDialog,
                       .title = kStrParameters,
                       .rollout = RolloutState::Open},
                      owner, mainParams()) {}

}  // namespace distortionmap
