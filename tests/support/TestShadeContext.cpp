/*
 * Keeps a shading point as plain state that a test sets and the shading interface reads back.
 * Setters store their value and then reset the map cache, so results computed for the earlier
 * state aren't reused. Per-channel data passes through one range-checked lookup, used by setters
 * and queries alike. The frame conversions pick from matrices derived from the two settable
 * transforms, so a change to either transform must be followed by updateTransforms before the next
 * conversion.
 */
#include "tests/support/TestShadeContext.h"

// Derives the matrices from the default transforms, so conversions work before any transform is
// set.
TestShadeContext::TestShadeContext() { updateTransforms(); }

void TestShadeContext::SetP(const Point3& p) {
  p_ = p;
  ResetCache();
}

void TestShadeContext::SetDP(const Point3& dPdx, const Point3& dPdy) {
  dPdx_ = dPdx;
  dPdy_ = dPdy;
  ResetCache();
}

void TestShadeContext::SetPObj(const Point3& p) {
  pObj_ = p;
  ResetCache();
}

void TestShadeContext::SetDPObj(const Point3& dPdx, const Point3& dPdy) {
  dPObjdx_ = dPdx;
  dPObjdy_ = dPdy;
  ResetCache();
}

void TestShadeContext::SetNormals(const Point3& n) {
  normal_ = origNormal_ = n;
  ResetCache();
}

void TestShadeContext::SetViewVector(const Point3& v) {
  view_ = v;
  ResetCache();
}

void TestShadeContext::SetUVW(int ch, const Point3& uvw) {
  // For a channel out of range the lookup gives null and the value is dropped, though the cache is
  // still reset.
  if (Channel* c = channel(ch)) c->uvw = uvw;
  ResetCache();
}

void TestShadeContext::SetDUVW(int ch, const Point3& duvw) {
  if (Channel* c = channel(ch)) c->duvw = duvw;
  ResetCache();
}

void TestShadeContext::SetDPdUVW(int ch, const Point3& dPdU, const Point3& dPdV,
                                 const Point3& dPdW) {
  if (Channel* c = channel(ch)) {
    c->dPdUVW[0] = dPdU;
    c->dPdUVW[1] = dPdV;
    c->dPdUVW[2] = dPdW;
  }
  ResetCache();
}

void TestShadeContext::SetBumpBasis(int ch, const Point3& dPdU, const Point3& dPdV) {
  if (Channel* c = channel(ch)) {
    c->bump[0] = dPdU;
    c->bump[1] = dPdV;
    // Marks the pair as given, so that even two zero vectors count as a basis.
    c->hasBump = true;
  }
  ResetCache();
}

void TestShadeContext::SetScreenUV(const Point2& uv, const Point2& duv) {
  screenUV_ = uv;
  screenDUV_ = duv;
  ResetCache();
}

void TestShadeContext::SetScreenCoord(const IPoint2& pixel) {
  pixel_ = pixel;
  ResetCache();
}

void TestShadeContext::SetTime(TimeValue t) {
  time_ = t;
  ResetCache();
}

void TestShadeContext::SetNode(INode* node) {
  node_ = node;
  ResetCache();
}

void TestShadeContext::SetEvalObject(Object* object) {
  evalObject_ = object;
  ResetCache();
}

void TestShadeContext::SetFaceNumber(int face) {
  face_ = face;
  ResetCache();
}

void TestShadeContext::SetNodeID(int id) {
  nodeId_ = id;
  ResetCache();
}

void TestShadeContext::SetCameraToWorld(const Matrix3& cameraToWorld) {
  cameraToWorld_ = cameraToWorld;
  // Must come after the assignment, because it reads the stored transform.
  updateTransforms();
  ResetCache();
}

void TestShadeContext::SetObjectToWorld(const Matrix3& objectToWorld) {
  objectToWorld_ = objectToWorld;
  updateTransforms();
  ResetCache();
}

void TestShadeContext::SetDiffuseIllum(const Color& light) {
  diffuse_ = light;
  ResetCache();
}

void TestShadeContext::SetInMtlEditor(bool inMtlEditor) {
  inMtlEditor_ = inMtlEditor;
  ResetCache();
}

void TestShadeContext::DP(Point3& dPdx, Point3& dPdy) {
  dPdx = dPdx_;
  dPdy = dPdy_;
}

