/*
 * Converts between curve values and window pixels, using the minima, zoom and scroll copied from
 * the control at construction; a view does not follow later changes. Callers check usable() before
 * xAt or moveOf, since both divide by the zoom.
 */
#include "sdk/CurveControlView.h"

#include <cmath>

#include "sdk/CurveControl.h"

namespace curvecontrol {

namespace {

bool positive(float v) { return std::isfinite(v) && v > 0.0f; }

// Pixel positions far outside any window are held there, so that rounding stays defined.
constexpr double kFarOut = 1.0e6;

int rounded(double position) {
  // The negated test also catches NaN, which lands at -kFarOut instead of reaching lround.
  if (!(position > -kFarOut)) return static_cast<int>(-kFarOut);
  if (!(position < kFarOut)) return static_cast<int>(kFarOut);
  return static_cast<int>(std::lround(position));
}

}  // namespace

CurveView::CurveView(const ICurveCtl& control, int windowHeight)
    : xMin_(control.GetXRange().x),
      yMin_(control.GetYRange().x),
      zoom_(control.GetZoomValues()),
      scroll_(control.GetScrollValues()),
      bottom_(windowHeight - 1) {}

bool CurveView::usable() const { return positive(zoom_.x) && positive(zoom_.y); }

double CurveView::column(float x) const {
  return (static_cast<double>(x) - xMin_) * zoom_.x - scroll_.x;
}

double CurveView::row(float y) const {
  // Rows count down from the top: with height 100, minimum 0, zoom 50 and no scroll, y = 1 lies at
  // row 99 - 50 = 49.
  return bottom_ - ((static_cast<double>(y) - yMin_) * zoom_.y - scroll_.y);
}

POINT CurveView::pixel(const Point2& value) const {
  return {rounded(column(value.x)), rounded(row(value.y))};
}

float CurveView::xAt(double column) const {
  return static_cast<float>(xMin_ + (column + scroll_.x) / zoom_.x);
}

// Minimum and scroll cancel out in a difference, so the zoom alone matters.
Point2 CurveView::moveOf(int columns, int rows) const {
  return {static_cast<float>(columns / static_cast<double>(zoom_.x)),
          static_cast<float>(-rows / static_cast<double>(zoom_.y))};
}

}  // namespace curvecontrol
