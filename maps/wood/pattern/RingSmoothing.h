#pragma once

// Inline forms of the noise library's smoothing curve and ramp, for the ring loop, where a
// call per ring costs more than the curve. They compute exactly what the library's do.
namespace woodmap {

inline float ringSmoothCurve(float t) { return (3.0f - 2.0f * t) * t * t; }

// The library's ramp with its span hi - lo already taken.
inline float ringSmoothRamp(float x, float lo, float span) {
  const float t = (x - lo) / span;
  if (!(t >= 0.0f)) return 0.0f;  // below lo, or not a number
  if (t > 1.0f) return 1.0f;
  return ringSmoothCurve(t);
}

}  // namespace woodmap
