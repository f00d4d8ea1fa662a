#pragma once

#include "host/scene/SampleObject.h"

namespace zelkan::host {

// The unit sphere. Channel 1: u is the turn about z from +x, v runs from 0 at the south pole
// to 1 at the north pole. One face group, material 0.
class Sphere : public SampleObject {
 public:
  std::optional<SurfaceHit> intersect(const Ray& ray) const override;
};

}  // namespace zelkan::host
