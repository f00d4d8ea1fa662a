#pragma once

#include <vector>

#include "sdk/ShadeContext.h"

// Every virtual operation of ShadeContext, one name each (the cache operations per kind).
enum class ShadeOp {
  P,
  DP,
  PObj,
  DPObj,
  Normal,
  SetNormal,
  OrigNormal,
  GNormal,
  V,
  SetView,
  OrigView,
  ReflectVector,
  RefractVector,
  CamPos,
  ProjType,
  UVW,
  DUVW,
  DPdUVW,
  BumpBasisVectors,
  ScreenUV,
  ScreenCoord,
  CurTime,
  Node,
  GetEvalObject,
  FaceNumber,
  NodeID,
  PointTo,
  PointFrom,
  VectorTo,
  VectorFrom,
  VectorFromNoScale,
  DiffuseIllum,
  InMtlEditor,
  GetBGColor,
  GetCacheColor,
  GetCacheFloat,
  GetCacheVector,
  PutCacheColor,
  PutCacheFloat,
  PutCacheVector,
  SetGBufferID,
};

inline constexpr int kShadeOpCount = static_cast<int>(ShadeOp::SetGBufferID) + 1;

// One call received, with the arguments it carried (unused ones stay at their defaults).
struct ShadeCall {
  ShadeOp op = ShadeOp::P;
  int channel = 0;
  int axis = 0;
  int id = 0;
  RefFrame frame = REF_CAMERA;
  Point3 vector;
  float number = 0.0f;
  AColor color;
  const Texmap* map = nullptr;
  bool flag = false;
};

// A shading context that writes down every virtual call made on it and answers each with a
// value of its own, distinct from every other answer. Answers that depend on arguments are
// given by the static functions below, so a test can tell whether a wrapper passed its
// arguments on unchanged. Its public fields start at distinct values other than the defaults.
class RecordingShadeContext : public ShadeContext {
 public:
  RecordingShadeContext();

  std::vector<ShadeCall> calls;

  // Fixed answers.
  static constexpr Point3 kP{1.0f, 2.0f, 3.0f};
  static constexpr Point3 kDPdx{4.0f, 5.0f, 6.0f}, kDPdy{7.0f, 8.0f, 9.0f};
  static constexpr Point3 kPObj{10.0f, 11.0f, 12.0f};
  static constexpr Point3 kDPObjdx{13.0f, 14.0f, 15.0f}, kDPObjdy{16.0f, 17.0f, 18.0f};
  static constexpr Point3 kNormal{0.0f, 0.6f, 0.8f};
  static constexpr Point3 kOrigNormal{0.0f, 0.8f, 0.6f};
  static constexpr Point3 kGNormal{0.6f, 0.0f, 0.8f};
  static constexpr Point3 kV{0.0f, 0.0f, -1.0f};
  static constexpr Point3 kOrigView{0.0f, -0.6f, -0.8f};
  static constexpr Point3 kReflectVector{19.0f, 20.0f, 21.0f};
  static constexpr Point3 kCamPos{22.0f, 23.0f, 24.0f};
  static constexpr int kProjType = PROJ_PARALLEL;
  static constexpr Point2 kScreenUV{0.25f, 0.75f}, kScreenDUV{0.001f, 0.002f};
  static constexpr IPoint2 kScreenCoord{321, 123};
  static constexpr TimeValue kCurTime = 4321;
  static constexpr int kFaceNumber = 77;
  static constexpr int kNodeID = 55;
  static constexpr Color kDiffuseIllum{0.1f, 0.2f, 0.3f};
  static constexpr bool kInMtlEditor = true;
  static constexpr Color kBackground{0.4f, 0.5f, 0.6f}, kBackgroundTransparency{0.7f, 0.8f, 0.9f};
  static constexpr int kBumpBasisAnswer = 3;
  static constexpr AColor kCachedColor{0.11f, 0.22f, 0.33f, 0.44f};
  static constexpr float kCachedFloat = 0.55f;
  static constexpr Point3 kCachedVector{0.66f, 0.77f, 0.88f};
  INode* const node;         // an address standing for a node, never dereferenced
  Object* const evalObject;  // likewise for the evaluated object

  // Answers that depend on the arguments.
  static Point3 RefractAnswer(float ior);
  static Point3 UVWAnswer(int channel);
  static Point3 DUVWAnswer(int channel);
  static Point3 DPdUVWAnswer(int channel, int k);
  static Point3 BumpBasisAnswer(int axis, int channel, int k);
  static Point3 TransformAnswer(ShadeOp op, const Point3& v, RefFrame frame);

  Point3 P() override;
  void DP(Point3& dPdx, Point3& dPdy) override;
  Point3 PObj() override;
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
  Point3 UVW(int channel) override;
  Point3 DUVW(int channel) override;
  void DPdUVW(Point3 dP[3], int channel) override;
  int BumpBasisVectors(Point3 dP[2], int axis, int channel) override;
  void ScreenUV(Point2& uv, Point2& duv) override;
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
  ShadeCall& record(ShadeOp op);
  char nodeTag_ = 0, objectTag_ = 0, lightTag_ = 0, renderTag_ = 0;
};
