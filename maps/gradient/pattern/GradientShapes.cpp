#include "maps/gradient/pattern/GradientShapes.h"

#include <algorithm>
#include <cmath>

namespace gradientmap {

namespace {

// The second component of (x, y, 0) normalised: the cosine of its angle from the v axis.
float cosineFromV(float x, float y) { return Normalize(Point3(x, y, 0.0f)).y; }

// The angle of a cosine, taken in double precision and rounded once: the same bits from every
// C library and word size, where the float arc cosines of the 32- and 64-bit libraries differ
// in the last bit.
float angleOfCosine(float c) { return static_cast<float>(std::acos(static_cast<double>(c))); }

float pong(float u, float v) {
  float a = angleOfCosine(cosineFromV(u, v));
  if (static_cast<double>(a) > 0.7853981633974483) a = 1.5707964f - a;
  return a * 1.2732395f;
}

float spiral(float u, float v) {
  const float x = u - 0.5f;
  const float a = angleOfCosine(cosineFromV(x, v - 0.5f)) * 0.15915494f;
  return x > 0.0f ? a : 1.0f - a;
}

}  // namespace

float uvwGradient(int shape, const Point3& p) {
  const float du = std::abs(p.x - 0.5f);
  const float dv = std::abs(p.y - 0.5f);
  const float dw = std::abs(p.z - 0.5f);
  switch (shape) {
    case kShapeLinear:
      return p.x;
    case kShapeRadial:
      return 1.0f - 2.0f * std::sqrt(du * du + dv * dv);
    case kShapeRectangle:
      return 1.0f - 2.0f * std::max(du, dv);
    case kShapeDiagonal:
      return 1.0f - std::abs(p.x - p.y);
    case kShapePong:
      return pong(p.x, p.y);
    case kShapeSpiral:
      return spiral(p.x, p.y);
    case kShapeSweep:
      return angleOfCosine(cosineFromV(p.x, p.y)) * 0.63661975f;
    case kShapeTartan:
      return 1.0f - 2.0f * std::min(du, dv);
    case kShapeSpherical:
      return 1.0f - 2.0f * std::sqrt(du * du + dv * dv + dw * dw);
    case kShapeBox:
      return 1.0f - 2.0f * std::max({du, dv, dw});
    default:
      return 0.0f;
  }
}

}  // namespace gradientmap
