#pragma once

#include "maps/gradient/GradientSettings.h"

class ShadeContext;

namespace gradientmap {

// The position of the particle types at sc: age over life, speed or size of the particle
// numbered by the material number; 0 when the shaded object is no particle system.
float particlePosition(ShadeContext& sc, int type);

// The position of every type but UVW / XYZ (which needs the mapped point): the Normal
// function of the facing, the distance, the mean diffuse light, the map's mono value, the
// random draw or the particle value; 0 for UVW / XYZ and unknown types.
float typeScalar(ShadeContext& sc, const GradientSettings& settings);

}  // namespace gradientmap
