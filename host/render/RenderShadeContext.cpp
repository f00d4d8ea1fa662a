/*
 * Answers a map's questions about one shaded point. moveToSample traces the ray and fills in the
 * point, normal, view, tangents and footprint, so the queries that read these mean something only
 * after it has returned true. The intersection is done in object space and its results are carried
 * to camera space, while footprint_ keeps the object-space derivatives. Normal and view each have
 * a working copy that a map may replace and an original that stays until the next move.
 */
#include "host/render/RenderShadeContext.h"

#include <algorithm>
#include <cmath>

namespace zelkan::host {
namespace {

Point3 absolute(const Point3& p) { return {std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}; }

// The origin takes the matrix's translation and the direction does not; the direction's length is
// left as the matrix makes it.
Ray transformed(const Ray& ray, const Matrix3& m) {
  return {ray.origin * m, VectorTransform(m, ray.direction)};
}

}  // namespace

// scene_ is a reference, so the view must outlive the context.
RenderShadeContext::RenderShadeContext(const RenderView& view) : scene_(view) {
  filterMaps = view.filtering;
  // The direction is the same at every point, so it is converted once here for DiffuseIllum to
  // compare with normal_.
  towardsLight_ = Normalize(view.frames.vectorFrom(view.light.towardsLight, REF_WORLD));
}

bool RenderShadeContext::moveToSample(int x, int y, const SubSample& sample) {
  pixel_ = {x, y};
  sample_ = sample;
  const RayDifferential cameraRays = scene_.camera->raysThrough(
      float(x) + sample.x, float(y) + sample.y, sample.width, sample.height);
  const Matrix3& toObject = scene_.frames.cameraToObject();
  const RayDifferential objectRays = {transformed(cameraRays.center, toObject),
                                      transformed(cameraRays.offsetX, toObject),
                                      transformed(cameraRays.offsetY, toObject)};
  const std::optional<SurfaceHit> hit = scene_.object->intersect(objectRays.center);
  // A miss changes only pixel_ and sample_; the rest still describes the previous hit, so nothing
  // may be evaluated after false.
  if (!hit) return false;
  hit_ = *hit;
  footprint_ = pixelFootprint(hit_, objectRays);

  const Matrix3& toCamera = scene_.frames.objectToCamera();
  p_ = hit_.point * toCamera;
  dPdx_ = VectorTransform(toCamera, footprint_.dPdx);
  dPdy_ = VectorTransform(toCamera, footprint_.dPdy);
  // The eye is the origin of camera space, so the normalised point is the direction from the eye
  // to the surface.
  view_ = originalView_ = Normalize(p_);
  originalNormal_ = scene_.frames.objectNormalToCamera(hit_.normal);
  // A normal pointing along the view means the surface is seen from behind: view (0, 0, -1) and
  // normal (0, 0, -1) give 1, and the normal is turned to (0, 0, 1).
  backFace = DotProd(originalNormal_, view_) > 0.0f;
  if (backFace) originalNormal_ = -originalNormal_;
  normal_ = originalNormal_;
  tangentU_ = Normalize(VectorTransform(toCamera, hit_.dPdu));
  tangentV_ = Normalize(VectorTransform(toCamera, hit_.dPdv));
  mtlNum = hit_.materialId;
  // Results cached at the previous point must not be returned for this one.
  ResetCache();
  return true;
}

void RenderShadeContext::DP(Point3& dPdx, Point3& dPdy) {
  dPdx = dPdx_;
  dPdy = dPdy_;
}

void RenderShadeContext::DPObj(Point3& dPdx, Point3& dPdy) {
  dPdx = footprint_.dPdx;
  dPdy = footprint_.dPdy;
}

Point3 RenderShadeContext::UVW(int channel) {
  if (channel == 1) return hit_.uvw;
  // Object coordinates -1..1 become 0..1: the point (-1, 0, 1) reads as (0, 0.5, 1).
  if (channel == 2) return (hit_.point + Point3(1.0f, 1.0f, 1.0f)) * 0.5f;
  return {};
}

Point3 RenderShadeContext::DUVW(int channel) {
  // Absolute values are added so that opposite changes across and down do not cancel: 0.02 and
  // -0.01 give a width of 0.03.
  if (channel == 1) return absolute(footprint_.dUVWdx) + absolute(footprint_.dUVWdy);
  if (channel == 2) return (absolute(footprint_.dPdx) + absolute(footprint_.dPdy)) * 0.5f;
  return {};
}

void RenderShadeContext::DPdUVW(Point3 dP[3], int channel) {
  const Matrix3& toCamera = scene_.frames.objectToCamera();
  if (channel == 1) {
    dP[0] = VectorTransform(toCamera, hit_.dPdu);
    dP[1] = VectorTransform(toCamera, hit_.dPdv);
    // Channel 1 has only two surface derivatives, so the normal, already facing the viewer, stands
    // in for the third.
    dP[2] = originalNormal_;
  } else if (channel == 2) {
    for (int axis = 0; axis < 3; ++axis) {
      Point3 step;
      // The inverse of the halving in UVW: one unit of channel 2 spans two object units.
      step[axis] = 2.0f;
      dP[axis] = VectorTransform(toCamera, step);
    }
  } else {
    dP[0] = dP[1] = dP[2] = Point3();
  }
}

int RenderShadeContext::BumpBasisVectors(Point3 dP[2], int axis, int channel) {
  if (channel != 1 && channel != 2) return 0;
  Point3 d[3];
  DPdUVW(d, channel);
  const int first = std::clamp(axis, 0, 2);
  dP[0] = Normalize(d[first]);
  // The second axis wraps round, so axis 2 pairs the third direction with the first.
  dP[1] = Normalize(d[(first + 1) % 3]);
  return 1;
}

void RenderShadeContext::ScreenUV(Point2& uv, Point2& duv) {
  const float w = float(scene_.width), h = float(scene_.height);
  // Rows count down from the top while v grows upwards: the centre of row 0 in a picture 100 high
  // has v = 0.995.
  uv = {(float(pixel_.x) + sample_.x) / w, 1.0f - (float(pixel_.y) + sample_.y) / h};
  duv = {sample_.width / w, sample_.height / h};
}

Point3 RenderShadeContext::PointTo(const Point3& p, RefFrame frame) {
  return scene_.frames.pointTo(p, frame);
}

Point3 RenderShadeContext::PointFrom(const Point3& p, RefFrame frame) {
  return scene_.frames.pointFrom(p, frame);
}

Point3 RenderShadeContext::VectorTo(const Point3& v, RefFrame frame) {
  return scene_.frames.vectorTo(v, frame);
}

Point3 RenderShadeContext::VectorFrom(const Point3& v, RefFrame frame) {
  return scene_.frames.vectorFrom(v, frame);
}

Point3 RenderShadeContext::VectorFromNoScale(const Point3& v, RefFrame frame) {
  return scene_.frames.vectorFromNoScale(v, frame);
}

Color RenderShadeContext::DiffuseIllum() {
  return scene_.light.color * std::max(0.0f, DotProd(normal_, towardsLight_));
}

}  // namespace zelkan::host
