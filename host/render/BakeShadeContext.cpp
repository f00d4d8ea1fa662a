/*
 * Answers a map's questions about one point of a flat UV plane. moveToSample sets the point, and
 * the other methods derive their answers from it, the sample's size and the image size, so it must
 * run before a map is evaluated. It also restores the normal and view that an evaluation may have
 * changed.
 */
#include "host/render/BakeShadeContext.h"

#include <algorithm>

namespace zelkan::host {

BakeShadeContext::BakeShadeContext(int width, int height, bool filtering, TimeValue time)
    : width_(width), height_(height), time_(time) {
  filterMaps = filtering;
}

void BakeShadeContext::moveToSample(int i, int j, const SubSample& sample, int shiftU, int shiftV) {
  pixel_ = {i, j};
  sample_ = sample;
  // In double, so that a sample keeps its place in a bake millions of pixels wide; each
  // quotient rounded to float, so that the centre is (i + 0.5f) / W as in float.
  const float u = float((double(i) + sample.x) / double(width_)) + float(shiftU);
  const float v = 1.0f - float((double(j) + sample.y) / double(height_)) + float(shiftV);
  point_ = {u, v, 0.0f};
  normal_ = {0.0f, 0.0f, 1.0f};
  view_ = {0.0f, 0.0f, -1.0f};
  mtlNum = 0;
  // Cached results belong to the previous point.
  ResetCache();
}

void BakeShadeContext::DP(Point3& dPdx, Point3& dPdy) {
  dPdx = filterMaps ? Point3(sample_.width / float(width_), 0.0f, 0.0f) : Point3();
  // Negative because one row down lowers v.
  dPdy = filterMaps ? Point3(0.0f, -sample_.height / float(height_), 0.0f) : Point3();
}

Point3 BakeShadeContext::UVW(int channel) { return mapsUvwChannel(channel) ? point_ : Point3(); }

Point3 BakeShadeContext::DUVW(int channel) {
  if (!filterMaps || !mapsUvwChannel(channel)) return {};
  return {sample_.width / float(width_), sample_.height / float(height_), 0.0f};
}

void BakeShadeContext::DPdUVW(Point3 dP[3], int channel) {
  const bool mapped = mapsUvwChannel(channel);
  for (int axis = 0; axis < 3; ++axis) {
    dP[axis] = Point3();
    if (mapped) dP[axis][axis] = 1.0f;
  }
}

int BakeShadeContext::BumpBasisVectors(Point3 dP[2], int axis, int channel) {
  if (!mapsUvwChannel(channel)) return 0;
  const int first = std::clamp(axis, 0, 2);
  dP[0] = dP[1] = Point3();
  // The second direction is the next axis, wrapping round: axis 2 gives w and then u.
  dP[0][first] = 1.0f;
  dP[1][(first + 1) % 3] = 1.0f;
  return 1;
}

void BakeShadeContext::ScreenUV(Point2& uv, Point2& duv) {
  uv = {point_.x, point_.y};
  duv = {sample_.width / float(width_), sample_.height / float(height_)};
}

Color BakeShadeContext::DiffuseIllum() {
  // The cosine between the normal and +z for unit normals: (0.6, 0, 0.8) gives 0.8, and a normal
  // facing away gives 0.
  return Color(1.0f, 1.0f, 1.0f) * std::max(0.0f, normal_.z);
}

}  // namespace zelkan::host
