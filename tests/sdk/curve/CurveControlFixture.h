#pragma once

#include <gtest/gtest.h>

#include "resources/CurveDialog.h"
#include "sdk/CoreInterface.h"
#include "sdk/CurveControl.h"
#include "sdk/CurveControlPaint.h"
#include "sdk/UserActions.h"
#include "sdk/Window.h"
#include "tests/sdk/curve/ChangeCounter.h"

namespace curvetest {

using curvecontrol::kBackground;
using curvecontrol::kGridEdge;
using curvecontrol::kGridLine;
using curvecontrol::kHandle;
using curvecontrol::kSelectedPoint;

// Frame 1008 of the curve rollout: 206 x 130 dialog units, 309 x 211 pixels.
inline constexpr int kFrameId = 1008;
inline constexpr int kWidth = 309;
inline constexpr int kHeight = 211;

// A pixel of the window.
struct Spot {
  int x, y;
};

inline ICurveCtl* NewCurveControl() {
  return static_cast<ICurveCtl*>(
      GetCOREInterface()->CreateInstance(REF_TARGET_CLASS_ID, CURVE_CONTROL_CLASS_ID));
}

// A curve control with one curve, the identity over 0..1, drawn into frame 1008 of a curve
// rollout with the maps' view: 256 pixels per unit of x, 128 per unit of y, scroll (-16, -45).
// The lower left pixel (0, 210) shows (0, 0) before the scroll, so x shows at column
// 16 + 256 x and y at row 210 - 45 - 128 y = 165 - 128 y: (0, 0) at (16, 165), (1, 1) at
// (272, 37), (0.5, 0.5) at (144, 101).
class CurveControlTest : public ::testing::Test {
 protected:
  CurveControlTest() : control(NewCurveControl()), holder(control) {
    control->SetXRange(0.0f, 1.0f);
    control->SetYRange(0.0f, 1.0f);
    control->SetNumCurves(1);
    curve = control->GetControlCurve(0);
    dialog = CreateDialogFromLayout(kCurveDialogLayout, nullptr, nullptr, 0);
    frame = GetDlgItem(dialog, kFrameId);
    Attach(*control);
  }
  ~CurveControlTest() override { DestroyWindow(dialog); }

  // What the maps' rollout does to show a control.
  void Attach(ICurveCtl& c) {
    c.SetCustomParentWnd(frame);
    BitArray shown(c.GetNumCurves());
    shown.SetAll();
    c.SetDisplayMode(shown);
    c.EnableDraw(TRUE);
    c.SetActive(TRUE);
    c.SetZoomValues(256.0f, 128.0f);
    c.SetScrollValues(-16, -45);
  }

  // What the frame shows now, after the repaints it asked for.
  COLORREF Pixel(int x, int y) {
    UpdateWindow(frame);
    return frame->pixels().at(x, y);
  }

  void SetY(int i, float y) {
    CurvePoint point = curve->GetPoint(0, i);
    point.p.y = y;
    curve->SetPoint(0, i, &point);
  }
  Point2 At(int i) const { return curve->GetPoint(0, i).p; }

  void Mouse(UINT message, int x, int y, WPARAM keys = 0) {
    ASSERT_TRUE(UserMouse(frame, message, x, y, keys));
  }
  void Press(int x, int y, WPARAM keys = 0) { Mouse(WM_LBUTTONDOWN, x, y, MK_LBUTTON | keys); }
  void MoveTo(int x, int y) { Mouse(WM_MOUSEMOVE, x, y, MK_LBUTTON); }
  void Release(int x, int y) { Mouse(WM_LBUTTONUP, x, y); }
  void Click(int x, int y, WPARAM keys = 0) {
    Press(x, y, keys);
    Release(x, y);
  }
  void Drag(int fromX, int fromY, int toX, int toY, WPARAM keys = 0) {
    Press(fromX, fromY, keys);
    MoveTo(toX, toY);
    Release(toX, toY);
  }
  void DoubleClick(int x, int y) {
    Click(x, y);
    Mouse(WM_LBUTTONDBLCLK, x, y, MK_LBUTTON);
    Release(x, y);
  }
  void RightClick(int x, int y) {
    Mouse(WM_RBUTTONDOWN, x, y, MK_RBUTTON);
    Mouse(WM_RBUTTONUP, x, y);
  }

  ICurveCtl* control;
  ReferenceHolder holder;
  ICurve* curve = nullptr;
  HWND dialog = nullptr;
  HWND frame = nullptr;
};

}  // namespace curvetest
