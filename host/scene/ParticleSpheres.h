#pragma once

#include <array>
#include <vector>

#include "host/scene/SampleObject.h"
#include "sdk/Interval.h"
#include "sdk/Node.h"

namespace zelkan::host {

// The particle-system sample: nine particles, each shown as a sphere whose radius is its size,
// where it is at the time shown. Particle i (row by row from the top left of a 3 x 3 grid across
// x and z, y = 0) was born 1920 i ticks before tick 0, lives 19200 ticks, moves at 0.00002 (i + 1)
// units per tick along +z, passing its grid point at tick 0, and has size 0.16 + 0.015 i, so age,
// speed and size all grow with the index. A particle is shown only while it lives. Each sphere is
// one face whose face and material number are its particle's index; channel 1 maps every sphere
// as the sphere object does.
class ParticleSpheres : public SampleObject {
 public:
  static constexpr int kCount = 9;

  // The spheres of the particles living at t.
  explicit ParticleSpheres(TimeValue t);

  std::optional<SurfaceHit> intersect(const Ray& ray) const override;

  // The particles as the scene's particle system reports them.
  static std::vector<Particle> particles();
  // A new particle system of those particles, one face each.
  static SimpleParticleSystem* makeParticleSystem();
  // Where particle i passes at tick 0.
  static Point3 gridPoint(int i);

 private:
  struct Ball {
    Point3 centre;
    float radius = 0.0f;
    int index = 0;
  };
  std::array<Ball, kCount> balls_;
  int ballCount_ = 0;
};

}  // namespace zelkan::host
