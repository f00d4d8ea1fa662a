#pragma once

#include "host/scene/SampleObject.h"

namespace zelkan::host {

// The square -1..1 in x and y at z = 0, normal +z. Channel 1: u = (x + 1) / 2, v = (y + 1) / 2.
// One face group, material 0.
class Plane : public SampleObject {
 public:
  std::optional<SurfaceHit> intersect(const Ray& ray) const override;
};

}  // namespace zelkan::host
