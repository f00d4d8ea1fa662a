#pragma once

#include <cmath>
#include <limits>

namespace tilemap {

// value rounded to the nearest float, with the overflow to an infinity of its sign written out
// rather than left to the conversion.
inline float narrowToFloat(double value) {
  // Halfway between the largest float and 2^128: from here on the nearest float is infinite.
  constexpr double kOverflow = 340282356779733661637539395458142568448.0;  // 2^128 - 2^103
  constexpr double kLargest = std::numeric_limits<float>::max();
  const double magnitude = std::fabs(value);
  if (magnitude >= kOverflow) return std::copysign(std::numeric_limits<float>::infinity(), value);
  if (magnitude > kLargest) return std::copysign(std::numeric_limits<float>::max(), value);
  return static_cast<float>(value);
}

}  // namespace tilemap
