#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "sdk/Color.h"
#include "sdk/Interval.h"
#include "sdk/Point3.h"

// How a keyed value travels into and out of a key:
//   Linear  straight towards the neighbouring key on each side;
//   Smooth  through the key with an eased slope: flat at the first and the last key and where
//           the value turns, and never beyond the values of the keys on either side;
//   Step    the key's value appears at its time and holds until the next key, so the segments
//           on both sides of a step key hold the value of the key they start from.
// A segment between two keys is straight when both are linear, a held step when either is a
// step, and otherwise a cubic whose slope at each end is the one that end's key gives.
enum class KeyInterpolation { Linear, Smooth, Step };

template <class T>
struct TrackKey {
  TimeValue time = 0;
  T value{};
  KeyInterpolation interpolation = KeyInterpolation::Linear;

  bool operator==(const TrackKey&) const = default;
};

// The numbers a keyed value is made of, interpolated one by one. Whole numbers round to the
// nearest.
template <class T>
struct KeyComponents;

template <>
struct KeyComponents<float> {
  static constexpr int kCount = 1;
  static double get(const float& v, int) { return v; }
  static void set(float& v, int, double x) { v = static_cast<float>(x); }
};

template <>
struct KeyComponents<int> {
  static constexpr int kCount = 1;
  static double get(const int& v, int) { return v; }
  static void set(int& v, int, double x) {
    v = static_cast<int>(std::lround(std::clamp(x, double(INT_MIN), double(INT_MAX))));
  }
};

// Colours and points: their channels or coordinates.
template <class T>
struct IndexedKeyComponents {
  static double get(const T& v, int k) { return v[k]; }
  static void set(T& v, int k, double x) { v[k] = static_cast<float>(x); }
};
template <>
struct KeyComponents<Color> : IndexedKeyComponents<Color> {
  static constexpr int kCount = 3;
};
template <>
struct KeyComponents<AColor> : IndexedKeyComponents<AColor> {
  static constexpr int kCount = 4;
};
template <>
struct KeyComponents<Point3> : IndexedKeyComponents<Point3> {
  static constexpr int kCount = 3;
};

// What a change made with animate mode off does to the keys of an animated value, so that the
// value at the time of the change becomes the one asked for.
enum class KeyShift {
  ByDifference,  // every key moves by the change (numbers, colours, points)
  Flip,          // a switch turned: every key turns (a switch has no difference but "changed")
  ToValue,       // every key takes the value (list choices: an index has no difference)
};

// How a change of a value at a time reaches its track.
struct KeyEdit {
  bool animating = false;  // animate mode is on
  TimeValue start = 0;     // the time of the first key a value that starts animating gets
  KeyInterpolation newKeys = KeyInterpolation::Linear;
  KeyShift shift = KeyShift::ByDifference;
};

// A value over time: a constant, or keys at strictly rising times. Before the first key its
// value holds, after the last key the last one's.
template <class T>
class KeyTrack {
 public:
  using Key = TrackKey<T>;

  KeyTrack() = default;
  explicit KeyTrack(const T& value) : constant_(value) {}

  bool Animated() const { return !keys_.empty(); }
  const std::vector<Key>& Keys() const { return keys_; }

  // The value at t; valid is narrowed to the span around t over which it cannot change (see
  // Validity).
  T At(TimeValue t, Interval& valid) const {
    valid &= Validity(t);
    return keys_.empty() ? constant_ : valueAt(t);
  }

  // The whole span around t over which the value holds: forever for a constant; otherwise
  // the runs before the first key and after the last, segments whose keys are equal, and the
  // held part of a step segment. Inside a segment that moves, only t itself.
  Interval Validity(TimeValue t) const {
    if (keys_.empty()) return FOREVER;
    const size_t next = firstAfter(t);
    if (next == 0) return {TIME_NegInfinity, holdsUntil(0)};
    if (next == keys_.size()) return {holdsSince(next - 1), TIME_PosInfinity};
    const size_t a = next - 1;
    if (flat(a)) return {holdsSince(a), holdsUntil(next)};
    if (stepped(a)) return {holdsSince(a), keys_[next].time - 1};
    if (t == keys_[a].time) return {holdsSince(a), t};
    return {t, t};
  }

  // A constant value; any keys are dropped.
  void Set(const T& value) {
    constant_ = value;
    keys_.clear();
  }

  // Adds a key at t, or gives the key already there this value and interpolation.
  void SetKey(TimeValue t, const T& value, KeyInterpolation how) {
    Key* at = keyAt(t, how);
    at->value = value;
    at->interpolation = how;
  }

