/*
 * Turns mouse messages into selection changes and edits of the curves' points. A left press looks
 * up what was hit and fills the CurveDrag with the grabbed points as they were at that moment;
 * later moves compute each position from those starts and the total distance from the press, so
 * rounding and limits do not build up. The CurveDrag belongs to the caller and must be passed
 * again with each message, as it is the only memory between them. Points are remembered by index,
 * which is why deleting is held off during a drag.
 */
#include "sdk/CurveControlMouse.h"

#include <algorithm>
#include <limits>

#include "sdk/CurveControlHit.h"
#include "sdk/CurveControlShapes.h"
#include "sdk/CurveControlView.h"
#include "sdk/Window.h"

namespace curvecontrol {

namespace {

// The points hold at every time.
constexpr TimeValue kAnyTime = 0;

using Part = CurveDrag::Part;

// Hidden curves keep their selection, and grabSelection skips them in the same way, so a drag does
// not move points the user cannot see.
void clearSelection(ICurveCtl& control) {
  for (int c = 0; c < control.GetNumCurves(); ++c) {
    if (!isShown(control, c)) continue;
    ICurve& curve = *control.GetControlCurve(c);
    for (int i = 0; i < curve.GetNumPts(); ++i) curve.SetSelected(i, false);
  }
}

void grabSelection(ICurveCtl& control, CurveDrag& drag, POINT at) {
  // Starting from an empty drag also sets shiftX back, which movePoints needs to tell the
  // direction of the first move.
  drag = {};
  drag.part = Part::Points;
  drag.press = at;
  for (int c = 0; c < control.GetNumCurves(); ++c) {
    if (!isShown(control, c)) continue;
    const ICurve& curve = *control.GetControlCurve(c);
    for (int i = 0; i < curve.GetNumPts(); ++i) {
      if (curve.IsSelected(i)) drag.grabbed.push_back({c, i, curve.GetPoint(kAnyTime, i)});
    }
  }
}

CurveHit hitIn(HWND window, const ICurveCtl& control, POINT at) {
  // The window height is read for each message, so a resize between two messages is taken into
  // account.
  return hitAt(control, CurveView(control, window->height()), at);
}

void pressLeft(HWND window, ICurveCtl& control, CurveDrag& drag, POINT at, bool adding) {
  const CurveHit hit = hitIn(window, control, at);
  // Any earlier drag ends here, so a press on empty space or on a line leaves nothing to move.
  drag = {};
  switch (hit.part) {
    case CurveHit::Part::InHandle:
    case CurveHit::Part::OutHandle: {
      drag.part = hit.part == CurveHit::Part::InHandle ? Part::InHandle : Part::OutHandle;
      drag.press = at;
      // Only this one handle is grabbed, and the selection stays as it is.
      const CurvePoint start = control.GetControlCurve(hit.curve)->GetPoint(kAnyTime, hit.point);
      drag.grabbed.push_back({hit.curve, hit.point, start});
      return;
    }
    case CurveHit::Part::Point: {
      ICurve& curve = *control.GetControlCurve(hit.curve);
      // A point already selected skips this block, so pressing one of several selected points
      // keeps the group together for dragging.
      if (!curve.IsSelected(hit.point)) {
        if (!adding) clearSelection(control);
        curve.SetSelected(hit.point, true);
      }
      grabSelection(control, drag, at);
      return;
    }
    default:
      if (!adding) clearSelection(control);
      return;
  }
}

void doubleClick(HWND window, ICurveCtl& control, CurveDrag& drag, POINT at, bool adding) {
  const CurveHit hit = hitIn(window, control, at);
  if (hit.part != CurveHit::Part::Curve) {
    pressLeft(window, control, drag, at, adding);
    return;
  }
  if (!adding) clearSelection(control);
  ICurve& curve = *control.GetControlCurve(hit.curve);
  // Insert shifts the indices of the points after the new one, so the selection is grabbed only
  // afterwards. The selected flags travel with their points.
  curve.SetSelected(curve.Insert(hit.x), true);
  grabSelection(control, drag, at);
}

bool isGrabbed(const CurveDrag& drag, int curve, int point) {
  return std::any_of(drag.grabbed.begin(), drag.grabbed.end(), [&](const CurveDrag::Grabbed& g) {
    return g.curve == curve && g.point == point;
  });
}

// The shift in x that every grabbed point can take without passing a point left where it is or
// leaving the X range. A point already beyond its bounds is not made to jump.
float allowedShift(ICurveCtl& control, const CurveDrag& drag, float wanted) {
  const Point2 xs = control.GetXRange();
  float low = -std::numeric_limits<float>::infinity();
  float high = std::numeric_limits<float>::infinity();
  for (const CurveDrag::Grabbed& g : drag.grabbed) {
    const ICurve& curve = *control.GetControlCurve(g.curve);
    // Grabbed neighbours move along and set no limit, so the search passes over them to the
    // nearest point that stays. With none left on a side, the end of the X range is the bound.
    int left = g.point - 1;
    while (left >= 0 && isGrabbed(drag, g.curve, left)) --left;
    int right = g.point + 1;
    while (right < curve.GetNumPts() && isGrabbed(drag, g.curve, right)) ++right;
    const float leftBound = left >= 0 ? curve.GetPoint(kAnyTime, left).p.x : xs.x;
    const float rightBound = right < curve.GetNumPts() ? curve.GetPoint(kAnyTime, right).p.x : xs.y;
    // Every grabbed point narrows the same interval, across all curves, so the group keeps its
    // spacing. A start at 0.4 between bounds 0.1 and 0.6 allows shifts from -0.3 to 0.2.
    low = std::max(low, leftBound - g.start.p.x);
    high = std::min(high, rightBound - g.start.p.x);
  }
  // Widening the interval to include 0 lets a point that starts out of bounds stay where it is,
  // and keeps the lower limit of the clamp from exceeding the upper.
  return std::clamp(wanted, std::min(low, 0.0f), std::max(high, 0.0f));
}

bool movePoints(ICurveCtl& control, CurveDrag& drag, const Point2& move) {
  const float shift = allowedShift(control, drag, move.x);
  const Point2 ys = control.GetYRange();
  // Points going right are moved from the right, so that each finds room beside those already
  // moved; points going left from the left.
  const bool rightwards = shift > drag.shiftX;
  drag.shiftX = shift;
  bool changed = false;
  const size_t count = drag.grabbed.size();
  for (size_t k = 0; k < count; ++k) {
    const CurveDrag::Grabbed& g = drag.grabbed[rightwards ? count - 1 - k : k];
    ICurve& curve = *control.GetControlCurve(g.curve);
    const Point2 before = curve.GetPoint(kAnyTime, g.point).p;
    CurvePoint moved = g.start;
    moved.p.x = g.start.p.x + shift;
    // The limits stretch to include the starting y. With a Y range of 0..1, a point that started
    // at 1.4 may move between 0 and 1.4.
    moved.p.y =
        std::clamp(g.start.p.y + move.y, std::min(ys.x, g.start.p.y), std::max(ys.y, g.start.p.y));
    // SetPoint stays silent here so that dragTo can notify once for the whole group.
    curve.SetPoint(kAnyTime, g.point, &moved, TRUE, FALSE);
    // The stored place is read back because SetPoint may have limited it, and a move that ends
    // where it began should not notify.
    changed = changed || !(curve.GetPoint(kAnyTime, g.point).p == before);
  }
  return changed;
}

bool moveHandle(ICurveCtl& control, const CurveDrag& drag, const Point2& move) {
  const CurveDrag::Grabbed& g = drag.grabbed.front();
  ICurve& curve = *control.GetControlCurve(g.curve);
  CurvePoint moved = g.start;
  if (drag.part == Part::OutHandle) {
    moved.out = g.start.out + move;
  } else {
    moved.in = g.start.in + move;
    // A smooth point turns its out handle opposite, keeping its length; SetPoint then keeps the
    // in handle where it was dragged.
    if ((moved.flags & CURVEP_BEZIER) != 0 && !isZeroHandle(moved.in) && !isZeroHandle(moved.out)) {
      // An in handle dragged to (-3, 4) has length 5; with an out handle of length 10 the factor
      // is -2, giving (6, -8). The zero tests above keep the division defined.
      moved.out = moved.in * (-moved.out.Length() / moved.in.Length());
    }
  }
  const CurvePoint before = curve.GetPoint(kAnyTime, g.point);
  curve.SetPoint(kAnyTime, g.point, &moved, TRUE, FALSE);
  const CurvePoint after = curve.GetPoint(kAnyTime, g.point);
  return !(after.in == before.in && after.out == before.out);
}

// The grabbed points are still there: nothing else took them away during the drag.
bool grabbedStillThere(ICurveCtl& control, const CurveDrag& drag) {
  return std::all_of(drag.grabbed.begin(), drag.grabbed.end(), [&](const CurveDrag::Grabbed& g) {
    // GetControlCurve answers nullptr for an index past the end, which covers curves removed while
    // the button was down.
    const ICurve* curve = control.GetControlCurve(g.curve);
    return curve != nullptr && g.point < curve->GetNumPts();
  });
}

void dragTo(HWND window, ICurveCtl& control, CurveDrag& drag, POINT at) {
  if (drag.part == Part::Nothing) return;
  const CurveView view(control, window->height());
  // The drag is dropped rather than paused, so the user has to press again to go on.
  if (!view.usable() || drag.grabbed.empty() || !grabbedStillThere(control, drag)) {
    drag = {};
    return;
  }
  const Point2 move = view.moveOf(at.x - drag.press.x, at.y - drag.press.y);
  const bool changed =
      drag.part == Part::Points ? movePoints(control, drag, move) : moveHandle(control, drag, move);
  // One notification covers all the points moved by this message, and none is sent when limits
  // held everything in place.
  if (changed) control.NotifyCurveChanged();
}

void deleteAt(HWND window, ICurveCtl& control, POINT at) {
  const CurveHit hit = hitIn(window, control, at);
  if (hit.part != CurveHit::Part::Point) return;
  ICurve& curve = *control.GetControlCurve(hit.curve);
  // The end points are refused here, before Delete applies its own rule of leaving at least two
  // points.
  if (hit.point == 0 || hit.point == curve.GetNumPts() - 1) return;
  curve.Delete(hit.point);
}

}  // namespace

void takeMouse(HWND window, ICurveCtl& control, CurveDrag& drag, UINT message, WPARAM keys,
               POINT at) {
  const bool adding = (keys & MK_CONTROL) != 0;
  switch (message) {
    case WM_LBUTTONDOWN:
      pressLeft(window, control, drag, at, adding);
      return;
    case WM_LBUTTONDBLCLK:
      doubleClick(window, control, drag, at, adding);
      return;
    case WM_MOUSEMOVE:
      // A button let go outside the window ends the drag where it last was.
      if ((keys & MK_LBUTTON) == 0) {
        drag = {};
      } else {
        dragTo(window, control, drag, at);
      }
      return;
    case WM_LBUTTONUP:
      // The release position may differ from the last move, so it is applied before the drag is
      // cleared.
      dragTo(window, control, drag, at);
      drag = {};
      return;
    case WM_RBUTTONUP:
      // Deleting during a drag would shift the indices held in drag.grabbed, so the right button
      // is ignored until the drag ends.
      if (drag.part == Part::Nothing) deleteAt(window, control, at);
      return;
    default:
      return;
  }
}

}  // namespace curvecontrol
