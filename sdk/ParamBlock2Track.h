#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "sdk/Interval.h"

// A parameter value over time: a constant, or keys (time, value) with linear interpolation
// between them and the end keys' values held beyond them.
template <class T>
class ParamTrack {
 public:
  ParamTrack() = default;
  explicit ParamTrack(const T& value) : constant_(value) {}

  bool Animated() const { return !keys_.empty(); }

  // The value at t. A constant holds FOREVER and leaves valid alone; an animated value holds
  // only at the instant t, to which valid is narrowed.
  T At(TimeValue t, Interval& valid) const {
    if (keys_.empty()) return constant_;
    valid &= Interval(t, t);
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](TimeValue time, const Key& key) { return time < key.time; });
    auto prev = next - 1;
    const double u =
        (static_cast<double>(t) - prev->time) / (static_cast<double>(next->time) - prev->time);
    return interpolate(prev->value, next->value, static_cast<float>(u));
  }

  // A constant value; any keys are dropped.
  void Set(const T& value) {
    constant_ = value;
    keys_.clear();
  }

  // Adds a key at t, replacing one already there.
  void SetKey(TimeValue t, const T& value) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), t,
                               [](const Key& key, TimeValue time) { return key.time < time; });
    if (at != keys_.end() && at->time == t) {
      at->value = value;
    } else {
      keys_.insert(at, Key{t, value});
    }
  }

 private:
  struct Key {
    TimeValue time;
    T value;
  };

  static T interpolate(const T& a, const T& b, float u) { return a + (b - a) * u; }

  T constant_{};
  std::vector<Key> keys_;
};

// Whole numbers interpolate linearly and round to the nearest.
template <>
inline int ParamTrack<int>::interpolate(const int& a, const int& b, float u) {
  return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * u));
}
