/*
 * Finds what lies under the mouse by measuring in pixels, not in curve units. One pass over the
 * shown curves collects the best handle and the best point in separate records, so a handle wins
 * even when a point is closer. Lines are tried only when both records are empty, since that means
 * evaluating the curve at several columns.
 */
#include "sdk/CurveControlHit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sdk/CurveControl.h"
#include "sdk/CurveControlShapes.h"
#include "sdk/CurveControlView.h"

namespace curvecontrol {

namespace {

// How far a pixel is from the mouse, as the square marks measure it; beyond reach: -1.
int distance(POINT pixel, POINT at) {
  const int d = std::max(std::abs(pixel.x - at.x), std::abs(pixel.y - at.y));
  return d <= kReach ? d : -1;
}

// The nearest candidate so far, or none.
struct Nearest {
  CurveHit hit;
  int distance = kReach + 1;

  void offer(int d, const CurveHit& candidate) {
    // The comparison is strict, so the first of two equally near candidates stays. Callers
    // therefore offer the curves from last to first.
    if (d < 0 || d >= distance) return;
    distance = d;
    hit = candidate;
  }
};

bool onLine(const ICurve& curve, const CurveView& view, POINT at, float first, float last) {
  for (int column = at.x - kReach; column <= at.x + kReach; ++column) {
    const float x = view.xAt(column);
    // GetValue holds the end values beyond the end points, so without this test the mouse would
    // hit a line that is not there. The negated form also skips a NaN x.
    if (!(x >= first && x <= last)) continue;
    const double row = view.row(curve.GetValue(0, x));
    if (std::fabs(row - at.y) <= kReach + 0.5) return true;
  }
  return false;
}

}  // namespace

CurveHit hitAt(const ICurveCtl& control, const CurveView& view, POINT at) {
  if (!view.usable()) return {};
  Nearest handle;
  Nearest point;
  for (int c = control.GetNumCurves() - 1; c >= 0; --c) {
    if (!isShown(control, c)) continue;
    const ICurve& curve = *control.GetControlCurve(c);
    for (int i = 0; i < curve.GetNumPts(); ++i) {
      const CurvePoint p = curve.GetPoint(0, i);
      if (showsHandle(p, p.in)) {
        handle.offer(distance(view.pixel(p.p + p.in), at), {CurveHit::Part::InHandle, c, i});
      }
      if (showsHandle(p, p.out)) {
        handle.offer(distance(view.pixel(p.p + p.out), at), {CurveHit::Part::OutHandle, c, i});
      }
      point.offer(distance(view.pixel(p.p), at), {CurveHit::Part::Point, c, i});
    }
  }
  if (handle.hit.part != CurveHit::Part::Nothing) return handle.hit;
  if (point.hit.part != CurveHit::Part::Nothing) return point.hit;
  for (int c = control.GetNumCurves() - 1; c >= 0; --c) {
    const ICurve& curve = *control.GetControlCurve(c);
    if (!isShown(control, c) || curve.GetNumPts() == 0) continue;
    const float first = curve.GetPoint(0, 0).p.x;
    const float last = curve.GetPoint(0, curve.GetNumPts() - 1).p.x;
    if (onLine(curve, view, at, first, last)) {
      // The line may have been met at a neighbouring column, so the mouse's own x can lie just
      // outside the end points.
      return {CurveHit::Part::Curve, c, -1, std::clamp(view.xAt(at.x), first, last)};
    }
  }
  return {};
}

}  // namespace curvecontrol
