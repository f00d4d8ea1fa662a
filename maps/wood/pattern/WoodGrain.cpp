/*
 * Turns four octaves of gradient noise into a grain weight.
 */
#include "maps/wood/pattern/WoodGrain.h"

#include <cmath>

#include "noise/NoiseLib.h"

namespace woodmap {

float grainNoise(Point3 q) {
  const float a = std::pow(2.0f, -0.5f);
  float sum = 0.0f;
  float weight = 1.0f;
  for (int octave = 0; octave < 4; ++octave) {
    sum += NoiseLib::gradientNoise3D(q.x, q.y, q.z) * weight;
    q *= 2.0f;
    weight *= a;
  }
  return (sum + 1.0f) * 0.5f;
}

float woodGrain(Point3& q, float amount, float frequency) {
  q.x *= frequency;
  q.y *= frequency;
  q.z = frequency * q.z * 0.05f;
  const float g = grainNoise(q);
  // A noise sum of 0 gives g = 0.5 and a ramp input of 0.75, so amounts up to 0.25 show no grain
  // there.
  return NoiseLib::smoothRamp((g + 1.0f) * 0.5f, 1.0f - amount, 1.0f);
}

}  // namespace woodmap
