#pragma once

#include "maps/gradient/GradientKeys.h"
#include "sdk/Color.h"
#include "sdk/Point3.h"

class ShadeContext;

// Colour and bump lookups of a rebuilt key list. They only read the list and allocate
// nothing, so any number of threads may call them at once.
namespace gradientmap {

// The pair of entries around a position: position[lo] <= x < position[hi], hi = lo + 1.
struct Segment {
  int lo;
  int hi;
};

// Binary search for x strictly between 0 and 1; among keys sharing a position the segment
// starts at the last of them.
Segment findSegment(const GradientKeys& keys, float x);

// Weight of the right key at x between positions a and b under interpolation (Smooth is the
// cubic ease; every other mode the straight ratio).
float blendWeight(float x, float a, float b, int interpolation);

// The colour at x from the key colours alone.
AColor keyColorAt(const GradientKeys& keys, float x);

// The colour at x where a key with a map contributes that map's colour at sc.
AColor evalKeyColor(const GradientKeys& keys, float x, ShadeContext& sc);

// The bump at x from the key maps' perturbations, combined with the map's own vector base
// when the lookup blends two keys.
Point3 evalKeyPerturb(const GradientKeys& keys, float x, const Point3& base, ShadeContext& sc);

}  // namespace gradientmap
