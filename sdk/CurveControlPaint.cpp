/*
 * Paints a curve control in layers, each covering the one before: background, grid, the shown
 * curves' lines, then their points and handles. One CurveView, built at the start of a paint,
 * turns values into pixels for every layer and window columns back into x for the lines. The grid,
 * marks and curve lines are filled rectangles, while handle lines are set pixel by pixel. The
 * helpers keep no state between paints, so pens, ranges and selection are read afresh each time.
 */
#include "sdk/CurveControlPaint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sdk/CurveControl.h"
#include "sdk/CurveControlShapes.h"
#include "sdk/CurveControlView.h"
#include "sdk/Window.h"

namespace curvecontrol {

namespace {

constexpr int kGridDivisions = 10;

struct Pen {
  COLORREF color = 0;
  int width = 1;
  int style = PS_SOLID;
};

Pen penOf(const ICurve& curve, bool enabled) {
  Pen pen;
  if (enabled) {
    curve.GetPenProperty(pen.color, pen.width, pen.style);
  } else {
    curve.GetDisabledPenProperty(pen.color, pen.width, pen.style);
  }
  // paintCurve counts on this upper limit: it parks rows that are out of sight just far enough out
  // for a pen of kWidestPen. The lower limit keeps a width of zero or less from drawing nothing.
  pen.width = std::clamp(pen.width, 1, kWidestPen);
  return pen;
}

// The pattern follows the window column, not the length along the curve, so a steep run within one
// inked column is solid. A dash inks columns 0 to 5 and skips 6 to 8; styles other than dash and
// dot are solid.
bool inks(int style, int column) {
  if (style == PS_DASH) return column % 9 < 6;
  if (style == PS_DOT) return column % 2 == 0;
  return true;
}

// As FillRect has it, right and bottom are exclusive, which is why callers add 1 to cover their
// last pixel.
void fill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
  const RECT area{left, top, right, bottom};
  FillRect(dc, &area, color);
}

// A square of 2 * half + 1 pixels centred on at.
void mark(HDC dc, POINT at, int half, COLORREF color) {
  fill(dc, at.x - half, at.y - half, at.x + half + 1, at.y + half + 1, color);
}

// One pixel of a line drawn with pen: a square of the pen's width.
void stamp(HDC dc, int x, int y, const Pen& pen) {
  // An even width puts its extra pixel right and below: at x = 10, width 3 covers 9 to 11 and
  // width 4 covers 9 to 12.
  const int left = x - (pen.width - 1) / 2;
  const int top = y - (pen.width - 1) / 2;
  fill(dc, left, top, left + pen.width, top + pen.width, pen.color);
}

// A one-pixel line from a to b; only its pixels inside the window are visited, however far
// outside its ends lie.
void line(HDC dc, POINT a, POINT b, COLORREF color) {
  const int dx = b.x - a.x;
  const int dy = b.y - a.y;
  const bool alongColumns = std::abs(dx) >= std::abs(dy);
  // Keeps its sign, so t runs from 0 at a to 1 at b in either direction: from 10 with steps -4, s
  // = 8 gives t = 0.5.
  const int steps = alongColumns ? dx : dy;
  // The longer axis was chosen, so zero here means both ends are the same pixel; returning also
  // avoids dividing by zero below.
  if (steps == 0) {
    SetPixel(dc, a.x, a.y, color);
    return;
  }
  const int from = alongColumns ? a.x : a.y;
  const int across = alongColumns ? a.y : a.x;
  const int rise = alongColumns ? dy : dx;
  const int limit = alongColumns ? dc->width() : dc->height();
  const int first = std::max(std::min(from, from + steps), 0);
  const int last = std::min(std::max(from, from + steps), limit - 1);
  for (int s = first; s <= last; ++s) {
    const double t = static_cast<double>(s - from) / steps;
    const int other = static_cast<int>(std::lround(across + t * rise));
    if (alongColumns) {
      SetPixel(dc, s, other, color);
    } else {
      SetPixel(dc, other, s, color);
    }
  }
}

void paintGrid(HDC dc, const ICurveCtl& control, const CurveView& view) {
  const Point2 xs = control.GetXRange();
  const Point2 ys = control.GetYRange();
  // Written as negated comparisons so that a NaN bound is turned away along with an empty or
  // reversed range.
  if (!(xs.y > xs.x) || !(ys.y > ys.x)) return;
  const POINT lowest = view.pixel({xs.x, ys.x});
  const POINT highest = view.pixel({xs.y, ys.y});
  const auto gridLine = [&](int k, COLORREF color) {
    const float u = static_cast<float>(k) / kGridDivisions;
    const POINT at = view.pixel({xs.x + (xs.y - xs.x) * u, ys.x + (ys.y - ys.x) * u});
    // Rows grow downward, so the highest value has the smallest row and is the top of the
    // rectangle.
    fill(dc, at.x, highest.y, at.x + 1, lowest.y + 1, color);
    fill(dc, lowest.x, at.y, highest.x + 1, at.y + 1, color);
  };
  for (int k = 1; k < kGridDivisions; ++k) gridLine(k, kGridLine);
  // The edges come after the inner lines, which would otherwise leave lighter pixels where they
  // meet them.
  gridLine(0, kGridEdge);
  gridLine(kGridDivisions, kGridEdge);
}

// The curve between its end points, one row per column, each column's run reaching back to
// the row of the column before so that steep parts stay joined.
void paintCurve(HDC dc, const ICurve& curve, const CurveView& view, const Pen& pen) {
  const int count = curve.GetNumPts();
  if (count == 0) return;
  const float first = curve.GetPoint(0, 0).p.x;
  const float last = curve.GetPoint(0, count - 1).p.x;
  // Rows far outside are held just outside, where even the widest pen leaves no mark.
  const double above = -1.0 - kWidestPen;
  const double below = static_cast<double>(dc->height()) + kWidestPen;
  bool joined = false;
  int previous = 0;
  for (int column = 0; column < dc->width(); ++column) {
    const float x = view.xAt(column);
    // Columns outside the end points get NAN, which takes the same path as a value that is not
    // finite: nothing is drawn and the join is broken, so the next drawn column starts afresh.
    const double row = x >= first && x <= last ? view.row(curve.GetValue(0, x)) : NAN;
    if (!std::isfinite(row)) {
      joined = false;
      continue;
    }
    const int at = static_cast<int>(std::lround(std::clamp(row, above, below)));
    // Starts one row past the previous column's row, which is already covered: from 10 to 14 this
    // column takes rows 11 to 14, and from 14 to 10 it takes 13 to 10.
    const int from = joined && previous != at ? previous + (at > previous ? 1 : -1) : at;
    if (inks(pen.style, column)) {
      for (int y = std::min(from, at); y <= std::max(from, at); ++y) stamp(dc, column, y, pen);
    }
    // Kept up to date in columns the pen skips too, so a dash after a gap joins from its
    // neighbouring column and not from the end of the last dash.
    previous = at;
    joined = true;
  }
}

void paintPoints(HDC dc, const ICurve& curve, const CurveView& view, const Pen& pen) {
  for (int i = 0; i < curve.GetNumPts(); ++i) {
    const CurvePoint point = curve.GetPoint(0, i);
    const POINT at = view.pixel(point.p);
    for (const Point2& handle : {point.in, point.out}) {
      if (!showsHandle(point, handle)) continue;
      // Handles are offsets from their point in value units, so the sum is taken before converting
      // to pixels.
      const POINT end = view.pixel(point.p + handle);
      line(dc, at, end, kHandle);
      mark(dc, end, kMarkHalf, kHandle);
    }
    mark(dc, at, kMarkHalf, pen.color);
    // One pixel smaller on each side, this leaves the square above as a frame in the pen's colour
    // around the selection colour.
    mark(dc, at, kMarkHalf - 1, curve.IsSelected(i) ? kSelectedPoint : kBackground);
  }
}

}  // namespace

void paintCurveControl(HWND window, const ICurveCtl& control) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  FillRect(dc, &ps.rcPaint, kBackground);
  const CurveView view(control, window->height());
  if (view.usable()) {
    paintGrid(dc, control, view);
    const bool enabled = control.IsActive() && window->acceptsInput();
    // Every curve's line first, so that no line covers another curve's points.
    for (int c = 0; c < control.GetNumCurves(); ++c) {
      const ICurve& curve = *control.GetControlCurve(c);
      if (isShown(control, c)) paintCurve(dc, curve, view, penOf(curve, enabled));
    }
    for (int c = 0; c < control.GetNumCurves(); ++c) {
      const ICurve& curve = *control.GetControlCurve(c);
      if (isShown(control, c)) paintPoints(dc, curve, view, penOf(curve, enabled));
    }
  }
  EndPaint(window, &ps);
}

}  // namespace curvecontrol
