#pragma once

#include <climits>

// Time in ticks.
using TimeValue = int;

inline constexpr TimeValue TIME_NegInfinity = INT_MIN;
inline constexpr TimeValue TIME_PosInfinity = INT_MAX;

// A closed range of time [start, end] over which a value holds. An interval whose start lies
// after its end is empty; every empty interval compares equal to every other.
class Interval {
 public:
  constexpr Interval() = default;
  constexpr Interval(TimeValue start, TimeValue end) : start_(start), end_(end) {}

  constexpr TimeValue Start() const { return start_; }
  constexpr TimeValue End() const { return end_; }
  constexpr void Set(TimeValue start, TimeValue end) {
    start_ = start;
    end_ = end;
  }
  constexpr void SetStart(TimeValue start) { start_ = start; }
  constexpr void SetEnd(TimeValue end) { end_ = end; }
  constexpr void SetInfinite() { Set(TIME_NegInfinity, TIME_PosInfinity); }
  constexpr void SetEmpty() { Set(TIME_PosInfinity, TIME_NegInfinity); }
  constexpr void SetInstant(TimeValue t) { Set(t, t); }

  constexpr bool Empty() const { return start_ > end_; }
  constexpr bool InInterval(TimeValue t) const { return start_ <= t && t <= end_; }
  // True when every instant of other lies in this interval; the empty interval lies in any.
  constexpr bool InInterval(const Interval& other) const {
    return other.Empty() || (start_ <= other.start_ && other.end_ <= end_);
  }

  // Intersection: the instants both intervals hold.
  constexpr Interval& operator&=(const Interval& other) {
    if (other.start_ > start_) start_ = other.start_;
    if (other.end_ < end_) end_ = other.end_;
    if (Empty()) SetEmpty();
    return *this;
  }
  constexpr Interval operator&(const Interval& other) const {
    Interval result = *this;
    return result &= other;
  }

  constexpr bool operator==(const Interval& other) const {
    if (Empty() || other.Empty()) return Empty() && other.Empty();
    return start_ == other.start_ && end_ == other.end_;
  }

 private:
  TimeValue start_ = TIME_PosInfinity;
  TimeValue end_ = TIME_NegInfinity;
};

inline constexpr Interval FOREVER(TIME_NegInfinity, TIME_PosInfinity);
inline constexpr Interval NEVER(TIME_PosInfinity, TIME_NegInfinity);
