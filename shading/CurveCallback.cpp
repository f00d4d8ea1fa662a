/*
 * Puts curves back to their starting shape when the curve control asks, and leads that control to
 * the map's callback by interface id.
 */
#include "shading/CurveCallback.h"

#include "sdk/CoreInterface.h"
#include "shading/ResponseCurve.h"

bool ZelkanCurveCallback::GetToolTip(int /*button*/, std::string& /*tip*/) { return true; }

void ZelkanCurveCallback::ResetCallback(int curve, ICurveCtl* control) {
  ICurve* target = control ? control->GetControlCurve(curve) : nullptr;
  if (!target) return;
  // The point count comes first, because the initialisation that follows writes points 0 and 1.
  target->SetNumPts(2);
  NewCurveCreatedCallback(curve, control);
}

void ZelkanCurveCallback::NewCurveCreatedCallback(int curve, ICurveCtl* control) {
  ICurve* target = control ? control->GetControlCurve(curve) : nullptr;
  if (!target) return;
  InitCurve(*target, GetCOREInterface()->GetTime());
}

void* ZelkanRefMaker::GetInterface(uint32_t id) {
  if (id == RESOURCE_MAKER_CALLBACK_INTERFACE_ID) return callback_;
  return ReferenceMaker::GetInterface(id);
}
