#include "host/scene/ParticleSpheres.h"

#include "host/scene/Sphere.h"

namespace zelkan::host {
namespace {

constexpr TimeValue kTicksPerFrame = 160;
constexpr float kSpacing = 0.66f;

float sizeOf(int i) { return 0.16f + 0.015f * float(i); }

}  // namespace

Point3 ParticleSpheres::centre(int i) {
  return {float(i % 3 - 1) * kSpacing, 0.0f, float(1 - i / 3) * kSpacing};
}

std::vector<Particle> ParticleSpheres::particles() {
  std::vector<Particle> result;
  for (int i = 0; i < kCount; ++i) {
    result.push_back({.birth = -12 * i * kTicksPerFrame,
                      .life = 120 * kTicksPerFrame,
                      .velocity = {0.0f, 0.0f, 0.002f * float(i + 1)},
                      .size = sizeOf(i)});
  }
  return result;
}

SimpleParticleSystem* ParticleSpheres::makeParticleSystem() {
  return new SimpleParticleSystem(particles(), 1);
}

std::optional<SurfaceHit> ParticleSpheres::intersect(const Ray& ray) const {
  std::optional<SurfaceHit> nearest;
  const Sphere unit;
  for (int i = 0; i < kCount; ++i) {
    // The unit sphere met by the ray taken into the particle's own frame.
    const float size = sizeOf(i);
    const Ray local{(ray.origin - centre(i)) / size, ray.direction / size};
    std::optional<SurfaceHit> hit = unit.intersect(local);
    if (!hit || (nearest && hit->t >= nearest->t)) continue;
    hit->point = hit->point * size + centre(i);
    hit->dPdu *= size;
    hit->dPdv *= size;
    hit->face = i;
    nearest = hit;
  }
  return nearest;
}

}  // namespace zelkan::host
