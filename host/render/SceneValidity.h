#pragma once

#include "host/scene/Scene.h"
#include "sdk/Interval.h"

namespace zelkan::host {

// The span around t over which nothing a picture of the scene shows can change: every value
// of every parameter block and every point of every curve the map tree holds, each map's own
// validity, and the sample object (the particle system ages from instant to instant). Maps not
// yet updated for t are updated by their validity query.
Interval sceneValidity(Scene& scene, TimeValue t);

}  // namespace zelkan::host