void TestShadeContext::DPObj(Point3& dPdx, Point3& dPdy) {
  dPdx = dPObjdx_;
  dPdy = dPObjdy_;
}

Point3 TestShadeContext::UVW(int ch) {
  const Channel* c = channel(ch);
  return c ? c->uvw : Point3();
}

Point3 TestShadeContext::DUVW(int ch) {
  const Channel* c = channel(ch);
  return c ? c->duvw : Point3();
}

// Fills all three elements in every case, with zeros for a channel out of range.
void TestShadeContext::DPdUVW(Point3 dP[3], int ch) {
  const Channel* c = channel(ch);
  for (int k = 0; k < 3; ++k) dP[k] = c ? c->dPdUVW[k] : Point3();
}

// Returns 0 and leaves dP untouched when the channel is out of range or has no basis, so callers
// must check the result before reading dP.
int TestShadeContext::BumpBasisVectors(Point3 dP[2], int, int ch) {
  const Channel* c = channel(ch);
  if (!c || !c->hasBump) return 0;
  dP[0] = c->bump[0];
  dP[1] = c->bump[1];
  return 1;
}

void TestShadeContext::ScreenUV(Point2& uv, Point2& duv) {
  uv = screenUV_;
  duv = screenDUV_;
}

Point3 TestShadeContext::PointTo(const Point3& p, RefFrame frame) { return p * toFrame(frame); }

Point3 TestShadeContext::PointFrom(const Point3& p, RefFrame frame) { return p * fromFrame(frame); }

// Directions go through VectorTransform rather than the point product, which keeps the matrix's
// translation out of them.
Point3 TestShadeContext::VectorTo(const Point3& v, RefFrame frame) {
  return VectorTransform(toFrame(frame), v);
}

Point3 TestShadeContext::VectorFrom(const Point3& v, RefFrame frame) {
  return VectorTransform(fromFrame(frame), v);
}

Point3 TestShadeContext::VectorFromNoScale(const Point3& v, RefFrame frame) {
  return VectorTransform(fromFrameNoScale(frame), v);
}

// Valid indices are 0 to 99; -1 and 100 both give null, which each caller has to handle.
TestShadeContext::Channel* TestShadeContext::channel(int ch) {
  return ch >= 0 && ch <= kMaxChannel ? &channels_[ch] : nullptr;
}

// Camera space is the starting frame, so REF_CAMERA falls to the default and gets the identity.
const Matrix3& TestShadeContext::toFrame(RefFrame frame) const {
  switch (frame) {
    case REF_WORLD:
      return cameraToWorld_;
    case REF_OBJECT:
      return cameraToObject_;
    default:
      return identity_;
  }
}

const Matrix3& TestShadeContext::fromFrame(RefFrame frame) const {
  switch (frame) {
    case REF_WORLD:
      return worldToCamera_;
    case REF_OBJECT:
      return objectToCamera_;
    default:
      return identity_;
  }
}

const Matrix3& TestShadeContext::fromFrameNoScale(RefFrame frame) const {
  switch (frame) {
    case REF_WORLD:
      return worldToCameraNoScale_;
    case REF_OBJECT:
      return objectToCameraNoScale_;
    default:
      return identity_;
  }
}

namespace {

// The rotation of a transform that scales first and then rotates: its rows made unit length.
Matrix3 withoutScale(const Matrix3& m) {
  Matrix3 result;
  // A row (0, 2, 0) becomes (0, 1, 0). Only the three axis rows are copied, so the translation is
  // left out; the result serves for directions, not points.
  for (int i = 0; i < 3; ++i) result.SetRow(i, Normalize(m.GetRow(i)));
  return result;
}

}  // namespace

// Order matters: worldToCamera_ feeds objectToCamera_, and both feed the versions without scale.
// Products apply the left matrix first. With the camera at world (0, 0, 5) and the object at (0,
// 0, 2), neither rotated, the camera origin goes to (0, 0, 5) and then to (0, 0, 3) in object
// space. Both settable transforms must be invertible.
void TestShadeContext::updateTransforms() {
  worldToCamera_ = Inverse(cameraToWorld_);
  cameraToObject_ = cameraToWorld_ * Inverse(objectToWorld_);
  objectToCamera_ = objectToWorld_ * worldToCamera_;
  worldToCameraNoScale_ = withoutScale(worldToCamera_);
  objectToCameraNoScale_ = withoutScale(objectToCamera_);
}
