#pragma once

#include "sdk/Point3.h"

namespace zelkan::host {

// A ray origin + t * direction; the direction need not be of unit length.
struct Ray {
  Point3 origin, direction;
  Point3 at(float t) const { return origin + direction * t; }
};

// A pixel's central ray with the rays through the next pixel to the right (x) and below (y),
// from which the footprint of one pixel on a surface follows.
struct RayDifferential {
  Ray center, offsetX, offsetY;
};

}  // namespace zelkan::host
