#pragma once

#include <vector>

#include "host/scene/SampleObject.h"
#include "sdk/Node.h"

namespace zelkan::host {

// The particle-system sample: nine particles in a 3 x 3 grid across x and z (y = 0), each shown
// as a sphere whose radius is its size. Particle i (row by row from the top left) was born
// 12 i frames before frame 0, lives 120 frames, moves at 0.002 (i + 1) units per tick along +z
// and has size 0.16 + 0.015 i, so age, speed and size all grow with the index. Each sphere is
// one face, numbered by its particle; channel 1 maps every sphere as the sphere object does.
class ParticleSpheres : public SampleObject {
 public:
  static constexpr int kCount = 9;

  std::optional<SurfaceHit> intersect(const Ray& ray) const override;

  // The particles as the scene's particle system reports them.
  static std::vector<Particle> particles();
  // A new particle system of those particles, one face each.
  static SimpleParticleSystem* makeParticleSystem();
  static Point3 centre(int i);
};

}  // namespace zelkan::host
