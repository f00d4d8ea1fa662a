#pragma once

#include "maps/gradient/GradientKeys.h"
#include "maps/gradient/GradientSettings.h"
#include "sdk/Color.h"
#include "sdk/Point3.h"

class ShadeContext;
class ZelkanXYZ;

// The gradient's colour and bump at a shading point, before the output filter. Both only
// read their arguments (and reseed this thread's generator for the Random type).
namespace gradientmap {

// The scalar distortion: (1 - 2 m) * strength with m the distortion map's mono value, when
// distortion is on and has a map; else 0.
float distortionOffset(ShadeContext& sc, const GradientSettings& settings);

// A position through the range, its loop and the curve; false when the loop gives no colour.
bool finishPosition(ShadeContext& sc, const GradientSettings& settings, float& s);

// The gradient colour at sc; false (no colour at all) when the mapping fails for UVW / XYZ
// or the range loop gives no colour.
bool gradientColor(ShadeContext& sc, const GradientSettings& settings, const GradientKeys& keys,
                   const ZelkanXYZ& mapping, AColor& c);

// The bump of a UVW / XYZ gradient: finite differences of the key colours' mean along the
// mapping basis, combined with the key maps' bumps; false for other types, a failed mapping
// or a position without colour.
bool gradientPerturb(ShadeContext& sc, const GradientSettings& settings, const GradientKeys& keys,
                     const ZelkanXYZ& mapping, Point3& n);

}  // namespace gradientmap
