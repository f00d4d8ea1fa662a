#pragma once

#include <vector>

#include "sdk/CurveControl.h"
#include "sdk/WinTypes.h"

namespace curvecontrol {

// A drag under way in a curve control's window: what the left button took when it went down
// and where. Moves are measured from the press, so no rounding builds up along the drag.
struct CurveDrag {
  enum class Part { Nothing, Points, InHandle, OutHandle };
  struct Grabbed {
    int curve;
    int point;
    CurvePoint start;
  };

  Part part = Part::Nothing;
  POINT press;
  // The selected points, in curve and point order; or the one point whose handle it is.
  std::vector<Grabbed> grabbed;
  // How far in x the points have gone so far.
  float shiftX = 0.0f;
};

// A mouse message of the control's window (the WM_ mouse messages, keys their MK_ flags, at
// in pixels of the window) edits the control as its header describes. The caller has checked
// that the control takes input.
void takeMouse(HWND window, ICurveCtl& control, CurveDrag& drag, UINT message, WPARAM keys,
               POINT at);

}  // namespace curvecontrol
