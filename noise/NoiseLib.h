#pragma once

#include "sdk/Point3.h"

// Pure single-precision noise functions: no state, no allocation, safe from any thread.
namespace NoiseLib {

// (3 - 2t) * t^2, with no clamping of t.
float smoothCurve(float t);

// Clamped smooth step of x from lo to hi; 0 when the ramp position is not a number.
float smoothRamp(float x, float lo, float hi);

// Linear ramp: 0 at or below lo, 1 at or above hi, linear between.
float threshold(float x, float lo, float hi);

}  // namespace NoiseLib
