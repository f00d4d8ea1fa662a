/*
 * Turns the facing of a surface into a gradient position, by a plain formula or by Fresnel's
 * equations.
 */
#include "maps/gradient/pattern/GradientNormal.h"

#include <algorithm>
#include <cmath>

namespace gradientmap {

float fresnelTransmission(float c, float ior) {
  c = std::min(c, 1.0f);
  const float k = ior;
  // Snell's law gives the refracted angle. Head-on with ior 1.5, rs is 0.2 and rp -0.2, so 0.96
  // passes.
  const float sinT = std::sqrt(1.0f - c * c) * (1.0f / k);
  const float cosT = std::sqrt(1.0f - sinT * sinT);
  const float rs = (k * cosT - c) / (c + k * cosT);
  const float rp = (cosT - k * c) / (k * c + cosT);
  return 1.0f - (rs * rs + rp * rp) * 0.5f;
}

float normalPosition(float f, int function, float ior) {
  switch (function) {
    case kTowardsAway:
      return (f + 1.0f) * 0.5f;
    case kFresnel:
      return fresnelTransmission(std::abs(f), ior);
    default:
      return std::abs(f);
  }
}

}  // namespace gradientmap
