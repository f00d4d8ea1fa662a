#pragma once

#include "maps/wood/pattern/WoodParams.h"
#include "sdk/Point3.h"

// The wood's ring field. Points are in pattern space: the mapped point divided by the size.
namespace woodmap {

// Largest number of samples per axis the filtered form takes; larger requests use this many.
inline constexpr int kMaxWoodSamples = 64;

// Ring value in 0..1 (for gain variation in 0..1) at p, which is moved by the radial noise,
// the trunk wobble and, for Perlin and simplex wood, scaled to the noise's space. q receives
// the grain point, halfway between p before and after the wobble.
float woodPattern(Point3& p, Point3& q, const WoodParams& params);

// Value of the ring at radius t, with angular noise b.
float ringValue(float t, float b, const WoodParams& params);

// Band-limited form: the radial noise, wobble and angular noise at the centre p, then the
// average of samples x samples ring values over the footprint spanned by dPdx and dPdy.
float woodPatternFiltered(Point3& p, const Point3& dPdx, const Point3& dPdy, Point3& q,
                          const WoodParams& params);

}  // namespace woodmap
