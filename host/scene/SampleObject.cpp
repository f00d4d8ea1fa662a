/*
 * Pairs the list of sample names with the factory that builds them. A name must be added to both,
 * since scene reading accepts whatever the list holds.
 */
#include "host/scene/SampleObject.h"

#include "host/scene/Cube.h"
#include "host/scene/Cylinder.h"
#include "host/scene/ParticleSpheres.h"
#include "host/scene/Plane.h"
#include "host/scene/Sphere.h"

namespace zelkan::host {

const std::vector<std::string>& sampleObjectNames() {
  static const std::vector<std::string> names = {"sphere", "plane", "cube", "cylinder",
                                                 "particles"};
  return names;
}

std::unique_ptr<SampleObject> makeSampleObject(const std::string& name, TimeValue t) {
  if (name == "sphere") return std::make_unique<Sphere>();
  if (name == "plane") return std::make_unique<Plane>();
  if (name == "cube") return std::make_unique<Cube>();
  if (name == "cylinder") return std::make_unique<Cylinder>();
  // Only this object takes t: its spheres are fixed at construction, so another time needs a new
  // object.
  if (name == "particles") return std::make_unique<ParticleSpheres>(t);
  return nullptr;
}

}  // namespace zelkan::host
