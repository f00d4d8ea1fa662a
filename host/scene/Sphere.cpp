/*
 * Intersects a ray with the unit sphere at the origin by solving a quadratic, then derives the
 * surface coordinates and derivatives from the hit point.
 */
#include "host/scene/Sphere.h"

#include <algorithm>
#include <cmath>

#include "host/scene/Angles.h"

namespace zelkan::host {

std::optional<SurfaceHit> Sphere::intersect(const Ray& ray) const {
  const float a = DotProd(ray.direction, ray.direction);
  // Half the usual linear term, which cancels the 2 and 4 of the textbook formula. Origin (0, 0,
  // 3) with direction (0, 0, -1) gives b = -3, c = 8, discriminant 1 and t = 2.
  const float b = DotProd(ray.origin, ray.direction);
  const float c = DotProd(ray.origin, ray.origin) - 1.0f;
  const float discriminant = b * b - a * c;
  // Written as a negation so that NaN counts as a miss too.
  if (!(discriminant >= 0.0f) || a == 0.0f) return std::nullopt;
  const float root = std::sqrt(discriminant);
  float t = (-b - root) / a;
  // From inside the sphere the nearer root lies behind the origin, so the far one is taken.
  if (t <= 0.0f) t = (-b + root) / a;
  if (t <= 0.0f) return std::nullopt;

  SurfaceHit hit;
  hit.t = t;
  hit.normal = Normalize(ray.at(t));
  hit.point = hit.normal;
  const Point3& p = hit.point;
  // Rounding can leave z just beyond 1, where asin answers NaN.
  const float latitude = std::asin(std::clamp(p.z, -1.0f, 1.0f));
  hit.uvw = {turnAroundZ(p.x, p.y), 0.5f + latitude / kPi, 0.0f};
  const float ringRadius = std::sqrt(p.x * p.x + p.y * p.y);
  hit.dPdu = Point3(-p.y, p.x, 0.0f) * kTwoPi;
  // Along a meridian towards the north pole; at the poles the direction of u = 0 stands in.
  const float cosU = ringRadius > 0.0f ? p.x / ringRadius : 1.0f;
  const float sinU = ringRadius > 0.0f ? p.y / ringRadius : 0.0f;
  hit.dPdv = Point3(-p.z * cosU, -p.z * sinU, ringRadius) * kPi;
  return hit;
}

}  // namespace zelkan::host
