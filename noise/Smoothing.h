#pragma once

// The smoothing curve, ramps and threshold, inline: maps run them per sample, per octave and
// per ring, where a call costs more than the curve itself.
namespace NoiseLib {

// (3 - 2t) * t^2, with no clamping of t.
inline float smoothCurve(float t) { return (3.0f - 2.0f * t) * t * t; }

// Clamped smooth step of x from lo over span (hi - lo, taken once by loops that reuse it); 0
// when the ramp position is not a number.
inline float smoothRampOver(float x, float lo, float span) {
  const float t = (x - lo) / span;
  if (!(t >= 0.0f)) return 0.0f;  // below lo, or not a number
  if (t > 1.0f) return 1.0f;
  return smoothCurve(t);
}

// Clamped smooth step of x from lo to hi; 0 when the ramp position is not a number.
inline float smoothRamp(float x, float lo, float hi) { return smoothRampOver(x, lo, hi - lo); }

// Linear ramp: 0 at or below lo, 1 at or above hi, linear between.
inline float threshold(float x, float lo, float hi) {
  if (x <= lo) return 0.0f;
  if (x >= hi) return 1.0f;
  return (x - lo) / (hi - lo);
}

}  // namespace NoiseLib
