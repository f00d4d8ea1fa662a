#pragma once

#include "sdk/Matrix3.h"
#include "sdk/ShadeContext.h"

namespace zelkan::host {

// The transforms between camera space (a shading context's own) and world and object space,
// answering the context's PointTo/From and VectorTo/From queries.
class SpaceFrames {
 public:
  // Every space the same.
  SpaceFrames() = default;
  SpaceFrames(const Matrix3& objectToWorld, const Matrix3& worldToCamera);

  Point3 pointTo(const Point3& p, RefFrame frame) const { return p * fromCamera(frame); }
  Point3 pointFrom(const Point3& p, RefFrame frame) const { return p * toCamera(frame); }
  Point3 vectorTo(const Point3& v, RefFrame frame) const {
    return VectorTransform(fromCamera(frame), v);
  }
  Point3 vectorFrom(const Point3& v, RefFrame frame) const {
    return VectorTransform(toCamera(frame), v);
  }
  // From frame to camera space by the rotation alone: the frame's axes taken as unit vectors.
  Point3 vectorFromNoScale(const Point3& v, RefFrame frame) const;

  // A normal of object space in camera space (inverse transpose), of unit length.
  Point3 objectNormalToCamera(const Point3& n) const;

  const Matrix3& objectToCamera() const { return objectToCamera_; }
  const Matrix3& cameraToObject() const { return cameraToObject_; }

 private:
  const Matrix3& toCamera(RefFrame frame) const;
  const Matrix3& fromCamera(RefFrame frame) const;

  Matrix3 worldToCamera_, cameraToWorld_, objectToCamera_, cameraToObject_;
};

}  // namespace zelkan::host
