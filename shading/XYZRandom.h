#pragma once

#include <cstdint>

#include "sdk/ShadeContext.h"

// Random keys of a shading point, as the coordinate variance and the gradient's random type
// add them up (32-bit arithmetic with wrap-around).

// hashKey of the shaded node's handle; 0 without a node (as a handle of 0 would give).
uint32_t ObjectRandomKey(ShadeContext& sc);

// hashParticleKey of the particle the shaded face belongs to, when the evaluated object is a
// particle system that can tell it; 0 otherwise.
uint32_t ParticleRandomKey(ShadeContext& sc);
