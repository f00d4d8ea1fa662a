#pragma once

// Linear ramp of x from lo to hi: 0 at or below lo, 1 at or above hi, linear between.
inline float threshold(float x, float lo, float hi) {
  if (x <= lo) return 0.0f;
  if (x >= hi) return 1.0f;
  return (x - lo) / (hi - lo);
}
