#pragma once

#include "sdk/CurveControl.h"

// What the curve control shows of its curves, shared by its painting and its hit testing.
namespace curvecontrol {

// Points and handle ends are squares of 2 * kMarkHalf + 1 pixels centred on their pixel.
inline constexpr int kMarkHalf = 2;
// The mouse takes a point, a handle or a curve within this many pixels across and down.
inline constexpr int kReach = 3;

inline bool isShown(const ICurveCtl& control, int curve) { return control.GetDisplayMode()[curve]; }

inline bool isZeroHandle(const Point2& handle) { return handle.x == 0.0f && handle.y == 0.0f; }

// A selected bezier point shows each of its handles that is not zero.
inline bool showsHandle(const CurvePoint& point, const Point2& handle) {
  return (point.flags & CURVEP_SELECTED) != 0 && (point.flags & CURVEP_BEZIER) != 0 &&
         !isZeroHandle(handle);
}

}  // namespace curvecontrol
