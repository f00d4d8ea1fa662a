/*
 * Keeps the bound map's curve control in one dialog frame: a message that finds it elsewhere first
 * moves it there, and rebinding releases the old control before the pointer changes.
 */
#include "shading/ZelkanCurveDlgProc.h"

#include "shading/CurveBlock.h"
#include "shading/ResponseCurve.h"
#include "shading/ZelkanTexmap.h"

INT_PTR ZelkanCurveDlgProc::DlgProc(TimeValue, IParamMap2*, HWND hWnd, UINT msg, WPARAM, LPARAM) {
  ICurveCtl* control = map_ ? map_->CurveControl() : nullptr;
  if (!control) return FALSE;
  HWND frame = GetDlgItem(hWnd, kCurveFrame);
  if (control->GetHWND() != frame) attachCurve(control, frame);
  switch (msg) {
    case WM_DESTROY:
      detachCurve(control);
      return TRUE;
    case WM_SHOWWINDOW:
    case WM_INITDIALOG:
      attachCurve(control, frame);
      return TRUE;
    default:
      return FALSE;
  }
}

void ZelkanCurveDlgProc::SetThing(ReferenceTarget* thing) {
  if (ICurveCtl* control = map_ ? map_->CurveControl() : nullptr) detachCurve(control);
  // Anything but a ZelkanTexmap binds null, and DlgProc then answers FALSE.
  map_ = dynamic_cast<ZelkanTexmap*>(thing);
}
