/*
 * Meets the ray with z = 0, then keeps the hit if it lies inside the square.
 */
#include "host/scene/Plane.h"

#include <cmath>

namespace zelkan::host {

std::optional<SurfaceHit> Plane::intersect(const Ray& ray) const {
  if (ray.direction.z == 0.0f) return std::nullopt;
  const float t = -ray.origin.z / ray.direction.z;
  if (!(t > 0.0f)) return std::nullopt;
  Point3 p = ray.at(t);
  if (std::fabs(p.x) > 1.0f || std::fabs(p.y) > 1.0f) return std::nullopt;
  // Clears the rounding error left by ray.at.
  p.z = 0.0f;
  SurfaceHit hit;
  hit.t = t;
  hit.point = p;
  hit.normal = {0.0f, 0.0f, 1.0f};
  hit.uvw = {(p.x + 1.0f) * 0.5f, (p.y + 1.0f) * 0.5f, 0.0f};
  // u gains 1 across 2 units of x, hence the length 2.
  hit.dPdu = {2.0f, 0.0f, 0.0f};
  hit.dPdv = {0.0f, 2.0f, 0.0f};
  return hit;
}

}  // namespace zelkan::host
