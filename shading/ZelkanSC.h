#pragma once

#include "sdk/ShadeContext.h"

// A shading context that stands in for the host's during one sub-map evaluation: it answers
// the position, object-position, screen-position and UVW questions with substitute values
// and passes every other question to the context it wraps. It lives on the evaluating
// thread's stack and must not outlive the wrapped context.
class ZelkanSC : public ShadeContext {
 public:
  // Which question substPoint answers (the mapping types of the coordinate mapping).
  enum SubstType : int {
    kSubstNone = -1,
    kSubstChannel2D = 0,
    kSubstChannelRealWorld = 1,
    kSubstObject = 2,
    kSubstCamera = 3,
    kSubstScreen = 4,
  };

  // Copies the public state and the shading output of wrapped; nothing is substituted yet.
  explicit ZelkanSC(ShadeContext& wrapped);
  ZelkanSC(const ZelkanSC&) = delete;
  ZelkanSC& operator=(const ZelkanSC&) = delete;

  int substType = kSubstNone;
  Point3 substPoint;
  Point3 secondUVW;
  int substChannel = -1;   // answered with substPoint
  int secondChannel = -1;  // answered with secondUVW
  bool channel99On = false;
  float channel99Value = 0.0f;  // channel 99 answers (value, value, value) while on

  // Substituted questions.
  Point3 P() override;
  Point3 PObj() override;
  void ScreenUV(Point2& uv, Point2& duv) override;
  Point3 UVW(int channel) override;

  // Everything else is the wrapped context's answer.
  void DP(Point3& dPdx, Point3& dPdy) override;
  void DPObj(Point3& dPdx, Point3& dPdy) override;
  Point3 Normal() override;
  void SetNormal(const Point3& n) override;
  Point3 OrigNormal() override;
  Point3 GNormal() override;
  Point3 V() override;
  void SetView(const Point3& v) override;
  Point3 OrigView() override;
  Point3 ReflectVector() override;
  Point3 RefractVector(float ior) override;
  Point3 CamPos() override;
  int ProjType() override;
  Point3 DUVW(int channel) override;
  void DPdUVW(Point3 dP[3], int channel) override;
  int BumpBasisVectors(Point3 dP[2], int axis, int channel) override;
  IPoint2 ScreenCoord() override;
  TimeValue CurTime() override;
  INode* Node() override;
  Object* GetEvalObject() override;
  int FaceNumber() override;
  int NodeID() override;
  Point3 PointTo(const Point3& p, RefFrame frame) override;
  Point3 PointFrom(const Point3& p, RefFrame frame) override;
  Point3 VectorTo(const Point3& v, RefFrame frame) override;
  Point3 VectorFrom(const Point3& v, RefFrame frame) override;
  Point3 VectorFromNoScale(const Point3& v, RefFrame frame) override;
  Color DiffuseIllum() override;
  bool InMtlEditor() override;
  void GetBGColor(Color& background, Color& transparency, bool useFog) override;
  bool GetCache(Texmap* map, AColor& c) override;
  bool GetCache(Texmap* map, float& f) override;
  bool GetCache(Texmap* map, Point3& p) override;
  void PutCache(Texmap* map, const AColor& c) override;
  void PutCache(Texmap* map, float f) override;
  void PutCache(Texmap* map, const Point3& p) override;
  void SetGBufferID(int gbid) override;

 private:
  ShadeContext& wrapped_;
};
