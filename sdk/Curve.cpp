/*
 * Evaluates and edits curves whose points may move over time. Edits of the points end in
 * pointsChanged, which gives the curve a new serial number and, when no point is animated,
 * rebuilds still_ and the lookup table. A read goes from GetValue to pointsAt, which answers
 * still_ or works out the points at the time asked, and then to the table or to valueOver and
 * segmentValue. Worked-out points are remembered per thread by curve, serial and time, so an edit
 * makes old entries stop matching without reaching into other threads.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "sdk/CoreInterface.h"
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
  // Guards the division below; valueOver does not pass such a pair, since its next point lies
  // strictly to the right of x.
  if (dx <= 0.0f) return b.p.y;
  // Without handles the segment is a straight line: from (0, 0) to (2, 1), x = 0.5 gives 0.25.
  if (isZero(a.out) && isZero(b.in)) return a.p.y + (x - a.p.x) / dx * (b.p.y - a.p.y);
  // Handles reaching past the segment would fold it back on itself in x; they are held
  // inside it so that each x has one y.
  const double x0 = a.p.x;
  const double x1 = a.p.x + std::clamp(a.out.x, 0.0f, dx);
  const double x2 = b.p.x + std::clamp(b.in.x, -dx, 0.0f);
  const double x3 = b.p.x;
  // With the handles held, x does not fall as s grows, so halving finds the s that belongs to x.
  // Sixty halvings narrow it to 2^-60, finer than a double near 1 can tell apart.
  double lo = 0.0;
  double hi = 1.0;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (bezier(x0, x1, x2, x3, mid) < x ? lo : hi) = mid;
  }
  const double s = 0.5 * (lo + hi);
  // Only the x of the handles is held; their y counts in full, so a segment may rise above or dip
  // below both its points.
  return static_cast<float>(bezier(a.p.y, a.p.y + a.out.y, b.p.y + b.in.y, b.p.y, s));
}

// The y of the curve through points (sorted by x) at x.
float valueOver(const std::vector<CurvePoint>& points, float x) {
  if (points.empty()) return 0.0f;
  // Beyond its ends the curve runs on flat. The negated test also sends an x that is not a number
  // to the first point.
  if (!(x > points.front().p.x)) return points.front().p.y;
  if (x >= points.back().p.x) return points.back().p.y;
  // The two tests above put x strictly after the first point and before the last, so next is
  // neither begin nor end.
  const auto next = std::upper_bound(points.begin(), points.end(), x,
                                     [](float v, const CurvePoint& q) { return v < q.p.x; });
  return segmentValue(*(next - 1), *next, x);
}

bool byX(const CurvePoint& a, const CurvePoint& b) { return a.p.x < b.p.x; }

// Every state of every curve has its own number, so that a number read tells which points it
// was read from.
std::atomic<uint64_t> lastSerial{0};

// The points of a few moving curves at one time each, per thread: render threads read the
// curve at the render time sample after sample.
struct PointsAtTime {
  // Only compared, not followed, so an entry may outlive its curve; a later curve at the same
  // address has another serial.
  const void* curve = nullptr;
  uint64_t serial = 0;
  TimeValue t = 0;
  Interval valid;
  std::vector<CurvePoint> points;
};
// Slots are overwritten in turn, so a thread that cycles through five moving curves finds none of
// them remembered.
constexpr size_t kRememberedCurves = 4;
thread_local std::array<PointsAtTime, kRememberedCurves> remembered;
thread_local size_t nextRemembered = 0;

KeyEdit pointEdit() {
  return {.animating = Animating(), .start = GetCOREInterface()->GetAnimRange().Start()};
}

CurvePointPlace placeOf(const CurvePoint& point) { return {point.p, point.in, point.out}; }

// A smooth bezier point's in handle turns opposite its out handle, keeping its own length (the
// out handle's when it has none).
void keepSmoothHandles(CurvePoint& point) {
  // A zero out handle has no direction to mirror and would mean a division by zero, so the in
  // handle is left alone.
  if ((point.flags & CURVEP_BEZIER) == 0 || isZero(point.out)) return;
  const float outLength = length(point.out);
  const float inLength = isZero(point.in) ? outLength : length(point.in);
  // An out handle (3, 4) has length 5; with an in handle of length 10 the result is (-6, -8).
  point.in = {-point.out.x / outLength * inLength, -point.out.y / outLength * inLength};
}

}  // namespace

// Ranges, redraws and change notices go through control, which must not be null and must stay
// alive while the curve is used.
ICurve::ICurve(ICurveCtl* control) : control_(control), serial_(++lastSerial) {}

// The answer refers to still_ or to a slot of this thread. An edit or a few further misses
// overwrite it, so use it at once and do not keep it.
const std::vector<CurvePoint>& ICurve::pointsAt(TimeValue t, Interval& valid) const {
  if (!animated_) return still_;
  for (const PointsAtTime& known : remembered) {
    if (known.curve == this && known.serial == serial_ && known.t == t) {
      valid &= known.valid;
      return known.points;
    }
  }
  PointsAtTime& made = remembered[nextRemembered];
  nextRemembered = (nextRemembered + 1) % kRememberedCurves;
  made.curve = this;
  made.serial = serial_;
  made.t = t;
  // Gathered apart from the caller's interval, which may already be narrower for reasons that have
  // nothing to do with this curve.
  made.valid = FOREVER;
  made.points.clear();
  for (int i = 0; i < GetNumPts(); ++i) made.points.push_back(GetPoint(t, i, &made.valid));
  // Animated points can pass one another between keys, so the stored order need not be the x order
  // at t, which the search in valueOver needs.
  if (!std::is_sorted(made.points.begin(), made.points.end(), byX)) {
    std::stable_sort(made.points.begin(), made.points.end(), byX);
  }
  valid &= made.valid;
  return made.points;
}

void ICurve::pointsChanged(bool notify) {
  serial_ = ++lastSerial;
  animated_ = std::any_of(points_.begin(), points_.end(),
                          [](const StoredPoint& point) { return point.place.Animated(); });
  // Both stay empty for an animated curve; GetValue takes an empty lookup_ as the sign to compute
  // directly.
  still_.clear();
  lookup_.clear();
  if (!animated_) {
    for (int i = 0; i < GetNumPts(); ++i) still_.push_back(GetPoint(0, i));
    // The table is laid over the present X range, and GetValue reads it by the range of its own
    // moment, so a change of range calls for another pointsChanged.
    const Point2 range = control_->GetXRange();
    lookup_.resize(kLookupSamples);
    for (int i = 0; i < kLookupSamples; ++i) {
      const float u = static_cast<float>(i) / (kLookupSamples - 1);
      lookup_[static_cast<size_t>(i)] = valueOver(still_, range.x + (range.y - range.x) * u);
    }
  }
  if (notify) control_->NotifyCurveChanged();
}

void ICurve::SetNumPts(int count) {
  // At least two points, since count - 1 is a divisor below.
  count = std::max(count, 2);
  const Point2 xs = control_->GetXRange();
  const Point2 ys = control_->GetYRange();
  const TimeValue now = GetCOREInterface()->GetTime();
  std::vector<StoredPoint> laid(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    const float u = static_cast<float>(k) / static_cast<float>(count - 1);
    const float x = xs.x + (xs.y - xs.x) * u;
    // Samples the old curve at the current time, so the new points lie on it, though handles and
    // keys are not carried over. The first points of an empty curve form a straight line across
    // both ranges.
    const float y = points_.empty() ? ys.x + (ys.y - ys.x) * u : GetValue(now, x);
    laid[static_cast<size_t>(k)].place.Set({{x, y}, {}, {}});
  }
  // Replaced only now, because GetValue still needed the old curve in the loop.
  points_ = std::move(laid);
  pointsChanged(false);
}

CurvePoint ICurve::GetPoint(TimeValue t, int i, Interval* valid) const {
  if (i < 0 || i >= GetNumPts()) return {};
  const StoredPoint& stored = points_[static_cast<size_t>(i)];
  Interval unused = FOREVER;
  const CurvePointPlace place = stored.place.At(t, valid != nullptr ? *valid : unused);
  return {place.p, place.in, place.out, stored.flags};
}

void ICurve::SetPoint(TimeValue t, int i, const CurvePoint* point, BOOL checkRange, BOOL notify) {
  if (point == nullptr || i < 0 || i >= GetNumPts()) return;
  CurvePoint moved = *point;
  if (checkRange != FALSE) {
    const Point2 xs = control_->GetXRange();
    // Neighbours at time t bound the point, so its index stays right: between 0.2 and 0.6, an x of
    // 0.9 becomes 0.6. The outer points are bounded by the X range on their free side.
    const float low = i == 0 ? xs.x : GetPoint(t, i - 1).p.x;
    const float high = i == GetNumPts() - 1 ? xs.y : GetPoint(t, i + 1).p.x;
    moved.p.x = std::clamp(moved.p.x, low, std::max(low, high));
  }
  keepSmoothHandles(moved);
  StoredPoint& stored = points_[static_cast<size_t>(i)];
  stored.flags = moved.flags;
  stored.place.Change(t, placeOf(moved), pointEdit());
  // An unchecked x may pass a neighbour, so the points are sorted again by their x at t; the
  // edited point may then have another index, and stored may refer to another point.
  if (checkRange == FALSE) {
    std::stable_sort(points_.begin(), points_.end(),
                     [t](const StoredPoint& a, const StoredPoint& b) {
                       Interval unused = FOREVER;
                       return a.place.At(t, unused).p.x < b.place.At(t, unused).p.x;
                     });
  }
  pointsChanged(notify != FALSE);
}

void ICurve::SetPoints(const std::vector<CurvePoint>& points, BOOL notify) {
  // Fewer than two points leave the curve as it is. Others are stored in the order given, and
  // still_ is not sorted later, so pass them by rising x.
  if (points.size() < 2) return;
  points_.clear();
  for (CurvePoint point : points) {
    keepSmoothHandles(point);
    StoredPoint& stored = points_.emplace_back();
    stored.place.Set(placeOf(point));
    stored.flags = point.flags;
  }
  pointsChanged(notify != FALSE);
}

std::vector<CurvePointKey> ICurve::GetPointKeys(int i) const {
  if (i < 0 || i >= GetNumPts()) return {};
  return points_[static_cast<size_t>(i)].place.Keys();
}

bool ICurve::SetPointKeys(int i, const std::vector<CurvePointKey>& keys, BOOL notify) {
  if (i < 0 || i >= GetNumPts() || keys.empty()) return false;
  if (!points_[static_cast<size_t>(i)].place.SetKeys(keys)) return false;
  pointsChanged(notify != FALSE);
  return true;
}

int ICurve::Insert(float x) {
  const Point2 xs = control_->GetXRange();
  x = std::clamp(x, xs.x, std::max(xs.x, xs.y));
  const TimeValue now = GetCOREInterface()->GetTime();
  StoredPoint point;
  point.place.Set({{x, GetValue(now, x)}, {}, {}});
  // The scan goes past points of equal x: inserting 0.5 among 0, 0.5 and 1 gives index 2.
  int index = 0;
  while (index < GetNumPts() && !(x < GetPoint(now, index).p.x)) ++index;
  points_.insert(points_.begin() + index, point);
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
  // The test above has shown that the bit differs, so flipping it gives the state asked for. The
  // shape is unchanged, hence a redraw and no new serial.
  points_[static_cast<size_t>(i)].flags ^= CURVEP_SELECTED;
  control_->Redraw();
}

float ICurve::GetValue(TimeValue t, float x, Interval& valid, BOOL useLookupTable) const {
  const std::vector<CurvePoint>& points = pointsAt(t, valid);
  if (useLookupTable == FALSE || lookup_.empty()) return valueOver(points, x);
  const Point2 xs = control_->GetXRange();
  const float width = xs.y - xs.x;
  if (!(width > 0.0f)) return valueOver(points, x);
  const float position =
      std::clamp((x - xs.x) / width, 0.0f, 1.0f) * static_cast<float>(kLookupSamples - 1);
  // Over a range 0..1, x = 0.5 gives position 127.5, halfway between samples 127 and 128. The cap
  // at 254 keeps below + 1 inside the table: at the right end the position is 255, below is 254
  // and u is 1.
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

// Only stores the pen; no redraw is asked for.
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
