#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/scene/Ray.h"
#include "host/scene/SurfaceHit.h"
#include "sdk/Interval.h"

namespace zelkan::host {

// A shape to show a map on, centred on the origin of its object space and spanning -1..1 on
// every axis, z up.
class SampleObject {
 public:
  virtual ~SampleObject() = default;
  // The nearest hit with t > 0 of an object-space ray, if any.
  virtual std::optional<SurfaceHit> intersect(const Ray& ray) const = 0;
};

// The sample objects by name: "sphere", "plane", "cube", "cylinder", and "particles" (a
// particle system, see ParticleSpheres).
const std::vector<std::string>& sampleObjectNames();

// The object of that name as it is at time t (only the particles move), or nullptr for a name
// not in sampleObjectNames().
std::unique_ptr<SampleObject> makeSampleObject(const std::string& name, TimeValue t);

}  // namespace zelkan::host
