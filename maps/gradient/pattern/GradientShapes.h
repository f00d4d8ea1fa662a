#pragma once

#include "sdk/Point3.h"

namespace gradientmap {

// "gradientUVW": the shape of a UVW / XYZ gradient.
enum UVWShape : int {
  kShapeLinear = 0,
  kShapeRadial = 1,
  kShapeRectangle = 2,
  kShapeDiagonal = 3,
  kShapePong = 4,
  kShapeSpiral = 5,
  kShapeSweep = 6,
  kShapeTartan = 7,
  kShapeSpherical = 8,
  kShapeBox = 9,
};

// The gradient position of the mapped point p (u, v, w) for shape; 0 for other shapes.
float uvwGradient(int shape, const Point3& p);

}  // namespace gradientmap
