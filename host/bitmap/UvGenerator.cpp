/*
 * Carries channel points and sample sizes over to picture coordinates and tells whether a point
 * shows the picture at all.
 */
#include "host/bitmap/UvGenerator.h"

#include <cmath>

namespace zelkan::host {

Point3 UvGenerator::pictureCoordinates(const Point3& uvw) const {
  const float angle = angleDegrees * 0.017453292f;
  const float c = std::cos(angle), s = std::sin(angle);
  const float du = uvw.x - 0.5f, dv = uvw.y - 0.5f;
  const float x = c * du + s * dv, y = -s * du + c * dv;
  return {(x + 0.5f - uOffset) * uTiling, (y + 0.5f - vOffset) * vTiling, uvw.z};
}

// Absolute cosine and sine give the upright box around the turned footprint: at 90 degrees the
// sides swap. Signed values could cancel out. Offsets play no part in a size.
Point3 UvGenerator::pictureFootprint(const Point3& duvw) const {
  const float angle = angleDegrees * 0.017453292f;
  const float c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
  return {(c * duvw.x + s * duvw.y) * std::fabs(uTiling) * blur,
          (s * duvw.x + c * duvw.y) * std::fabs(vTiling) * blur, duvw.z};
}

// An axis that tiles passes at once; the other must lie within 0..1, both ends included.
bool UvGenerator::covers(const Point3& picture) const {
  const bool insideU = picture.x >= 0.0f && picture.x <= 1.0f;
  const bool insideV = picture.y >= 0.0f && picture.y <= 1.0f;
  return (uTile || insideU) && (vTile || insideV);
}

}  // namespace zelkan::host
