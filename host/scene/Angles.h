#pragma once

#include <cmath>

namespace zelkan::host {

inline constexpr float kPi = 3.14159265f;
inline constexpr float kTwoPi = 6.28318531f;

// The angle of (x, y) about the z axis as a fraction of a turn in [0, 1), 0 on +x.
inline float turnAroundZ(float x, float y) {
  const float turn = std::atan2(y, x) / kTwoPi;
  return turn < 0.0f ? turn + 1.0f : turn;
}

}  // namespace zelkan::host
