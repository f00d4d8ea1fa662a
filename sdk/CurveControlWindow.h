#pragma once

#include "sdk/CurveControlMouse.h"
#include "sdk/Window.h"

class ICurveCtl;

namespace curvecontrol {

// The class name a window answers while a curve control draws into it.
inline constexpr char kCurveControlClass[] = "CurveControl";

// Ties a curve control to the window it draws into. It sits in the window's state slot for as
// long as the control has that window; whichever of the two goes first lets the other go.
class CurveWindowLink : public ControlState {
 public:
  explicit CurveWindowLink(ICurveCtl* control) : control_(control) {}
  ~CurveWindowLink() override;
  CurveWindowLink(const CurveWindowLink&) = delete;
  CurveWindowLink& operator=(const CurveWindowLink&) = delete;

  // The link of window, or nullptr when window holds none.
  static CurveWindowLink* of(HWND window);
  // A curve control may take a plain window, or one another curve control has.
  static bool canTake(HWND window);

  ICurveCtl* control() const { return control_; }
  CurveDrag& drag() { return drag_; }
  // The control goes first: the window forgets it.
  void release() { control_ = nullptr; }

 private:
  ICurveCtl* control_;
  CurveDrag drag_;
};

// The procedure of a window a curve control draws into: paints the control on WM_PAINT and
// gives it the mouse while it is active and the window takes input.
LRESULT curveControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace curvecontrol
