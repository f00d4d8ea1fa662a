#pragma once

#include "sdk/WinTypes.h"

class ICurveCtl;

namespace curvecontrol {

class CurveView;

// What the mouse is on in the curve control's window.
struct CurveHit {
  enum class Part { Nothing, Point, InHandle, OutHandle, Curve };
  Part part = Part::Nothing;
  int curve = -1;
  // The point, or the point whose handle it is.
  int point = -1;
  // On a curve's line: the x at the mouse's column, within the curve's end points.
  float x = 0.0f;
};

// The shown handle, point or curve line within reach of at: handles before points before
// lines, the nearest first, and among equals the later curve, which is drawn over the earlier.
CurveHit hitAt(const ICurveCtl& control, const CurveView& view, POINT at);

}  // namespace curvecontrol
