/*
 * Builds the four matrices between camera, world and object space once, then lets every query pick
 * one by frame. Camera space is the hub, so its own frame maps to identity.
 */
#include "host/render/SpaceFrames.h"

namespace zelkan::host {

// Points are row vectors, so the left factor, objectToWorld, applies first.
SpaceFrames::SpaceFrames(const Matrix3& objectToWorld, const Matrix3& worldToCamera)
    : worldToCamera_(worldToCamera),
      cameraToWorld_(Inverse(worldToCamera)),
      objectToCamera_(objectToWorld * worldToCamera),
      cameraToObject_(Inverse(objectToWorld * worldToCamera)) {}

const Matrix3& SpaceFrames::toCamera(RefFrame frame) const {
  static const Matrix3 identity;
  switch (frame) {
    case REF_WORLD:
      return worldToCamera_;
    case REF_OBJECT:
      return objectToCamera_;
    case REF_CAMERA:
      break;
  }
  return identity;
}

const Matrix3& SpaceFrames::fromCamera(RefFrame frame) const {
  static const Matrix3 identity;
  switch (frame) {
    case REF_WORLD:
      return cameraToWorld_;
    case REF_OBJECT:
      return cameraToObject_;
    case REF_CAMERA:
      break;
  }
  return identity;
}

// The rows are the frame's axes in camera space. Under a scale of 2, (1, 0, 0) keeps length 1
// instead of becoming 2.
Point3 SpaceFrames::vectorFromNoScale(const Point3& v, RefFrame frame) const {
  const Matrix3& m = toCamera(frame);
  return Normalize(m[0]) * v.x + Normalize(m[1]) * v.y + Normalize(m[2]) * v.z;
}

Point3 SpaceFrames::objectNormalToCamera(const Point3& n) const {
  // Dotting with the inverse's rows multiplies by its transpose, which keeps normals perpendicular
  // to the surface under uneven scaling.
  const Matrix3& inverse = cameraToObject_;
  return Normalize({DotProd(inverse[0], n), DotProd(inverse[1], n), DotProd(inverse[2], n)});
}

}  // namespace zelkan::host
