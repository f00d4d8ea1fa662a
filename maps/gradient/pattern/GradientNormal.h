#pragma once

namespace gradientmap {

// "normalFunction": how the Normal type turns the facing into a position.
enum NormalFunction : int {
  kPerpendicularParallel = 0,
  kTowardsAway = 1,
  kFresnel = 2,
};

// The share of unpolarised light passing from a medium of index 1 into one of index ior, at
// an angle whose cosine is c (taken as at most 1, so that a normal a rounding step too long
// still counts as head-on).
float fresnelTransmission(float c, float ior);

// The Normal type's position from the facing f under function: abs(f) (Perpendicular /
// Parallel), (f + 1) / 2 (Towards / Away) or the Fresnel transmission at abs(f); other
// functions count as Perpendicular / Parallel.
float normalPosition(float f, int function, float ior);

}  // namespace gradientmap
