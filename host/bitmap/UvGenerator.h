#pragma once

#include "sdk/Point3.h"

namespace zelkan::host {

// The standard UV generator of the bitmap map: which channel it reads, and how it places the
// picture on it. A channel point (u, v) goes to picture coordinates by turning about the
// centre (0.5, 0.5) by -angle (so the picture turns by +angle), moving by -offset (so the
// picture moves by +offset) and scaling by the tiling:
//   (x, y) = R(-angle) (u - 0.5, v - 0.5)
//   u' = (x + 0.5 - uOffset) * uTiling,   v' = (y + 0.5 - vOffset) * vTiling
// Blur scales the sample footprint the renderer gives.
struct UvGenerator {
  int channel = 1;
  float uOffset = 0.0f, vOffset = 0.0f;
  float uTiling = 1.0f, vTiling = 1.0f;
  float angleDegrees = 0.0f;
  bool uTile = true, vTile = true;
  float blur = 1.0f;

  // Picture coordinates of channel point uvw (w is carried through).
  Point3 pictureCoordinates(const Point3& uvw) const;
  // The footprint in picture coordinates of a channel footprint duvw (sizes, not signed).
  Point3 pictureFootprint(const Point3& duvw) const;
  // True when (u', v') lies on the picture or is repeated there.
  bool covers(const Point3& picture) const;
};

}  // namespace zelkan::host
