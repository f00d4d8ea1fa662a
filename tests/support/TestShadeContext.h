#pragma once

#include <array>

#include "sdk/Matrix3.h"
#include "sdk/ShadeContext.h"

// A shading context whose every answer is set by the test. Camera space is the context's own
// frame; world and object frames come from two transforms (camera to world, object to world).
// Each of its own setters stands for a move to another shading point and so forgets cached map
// results; the interface's SetNormal and SetView change the answer only, as during a bump.
//
// Defaults: P (0, 0, -1) seen straight on (V (0, 0, -1), normal (0, 0, 1)), object point and
// all derivatives zero, every channel's UVW zero with no bump basis, screen position
// (0.5, 0.5), pixel (0, 0), time 0, no node or object, face 0, node id -1, no diffuse light,
// not in the material editor, identity transforms.
class TestShadeContext : public ShadeContext {
 public:
  static constexpr int kMaxChannel = 99;

  TestShadeContext();

  void SetP(const Point3& p);
  void SetDP(const Point3& dPdx, const Point3& dPdy);
  void SetPObj(const Point3& p);
  void SetDPObj(const Point3& dPdx, const Point3& dPdy);
  // Both the normal and the unbumped normal.
  void SetNormals(const Point3& n);
  void SetViewVector(const Point3& v);
  void SetNormal(const Point3& n) override { normal_ = n; }
  void SetView(const Point3& v) override { view_ = v; }
  // Channels 0..kMaxChannel; others are ignored and read as zero.
  void SetUVW(int channel, const Point3& uvw);
  void SetDUVW(int channel, const Point3& duvw);
  void SetDPdUVW(int channel, const Point3& dPdU, const Point3& dPdV, const Point3& dPdW);
  // Once set, BumpBasisVectors answers this pair for the channel, whatever the axis.
  void SetBumpBasis(int channel, const Point3& dPdU, const Point3& dPdV);
  void SetScreenUV(const Point2& uv, const Point2& duv);
  void SetScreenCoord(const IPoint2& pixel);
  void SetTime(TimeValue t);
  void SetNode(INode* node);
  void SetEvalObject(Object* object);
  void SetFaceNumber(int face);
  void SetNodeID(int id);
  void SetCameraToWorld(const Matrix3& cameraToWorld);
  void SetObjectToWorld(const Matrix3& objectToWorld);
  void SetDiffuseIllum(const Color& light);
  void SetInMtlEditor(bool inMtlEditor);

  Point3 P() override { return p_; }
  void DP(Point3& dPdx, Point3& dPdy) override;
  Point3 PObj() override { return pObj_; }
  void DPObj(Point3& dPdx, Point3& dPdy) override;
  Point3 Normal() override { return normal_; }
  Point3 OrigNormal() override { return origNormal_; }
  Point3 V() override { return view_; }
  Point3 UVW(int channel) override;
  Point3 DUVW(int channel) override;
  void DPdUVW(Point3 dP[3], int channel) override;
  int BumpBasisVectors(Point3 dP[2], int axis, int channel) override;
  void ScreenUV(Point2& uv, Point2& duv) override;
  IPoint2 ScreenCoord() override { return pixel_; }
  TimeValue CurTime() override { return time_; }
  INode* Node() override { return node_; }
  Object* GetEvalObject() override { return evalObject_; }
  int FaceNumber() override { return face_; }
  int NodeID() override { return nodeId_; }
  Point3 PointTo(const Point3& p, RefFrame frame) override;
  Point3 PointFrom(const Point3& p, RefFrame frame) override;
  Point3 VectorTo(const Point3& v, RefFrame frame) override;
  Point3 VectorFrom(const Point3& v, RefFrame frame) override;
  Point3 VectorFromNoScale(const Point3& v, RefFrame frame) override;
  Color DiffuseIllum() override { return diffuse_; }
  bool InMtlEditor() override { return inMtlEditor_; }

 private:
  struct Channel {
    Point3 uvw, duvw;
    Point3 dPdUVW[3];
    Point3 bump[2];
    bool hasBump = false;
  };
  Channel* channel(int ch);
  // Camera space to frame, frame to camera space, and the latter with its scale removed.
  const Matrix3& toFrame(RefFrame frame) const;
  const Matrix3& fromFrame(RefFrame frame) const;
  const Matrix3& fromFrameNoScale(RefFrame frame) const;
  void updateTransforms();

  Point3 p_{0.0f, 0.0f, -1.0f}, dPdx_, dPdy_;
  Point3 pObj_, dPObjdx_, dPObjdy_;
  Point3 normal_{0.0f, 0.0f, 1.0f}, origNormal_{0.0f, 0.0f, 1.0f}, view_{0.0f, 0.0f, -1.0f};
  std::array<Channel, kMaxChannel + 1> channels_{};
  Point2 screenUV_{0.5f, 0.5f}, screenDUV_;
  IPoint2 pixel_;
  TimeValue time_ = 0;
  INode* node_ = nullptr;
  Object* evalObject_ = nullptr;
  int face_ = 0;
  int nodeId_ = -1;
  Color diffuse_;
  bool inMtlEditor_ = false;
  Matrix3 cameraToWorld_, objectToWorld_;
  Matrix3 identity_;
  Matrix3 cameraToObject_, worldToCamera_, objectToCamera_;
  Matrix3 worldToCameraNoScale_, objectToCameraNoScale_;
};
