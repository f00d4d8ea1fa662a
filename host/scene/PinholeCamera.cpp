#include "host/scene/PinholeCamera.h"

#include <cmath>
#include <stdexcept>

namespace zelkan::host {

PinholeCamera::PinholeCamera(const Point3& position, const Point3& target, const Point3& up,
                             float fieldOfViewDegrees, int width, int height)
    : width_(width), height_(height) {
  if (!(fieldOfViewDegrees > 0.0f && fieldOfViewDegrees < 180.0f)) {
    throw std::invalid_argument("the field of view must lie between 0 and 180 degrees");
  }
  const Point3 forward = target - position;
  if (forward.LengthSquared() == 0.0f) {
    throw std::invalid_argument("the camera position and target are the same point");
  }
  const Point3 right = CrossProd(forward, up);
  if (right.LengthSquared() <= 1e-12f * forward.LengthSquared() * up.LengthSquared()) {
    throw std::invalid_argument("the camera's up direction is parallel to its view");
  }
  const Point3 x = Normalize(right);
  const Point3 z = -Normalize(forward);
  const Point3 y = CrossProd(z, x);
  cameraToWorld_ = Matrix3(x, y, z, position);
  worldToCamera_ = Inverse(cameraToWorld_);
  halfWidth_ = std::tan(fieldOfViewDegrees * 0.5f * 0.017453292f);
  halfHeight_ = halfWidth_ * float(height) / float(width);
}

Point3 PinholeCamera::directionThrough(float x, float y) const {
  return {(2.0f * x / float(width_) - 1.0f) * halfWidth_,
          (1.0f - 2.0f * y / float(height_)) * halfHeight_, -1.0f};
}

RayDifferential PinholeCamera::raysThrough(int x, int y) const {
  const float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
  return {{Point3(), directionThrough(cx, cy)},
          {Point3(), directionThrough(cx + 1.0f, cy)},
          {Point3(), directionThrough(cx, cy + 1.0f)}};
}

}  // namespace zelkan::host
