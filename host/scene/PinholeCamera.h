#pragma once

#include "host/scene/Ray.h"
#include "sdk/Matrix3.h"

namespace zelkan::host {

// A pinhole camera in a z-up world. Camera space has the eye at its origin, x to the right of
// the picture, y up and the view along -z. The field of view is horizontal.
class PinholeCamera {
 public:
  // Throws std::invalid_argument when position and target coincide, up is parallel to the
  // view, or the field of view is outside (0, 180) degrees.
  PinholeCamera(const Point3& position, const Point3& target, const Point3& up,
                float fieldOfViewDegrees, int width, int height);

  const Matrix3& cameraToWorld() const { return cameraToWorld_; }
  const Matrix3& worldToCamera() const { return worldToCamera_; }

  // Camera-space rays through the picture point (x, y), in pixels from the top-left corner of
  // the picture (pixel (i, j) spans i..i + 1 and j..j + 1, row 0 at the top), and through the
  // points stepX to its right and stepY below it: the footprint of a pixel for steps of 1, of a
  // pixel's share for a sample that stands for a share.
  RayDifferential raysThrough(float x, float y, float stepX, float stepY) const;

 private:
  Point3 directionThrough(float x, float y) const;

  Matrix3 cameraToWorld_, worldToCamera_;
  float halfWidth_, halfHeight_;
  int width_, height_;
};

}  // namespace zelkan::host
