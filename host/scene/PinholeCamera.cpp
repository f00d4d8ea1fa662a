/*
 * Builds the camera's axes and picture half-extents once, then makes each ray from them in camera
 * space.
 */
#include "host/scene/PinholeCamera.h"

#include <cmath>
#include <stdexcept>

namespace zelkan::host {

PinholeCamera::PinholeCamera(const Point3& position, const Point3& target, const Point3& up,
                             float fieldOfViewDegrees, int width, int height)
    : width_(width), height_(height) {
  // Written as a negated test so that NaN is refused too.
  if (!(fieldOfViewDegrees > 0.0f && fieldOfViewDegrees < 180.0f)) {
    throw std::invalid_argument("the field of view must lie between 0 and 180 degrees");
  }
  const Point3 forward = target - position;
  if (forward.LengthSquared() == 0.0f) {
    throw std::invalid_argument("the camera position and target are the same point");
  }
  const Point3 right = CrossProd(forward, up);
  // The squared cross product over both squared lengths is the squared sine of the angle, so the
  // limit ignores vector lengths. A zero up vector also fails here.
  if (right.LengthSquared() <= 1e-12f * forward.LengthSquared() * up.LengthSquared()) {
    throw std::invalid_argument("the camera's up direction is parallel to its view");
  }
  const Point3 x = Normalize(right);
  // The view runs along -z, so z points backwards; z cross x then gives a right-handed y.
  const Point3 z = -Normalize(forward);
  const Point3 y = CrossProd(z, x);
  cameraToWorld_ = Matrix3(x, y, z, position);
  worldToCamera_ = Inverse(cameraToWorld_);
  halfWidth_ = std::tan(fieldOfViewDegrees * 0.5f * 0.017453292f);
  halfHeight_ = halfWidth_ * float(height) / float(width);
}

Point3 PinholeCamera::directionThrough(float x, float y) const {
  // Row 0 is at the top, so y is flipped: y = 0 gives +halfHeight_, y = height_ gives
  // -halfHeight_.
  return {(2.0f * x / float(width_) - 1.0f) * halfWidth_,
          (1.0f - 2.0f * y / float(height_)) * halfHeight_, -1.0f};
}

RayDifferential PinholeCamera::raysThrough(float x, float y, float stepX, float stepY) const {
  return {{Point3(), directionThrough(x, y)},
          {Point3(), directionThrough(x + stepX, y)},
          {Point3(), directionThrough(x, y + stepY)}};
}

}  // namespace zelkan::host
