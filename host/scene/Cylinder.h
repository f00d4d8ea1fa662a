#pragma once

#include "host/scene/SampleObject.h"

namespace zelkan::host {

// The cylinder of radius 1 about z from z = -1 to 1, capped. Face groups: material 0 the bottom
// cap, 1 the top cap, 2 the side. Channel 1 on the side: u is the turn about z from +x,
// v = (z + 1) / 2; on the caps the square -1..1 maps to 0..1 as seen from outside.
class Cylinder : public SampleObject {
 public:
  std::optional<SurfaceHit> intersect(const Ray& ray) const override;
};

}  // namespace zelkan::host
