/*
 * Finds where a ray first meets a capped unit cylinder. The side is solved as a quadratic in x and
 * y, the caps as two planes, and keepNearer reduces up to four candidates to the nearest one in
 * front of the origin.
 */
#include "host/scene/Cylinder.h"

#include <cmath>

#include "host/scene/Angles.h"

namespace zelkan::host {
namespace {

constexpr int kBottomCap = 0, kTopCap = 1, kSide = 2;

// On equal t the earlier candidate stays, so the side, tried first, wins over a cap.
void keepNearer(std::optional<SurfaceHit>& best, const SurfaceHit& candidate) {
  if (candidate.t > 0.0f && (!best || candidate.t < best->t)) best = candidate;
}

SurfaceHit capHit(const Ray& ray, float t, bool top) {
  Point3 p = ray.at(t);
  p.z = top ? 1.0f : -1.0f;
  SurfaceHit hit;
  hit.t = t;
  hit.point = p;
  hit.normal = {0.0f, 0.0f, top ? 1.0f : -1.0f};
  const float vSign = top ? 1.0f : -1.0f;
  // The bottom cap flips v: at y = 1 the top gives v = 1, the bottom v = 0.
  hit.uvw = {(p.x + 1.0f) * 0.5f, (vSign * p.y + 1.0f) * 0.5f, 0.0f};
  hit.dPdu = {2.0f, 0.0f, 0.0f};
  hit.dPdv = {0.0f, 2.0f * vSign, 0.0f};
  hit.materialId = hit.face = top ? kTopCap : kBottomCap;
  return hit;
}

SurfaceHit sideHit(const Ray& ray, float t) {
  const Point3 q = ray.at(t);
  const float ring = std::sqrt(q.x * q.x + q.y * q.y);
  // Dividing by the distance from the axis puts the point back on radius 1, removing rounding
  // error.
  const Point3 p(q.x / ring, q.y / ring, q.z);
  SurfaceHit hit;
  hit.t = t;
  hit.point = p;
  hit.normal = {p.x, p.y, 0.0f};
  hit.uvw = {turnAroundZ(p.x, p.y), (p.z + 1.0f) * 0.5f, 0.0f};
  hit.dPdu = Point3(-p.y, p.x, 0.0f) * kTwoPi;
  hit.dPdv = {0.0f, 0.0f, 2.0f};
  hit.materialId = hit.face = kSide;
  return hit;
}

}  // namespace

std::optional<SurfaceHit> Cylinder::intersect(const Ray& ray) const {
  std::optional<SurfaceHit> best;
  const Point3& o = ray.origin;
  const Point3& d = ray.direction;
  const float a = d.x * d.x + d.y * d.y;
  if (a > 0.0f) {
    const float b = o.x * d.x + o.y * d.y;
    const float c = o.x * o.x + o.y * o.y - 1.0f;
    // From (3, 0, 0) along (-1, 0, 0): a = 1, b = -3, c = 8, so the discriminant is 1 and t is 2
    // or 4.
    const float discriminant = b * b - a * c;
    if (discriminant >= 0.0f) {
      const float root = std::sqrt(discriminant);
      for (float t : {(-b - root) / a, (-b + root) / a}) {
        const float z = o.z + d.z * t;
        if (z >= -1.0f && z <= 1.0f) keepNearer(best, sideHit(ray, t));
      }
    }
  }
  if (d.z != 0.0f) {
    for (bool top : {false, true}) {
      const float t = ((top ? 1.0f : -1.0f) - o.z) / d.z;
      const Point3 p = ray.at(t);
      if (p.x * p.x + p.y * p.y <= 1.0f) keepNearer(best, capHit(ray, t, top));
    }
  }
  return best;
}

}  // namespace zelkan::host
