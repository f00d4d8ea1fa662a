/*
 * Maps a value between two bounds to a weight from 0 to 1, along a cubic curve or a straight line.
 */
#include "noise/NoiseLib.h"

namespace NoiseLib {

float smoothCurve(float t) { return (3.0f - 2.0f * t) * t * t; }

float smoothRamp(float x, float lo, float hi) {
  const float t = (x - lo) / (hi - lo);
  if (!(t >= 0.0f)) return 0.0f;  // below lo, or not a number
  if (t > 1.0f) return 1.0f;
  return smoothCurve(t);
}

float threshold(float x, float lo, float hi) {
  // Equal bounds give a hard step: 0 at lo, 1 above it.
  if (x <= lo) return 0.0f;
  if (x >= hi) return 1.0f;
  return (x - lo) / (hi - lo);
}

}  // namespace NoiseLib
