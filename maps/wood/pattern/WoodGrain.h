#pragma once

#include "sdk/Point3.h"

// The grain laid over the wood's rings.
namespace woodmap {

// Grain weight in 0..1 at the grain point q (scaled in place by frequency, and stretched
// twenty times along z); amount widens the share of the noise that shows as grain.
float woodGrain(Point3& q, float amount, float frequency);

// Four octaves of gradient noise, mapped from -1..1 to 0..1.
float grainNoise(Point3 q);

}  // namespace woodmap
