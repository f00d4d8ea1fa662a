#pragma once

#include "host/scene/Ray.h"
#include "host/scene/SurfaceHit.h"

namespace zelkan::host {

// How far one pixel step moves the surface point (object space) and UVW channel 1, found by
// meeting the neighbouring pixels' rays with the tangent plane at the hit.
struct PixelFootprint {
  Point3 dPdx, dPdy;
  Point3 dUVWdx, dUVWdy;
};

// The rays must be in the same (object) space as the hit.
PixelFootprint pixelFootprint(const SurfaceHit& hit, const RayDifferential& rays);

}  // namespace zelkan::host
