#include <algorithm>
#include <cmath>

#include "sdk/CurveControl.h"

namespace {

// Samples of a curve's lookup table across the X range.
constexpr int kLookupSamples = 256;

bool isZero(const Point2& v) { return v.x == 0.0f && v.y == 0.0f; }

float length(const Point2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

double bezier(double a, double b, double c, double d, double s) {
  const double r = 1.0 - s;
  return r * r * r * a + 3.0 * r * r * s * b + 3.0 * r * s * s * c + s * s * s * d;
}

// The y of the segment from a to b at x, a.p.x <= x <= b.p.x.
float segmentValue(const CurvePoint& a, const CurvePoint& b, float x) {
  const float dx = b.p.x - a.p.x;
  if (dx <= 0.0f) return b.p.y;
  if (isZero(a.out) && isZero(b.in)) return a.p.y + (x - a.p.x) / dx * (b.p.y - a.p.y);
  // Handles reaching past the segment would fold it back on itself in x; they are held
  // inside it so that each x has one y.
  const double x0 = a.p.x;
  const double x1 = a.p.x + std::clamp(a.out.x, 0.0f, dx);
  const double x2 = b.p.x + std::clamp(b.in.x, -dx, 0.0f);
  const double x3 = b.p.x;
  double lo = 0.0;
  double hi = 1.0;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (bezier(x0, x1, x2, x3, mid) < x ? lo : hi) = mid;
  }
  const double s = 0.5 * (lo + hi);
  return static_cast<float>(bezier(a.p.y, a.p.y + a.out.y, b.p.y + b.in.y, b.p.y, s));
}

}  // namespace

ICurve::ICurve(ICurveCtl* control) : control_(control) {}

float ICurve::evaluate(float x) const {
  if (points_.empty()) return 0.0f;
  if (!(x > points_.front().p.x)) return points_.front().p.y;
  if (x >= points_.back().p.x) return points_.back().p.y;
  const auto next = std::upper_bound(points_.begin(), points_.end(), x,
                                     [](float v, const CurvePoint& q) { return v < q.p.x; });
  return segmentValue(*(next - 1), *next, x);
}

void ICurve::pointsChanged(bool notify) {
  const Point2 range = control_->GetXRange();
  lookup_.resize(kLookupSamples);
  for (int i = 0; i < kLookupSamples; ++i) {
    const float u = static_cast<float>(i) / (kLookupSamples - 1);
    lookup_[static_cast<size_t>(i)] = evaluate(range.x + (range.y - range.x) * u);
  }
  if (notify) control_->NotifyCurveChanged();
}

void ICurve::SetNumPts(int count) {
  count = std::max(count, 2);
  const Point2 xs = control_->GetXRange();
  const Point2 ys = control_->GetYRange();
  std::vector<CurvePoint> laid(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    const float u = static_cast<float>(k) / static_cast<float>(count - 1);
    const float x = xs.x + (xs.y - xs.x) * u;
    const float y = points_.empty() ? ys.x + (ys.y - ys.x) * u : evaluate(x);
    laid[static_cast<size_t>(k)].p = {x, y};
  }
  points_ = std::move(laid);
  pointsChanged(false);
}

CurvePoint ICurve::GetPoint(TimeValue, int i, Interval*) const {
  if (i < 0 || i >= GetNumPts()) return {};
  return points_[static_cast<size_t>(i)];
}

void ICurve::SetPoint(TimeValue, int i, const CurvePoint* point, BOOL checkRange, BOOL notify) {
  if (point == nullptr || i < 0 || i >= GetNumPts()) return;
  CurvePoint moved = *point;
  if (checkRange != FALSE) {
    const Point2 xs = control_->GetXRange();
    const auto at = static_cast<size_t>(i);
    const float low = i == 0 ? xs.x : points_[at - 1].p.x;
    const float high = i == GetNumPts() - 1 ? xs.y : points_[at + 1].p.x;
    moved.p.x = std::clamp(moved.p.x, low, std::max(low, high));
  }
  if ((moved.flags & CURVEP_BEZIER) != 0 && !isZero(moved.out)) {
    const float outLength = length(moved.out);
    const float inLength = isZero(moved.in) ? outLength : length(moved.in);
    moved.in = {-moved.out.x / outLength * inLength, -moved.out.y / outLength * inLength};
  }
  points_[static_cast<size_t>(i)] = moved;
  if (checkRange == FALSE) {
    std::stable_sort(points_.begin(), points_.end(),
                     [](const CurvePoint& a, const CurvePoint& b) { return a.p.x < b.p.x; });
  }
  pointsChanged(notify != FALSE);
}

int ICurve::Insert(float x) {
  const Point2 xs = control_->GetXRange();
  x = std::clamp(x, xs.x, std::max(xs.x, xs.y));
  CurvePoint point;
  point.p = {x, evaluate(x)};
  const auto at = std::upper_bound(points_.begin(), points_.end(), x,
                                   [](float v, const CurvePoint& q) { return v < q.p.x; });
  const int index = static_cast<int>(at - points_.begin());
  points_.insert(at, point);
  pointsChanged(true);
  return index;
}

void ICurve::Delete(int i) {
  if (GetNumPts() <= 2 || i < 0 || i >= GetNumPts()) return;
  points_.erase(points_.begin() + i);
  pointsChanged(true);
}

bool ICurve::IsSelected(int i) const {
  return i >= 0 && i < GetNumPts() &&
         (points_[static_cast<size_t>(i)].flags & CURVEP_SELECTED) != 0;
}

void ICurve::SetSelected(int i, bool selected) {
  if (i < 0 || i >= GetNumPts() || IsSelected(i) == selected) return;
  points_[static_cast<size_t>(i)].flags ^= CURVEP_SELECTED;
  control_->Redraw();
}

float ICurve::GetValue(TimeValue, float x, Interval&, BOOL useLookupTable) const {
  if (useLookupTable == FALSE || lookup_.empty()) return evaluate(x);
  const Point2 xs = control_->GetXRange();
  const float width = xs.y - xs.x;
  if (!(width > 0.0f)) return evaluate(x);
  const float position =
      std::clamp((x - xs.x) / width, 0.0f, 1.0f) * static_cast<float>(kLookupSamples - 1);
  const int below = std::min(static_cast<int>(position), kLookupSamples - 2);
  const float u = position - static_cast<float>(below);
  const float a = lookup_[static_cast<size_t>(below)];
  const float b = lookup_[static_cast<size_t>(below) + 1];
  return a + (b - a) * u;
}

float ICurve::GetValue(TimeValue t, float x) const {
  Interval valid = FOREVER;
  return GetValue(t, x, valid, FALSE);
}

void ICurve::SetPenProperty(COLORREF color, int width, int style) { pen_ = {color, width, style}; }

void ICurve::GetPenProperty(COLORREF& color, int& width, int& style) const {
  color = pen_.color;
  width = pen_.width;
  style = pen_.style;
}

void ICurve::SetDisabledPenProperty(COLORREF color, int width, int style) {
  disabledPen_ = {color, width, style};
}

void ICurve::GetDisabledPenProperty(COLORREF& color, int& width, int& style) const {
  color = disabledPen_.color;
  width = disabledPen_.width;
  style = disabledPen_.style;
}
