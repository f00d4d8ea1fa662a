#include "host/scene/PixelFootprint.h"

#include <cmath>

namespace zelkan::host {
namespace {

// The step from the hit to where ray meets the tangent plane; zero when it runs parallel.
Point3 stepOnTangentPlane(const SurfaceHit& hit, const Ray& ray) {
  const float facing = DotProd(hit.normal, ray.direction);
  if (facing == 0.0f) return {};
  const float t = DotProd(hit.normal, hit.point - ray.origin) / facing;
  return ray.at(t) - hit.point;
}

// Least-squares (du, dv) with step = du * dPdu + dv * dPdv.
Point3 surfaceCoordinateStep(const SurfaceHit& hit, const Point3& step) {
  const float a = DotProd(hit.dPdu, hit.dPdu), b = DotProd(hit.dPdu, hit.dPdv);
  const float c = DotProd(hit.dPdv, hit.dPdv);
  const float determinant = a * c - b * b;
  if (!(std::fabs(determinant) > 0.0f)) return {};
  const float pu = DotProd(hit.dPdu, step), pv = DotProd(hit.dPdv, step);
  return {(c * pu - b * pv) / determinant, (a * pv - b * pu) / determinant, 0.0f};
}

}  // namespace

PixelFootprint pixelFootprint(const SurfaceHit& hit, const RayDifferential& rays) {
  PixelFootprint footprint;
  footprint.dPdx = stepOnTangentPlane(hit, rays.offsetX);
  footprint.dPdy = stepOnTangentPlane(hit, rays.offsetY);
  footprint.dUVWdx = surfaceCoordinateStep(hit, footprint.dPdx);
  footprint.dUVWdy = surfaceCoordinateStep(hit, footprint.dPdy);
  return footprint;
}

}  // namespace zelkan::host
