#include "host/scene/ParticleSpheres.h"

#include "host/scene/Sphere.h"

namespace zelkan::host {
namespace {

constexpr TimeValue kTicksPerFrame = 160;
constexpr float kSpacing = 0.66f;

}  // namespace

Point3 ParticleSpheres::gridPoint(int i) {
  return {float(i % 3 - 1) * kSpacing, 0.0f, float(1 - i / 3) * kSpacing};
}

std::vector<Particle> ParticleSpheres::particles() {
  std::vector<Particle> result;
  for (int i = 0; i < kCount; ++i) {
    const TimeValue birth = -12 * i * kTicksPerFrame;
    const Point3 velocity(0.0f, 0.0f, 0.00002f * float(i + 1));
    result.push_back({.birth = birth,
                      .life = 120 * kTicksPerFrame,
                      .velocity = velocity,
                      .size = 0.16f + 0.015f * float(i),
                      .position = gridPoint(i) + velocity * float(birth)});
  }
  return result;
}

SimpleParticleSystem* ParticleSpheres::makeParticleSystem() {
  return new SimpleParticleSystem(particles(), 1);
}

ParticleSpheres::ParticleSpheres(TimeValue t) {
  // The spheres come from the same queries the maps make, so what is drawn and what the maps
  // read of each particle cannot disagree.
  SimpleParticleSystem system(particles(), 1);
  for (int i = 0; i < kCount; ++i) {
    if (system.ParticleAge(t, i) < 0) continue;
    balls_[size_t(ballCount_++)] = {system.ParticlePosition(t, i), system.ParticleSize(t, i), i};
  }
}

std::optional<SurfaceHit> ParticleSpheres::intersect(const Ray& ray) const {
  std::optional<SurfaceHit> nearest;
  const Sphere unit;
  for (int b = 0; b < ballCount_; ++b) {
    const Ball& ball = balls_[size_t(b)];
    // The unit sphere met by the ray taken into the particle's own frame.
    const Ray local{(ray.origin - ball.centre) / ball.radius, ray.direction / ball.radius};
    std::optional<SurfaceHit> hit = unit.intersect(local);
    if (!hit || (nearest && hit->t >= nearest->t)) continue;
    hit->point = hit->point * ball.radius + ball.centre;
    hit->dPdu *= ball.radius;
    hit->dPdv *= ball.radius;
    hit->materialId = ball.index;
    hit->face = ball.index;
    nearest = hit;
  }
  return nearest;
}

}  // namespace zelkan::host
