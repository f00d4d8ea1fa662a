#pragma once

#include "host/scene/Scene.h"
#include "sdk/Interval.h"

namespace zelkan::host {

// The span around t over which nothing the scene's map tree gives can change: every value of
// every parameter block and every point of every curve it holds, and each map's own validity.
// Maps not yet updated for t are updated by their validity query.
Interval mapTreeValidity(Scene& scene, TimeValue t);

// What a render shows: the map tree's validity and the sample object's (the particle system
// ages from instant to instant).
Interval sceneValidity(Scene& scene, TimeValue t);

}  // namespace zelkan::host
