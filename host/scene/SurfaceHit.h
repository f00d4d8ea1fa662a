#pragma once

#include "sdk/Point3.h"

namespace zelkan::host {

// Where a ray meets a sample object, all in object space: the ray parameter, the point, the
// outward unit normal, the surface coordinates of UVW channel 1 and the derivatives of the point
// along u and v of that channel, the face group (its material number) and the face number.
struct SurfaceHit {
  float t = 0.0f;
  Point3 point;
  Point3 normal;
  Point3 uvw;
  Point3 dPdu, dPdv;
  int materialId = 0;
  int face = 0;
};

}  // namespace zelkan::host
