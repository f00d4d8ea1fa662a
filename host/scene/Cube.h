#pragma once

#include "host/scene/SampleObject.h"

namespace zelkan::host {

// The cube -1..1 on every axis, one face group per side: material 0 bottom (-z), 1 top (+z),
// 2 front (-y), 3 right (+x), 4 back (+y), 5 left (-x). Channel 1 spans 0..1 across each side,
// seen from outside with v up (the top and bottom with v along +y and -y).
class Cube : public SampleObject {
 public:
  std::optional<SurfaceHit> intersect(const Ray& ray) const override;
};

}  // namespace zelkan::host