  // Replaces every key; false (nothing changes) unless the times rise strictly.
  bool SetKeys(std::vector<Key> keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
      if (!(keys[i - 1].time < keys[i].time)) return false;
    }
    keys_ = std::move(keys);
    return true;
  }

  // Every key's interpolation becomes how.
  void InterpolateAllAs(KeyInterpolation how) {
    for (Key& key : keys_) key.interpolation = how;
  }

  // The value at t becomes v as a keyframing host makes it. With animate mode on: the key at
  // t takes v (keeping its interpolation) or a new key is made there; a value that was
  // constant first gets a key at the start time holding its old value, unless t is that time,
  // where it simply stays constant at v. With animate mode off: a constant becomes v, and the
  // keys of an animated value move as edit.shift says.
  void Change(TimeValue t, const T& v, const KeyEdit& edit) {
    if (edit.animating) {
      if (keys_.empty()) {
        if (t == edit.start) {
          constant_ = v;
          return;
        }
        keys_.push_back({edit.start, constant_, edit.newKeys});
      }
      keyAt(t, edit.newKeys)->value = v;
      return;
    }
    if (keys_.empty()) {
      constant_ = v;
      return;
    }
    const T old = valueAt(t);
    for (Key& key : keys_) key.value = shifted(key.value, old, v, edit.shift);
  }

  // Every key value, and the constant, through f (an edit of the whole track, such as a
  // change of scale).
  template <class F>
  void TransformValues(F f) {
    constant_ = f(constant_);
    for (Key& key : keys_) key.value = f(key.value);
  }

 private:
  using C = KeyComponents<T>;

  size_t firstAfter(TimeValue t) const {
    return static_cast<size_t>(
        std::upper_bound(keys_.begin(), keys_.end(), t,
                         [](TimeValue time, const Key& key) { return time < key.time; }) -
        keys_.begin());
  }

  // The key at t, made with interpolation how when there is none.
  Key* keyAt(TimeValue t, KeyInterpolation how) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), t,
                               [](const Key& key, TimeValue time) { return key.time < time; });
    if (at == keys_.end() || at->time != t) at = keys_.insert(at, Key{t, constant_, how});
    return &*at;
  }

  // Segment s runs from key s to key s + 1.
  bool stepped(size_t s) const {
    return keys_[s].interpolation == KeyInterpolation::Step ||
           keys_[s + 1].interpolation == KeyInterpolation::Step;
  }
  bool flat(size_t s) const { return keys_[s].value == keys_[s + 1].value; }

  // The first instant of the run of equal values that ends at key i.
  TimeValue holdsSince(size_t i) const {
    while (i > 0 && flat(i - 1)) --i;
    return i == 0 ? TIME_NegInfinity : keys_[i].time;
  }
  // The last instant of the run of equal values that starts at key i.
  TimeValue holdsUntil(size_t i) const {
    while (i + 1 < keys_.size() && flat(i)) ++i;
    if (i + 1 == keys_.size()) return TIME_PosInfinity;
    return stepped(i) ? keys_[i + 1].time - 1 : keys_[i].time;
  }

  // Component k's change per tick over segment s; a held step counts as flat.
  double slope(size_t s, int k) const {
    if (stepped(s)) return 0.0;
    return (C::get(keys_[s + 1].value, k) - C::get(keys_[s].value, k)) /
           (static_cast<double>(keys_[s + 1].time) - keys_[s].time);
  }

  // The slope of a smooth key i: zero at the ends and where the value turns; elsewhere the
  // weighted mean of the slopes on both sides, held to twice the smaller of them, so that no
  // segment overshoots its keys.
  double smoothSlope(size_t i, int k) const {
    if (i == 0 || i + 1 == keys_.size()) return 0.0;
    const double before = slope(i - 1, k), after = slope(i, k);
    if (!(before * after > 0.0)) return 0.0;
    const double h0 = static_cast<double>(keys_[i].time) - keys_[i - 1].time;
    const double h1 = static_cast<double>(keys_[i + 1].time) - keys_[i].time;
    const double mean = (before * h1 + after * h0) / (h0 + h1);
    const double limit = std::min({std::fabs(before), std::fabs(after), 0.5 * std::fabs(mean)});
    return before > 0.0 ? 2.0 * limit : -2.0 * limit;
  }

  // The slope key i gives segment s, one of the segments it ends.
  double endSlope(size_t i, size_t s, int k) const {
    return keys_[i].interpolation == KeyInterpolation::Smooth ? smoothSlope(i, k) : slope(s, k);
  }

  T valueAt(TimeValue t) const {
    const size_t next = firstAfter(t);
    if (next == 0) return keys_.front().value;
    if (next == keys_.size()) return keys_.back().value;
    const size_t s = next - 1;
    const Key& a = keys_[s];
    const Key& b = keys_[next];
    if (stepped(s)) return a.value;
    const double h = static_cast<double>(b.time) - a.time;
    const double u = (static_cast<double>(t) - a.time) / h;
    const bool straight =
        a.interpolation == KeyInterpolation::Linear && b.interpolation == KeyInterpolation::Linear;
    T result = a.value;
    for (int k = 0; k < C::kCount; ++k) {
      const double va = C::get(a.value, k), vb = C::get(b.value, k);
      if (straight) {
        C::set(result, k, va + (vb - va) * u);
        continue;
      }
      // Cubic Hermite from (va, slope ma) to (vb, slope mb) over the segment.
      const double ma = endSlope(s, s, k) * h, mb = endSlope(next, s, k) * h;
      const double u2 = u * u, u3 = u2 * u;
      C::set(result, k,
             (2.0 * u3 - 3.0 * u2 + 1.0) * va + (u3 - 2.0 * u2 + u) * ma +
                 (-2.0 * u3 + 3.0 * u2) * vb + (u3 - u2) * mb);
    }
    return result;
  }

  static T shifted(const T& key, const T& old, const T& v, KeyShift shift) {
    if (shift == KeyShift::ToValue) return v;
    T result = key;
    for (int k = 0; k < C::kCount; ++k) {
      const double was = C::get(old, k), now = C::get(v, k), at = C::get(key, k);
      if (shift == KeyShift::ByDifference) {
        C::set(result, k, at + (now - was));
      } else if ((was != 0.0) != (now != 0.0)) {
        C::set(result, k, at != 0.0 ? 0.0 : 1.0);
      }
    }
    return result;
  }

  T constant_{};
  std::vector<Key> keys_;
};
