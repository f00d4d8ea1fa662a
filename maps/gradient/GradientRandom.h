#pragma once

#include <cstdint>

#include "maps/gradient/GradientSettings.h"

class ShadeContext;

namespace gradientmap {

// The UVW channel on which a tile map publishes the number of the tile being shaded (in w).
inline constexpr int kTileChannel = 99;

// The Random type's key at sc: the material number alone in preview mode, else 1 or the
// material number + 1, plus the node's, particle's and tile's keys as switched on; 32-bit
// arithmetic with wrap-around, not yet multiplied by the seed.
uint32_t gradientRandomKey(ShadeContext& sc, const GradientSettings& settings);

// Seeds this thread's generator for sc: hashKey(key * seed).
void seedGradientRandom(ShadeContext& sc, const GradientSettings& settings);

// The Random type's position: one draw after seeding, scaled to 0..1 inclusive.
float randomPosition(ShadeContext& sc, const GradientSettings& settings);

// The whole part of a tile number, toward zero; numbers beyond 32 bits saturate and one
// that is not a number gives 0.
int32_t tileNumber(float w);

}  // namespace gradientmap
