/*
 * Declares the parameter block of a response curve, an on switch and the curve control itself, and
 * passes it to the general block descriptor.
 */
#include "shading/CurveBlock.h"

#include <vector>

#include "resources/FrameStrings.h"

namespace {

// The control's row gives ownerRef, the map's own reference for the curve, and has no dialog
// control of its own, unlike the switch.
std::vector<ParamDef> curveParams(int curveRef) {
  return {
      {.id = curve_enable,
       .name = "enableCurve",
       .type = ParamType::Bool,
       .def = false,
       .ui = CheckBox(1032),
       .display = kStrUseCurve},
      {.id = curve_control,
       .name = "curveControl",
       .type = ParamType::RefTarget,
       .ownerRef = curveRef,
       .display = kStrCurveControl},
  };
}

}  // namespace

ZelkanCurveDesc::ZelkanCurveDesc(ClassDesc2* owner, int blockRef, int curveRef)
    : ParamBlockDesc2({.id = kCurveBlockID,
                       .name = "params",
                       .ref = blockRef,
                       .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                       .dialog = kCurveDialog,
                       .title = kStrCurveParameters,
                       .rollout = RolloutState::Closed},
                      owner, curveParams(curveRef)) {}
