/*
 * Creates, configures, shows and evaluates the host's curve control. A new control goes through
 * setupCurve before it is attached to a frame; attachCurve and detachCurve only switch its display
 * and input, while CurveValue reads the curve itself.
 */
#include "shading/ResponseCurve.h"

#include "sdk/CoreInterface.h"

namespace {

constexpr uint32_t kCurveFlags = 0x3FE8F;
constexpr COLORREF kPen = RGB(0, 0, 0);
constexpr COLORREF kDisabledPen = RGB(128, 128, 128);
// The view of the embedded control.
constexpr float kZoomX = 256.0f;
constexpr float kZoomY = 128.0f;
constexpr int kScrollX = -16;
constexpr int kScrollY = -45;

// Reads the point, changes y and writes it back, so x and the point's other fields keep their
// values.
void setPointY(ICurve& curve, TimeValue t, int i, float y) {
  CurvePoint point = curve.GetPoint(t, i);
  point.p.y = y;
  curve.SetPoint(t, i, &point);
}

}  // namespace

void InitCurve(ICurve& curve, TimeValue t) {
  setPointY(curve, t, 0, 0.0f);
  curve.SetPenProperty(kPen, 0, PS_SOLID);
  curve.SetDisabledPenProperty(kDisabledPen, 0, PS_SOLID);
  setPointY(curve, t, 1, 1.0f);
}

ICurveCtl* CreateCurveControl() {
  Animatable* made =
      GetCOREInterface()->CreateInstance(REF_TARGET_CLASS_ID, CURVE_CONTROL_CLASS_ID);
  auto* control = dynamic_cast<ICurveCtl*>(made);
  // An object of another class is of no use here and is deleted, since the caller only sees null.
  if (made && !control) made->DeleteThis();
  return control;
}

void setupCurve(ICurveCtl* control) {
  control->SetTitle("Function value curve");
  control->SetCCFlags(kCurveFlags);
  control->SetXRange(0.0f, 1.0f, TRUE);
  control->SetYRange(0.0f, 1.0f);
  // The order matters from here: the curve must exist before it is fetched, and needs two points
  // before InitCurve writes them.
  control->SetNumCurves(1, TRUE);
  ICurve* curve = control->GetControlCurve(0);
  curve->SetNumPts(2);
  InitCurve(*curve, 0);
}

void attachCurve(ICurveCtl* control, HWND frame) {
  control->SetCustomParentWnd(frame);
  BitArray shown(1);
  shown.Set(0);
  control->SetDisplayMode(shown);
  control->EnableDraw(TRUE);
  control->SetActive(TRUE);
  control->SetZoomValues(kZoomX, kZoomY);
  control->SetScrollValues(kScrollX, kScrollY);
  control->Redraw();
}

void detachCurve(ICurveCtl* control) {
  control->SetActive(FALSE);
  control->EnableDraw(FALSE);
}

float CurveValue(ICurveCtl& control, TimeValue t, float v) {
  const ICurve* curve = control.GetControlCurve(0);
  // Without a curve the value passes through unchanged, as the identity would give.
  if (!curve) return v;
  Interval valid = FOREVER;
  return curve->GetValue(t, v, valid, FALSE);
}
