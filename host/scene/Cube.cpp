/*
 * Intersects a ray with the cube by clipping it against the three pairs of parallel faces,
 * remembering which axis set each end of the remaining span. That axis and the sign of the point
 * on it choose the side, whose table entry supplies the normal, texture axes and material.
 */
#include "host/scene/Cube.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelkan::host {
namespace {

struct CubeSide {
  Point3 normal, uAxis, vAxis;
};

// In material order; uAxis x vAxis = normal on every side.
constexpr CubeSide kSides[6] = {
    {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},  {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
};

// The arrays are indexed by axis and hold indices into kSides, so they must change together with
// its order.
int sideOf(int axis, bool positive) {
  constexpr int negativeSide[3] = {5, 2, 0}, positiveSide[3] = {3, 4, 1};
  return positive ? positiveSide[axis] : negativeSide[axis];
}

}  // namespace

std::optional<SurfaceHit> Cube::intersect(const Ray& ray) const {
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int nearAxis = -1, farAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = ray.origin[axis], d = ray.direction[axis];
    // A ray parallel to this pair of faces never crosses them, so it misses or is unrestricted;
    // dividing by zero is avoided.
    if (d == 0.0f) {
      if (o < -1.0f || o > 1.0f) return std::nullopt;
      continue;
    }
    float t0 = (-1.0f - o) / d, t1 = (1.0f - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > tNear) tNear = t0, nearAxis = axis;
    if (t1 < tFar) tFar = t1, farAxis = axis;
  }
  if (tNear > tFar || tFar <= 0.0f) return std::nullopt;
  // From inside the cube tNear is not positive and the exit face is hit: from the centre along +z,
  // t is 1 on side 1.
  const bool entering = tNear > 0.0f;
  const float t = entering ? tNear : tFar;
  const int axis = entering ? nearAxis : farAxis;
  // A zero direction from inside sets no axis and has no hit.
  if (axis < 0) return std::nullopt;

  Point3 p = ray.at(t);
  // Rounding can put the point slightly off the cube. Clamping keeps uvw within 0 to 1, and the
  // hit axis is then set exactly onto its face.
  for (int i = 0; i < 3; ++i) p[i] = std::clamp(p[i], -1.0f, 1.0f);
  p[axis] = p[axis] < 0.0f ? -1.0f : 1.0f;
  const int side = sideOf(axis, p[axis] > 0.0f);
  const CubeSide& s = kSides[side];
  SurfaceHit hit;
  hit.t = t;
  hit.point = p;
  hit.normal = s.normal;
  // On the top side, the point (0.5, 0, 1) gives u = 0.75 and v = 0.5.
  hit.uvw = {(DotProd(p, s.uAxis) + 1.0f) * 0.5f, (DotProd(p, s.vAxis) + 1.0f) * 0.5f, 0.0f};
  // A side is 2 units long for one unit of u or v, hence the factor.
  hit.dPdu = s.uAxis * 2.0f;
  hit.dPdv = s.vAxis * 2.0f;
  hit.materialId = side;
  hit.face = side;
  return hit;
}

}  // namespace zelkan::host
