/*
 * Answers each shading query with a preset or argument-derived value and logs the call, so a test
 * can compare what reached this object with what came back from it. Each override first appends an
 * entry through record, adds the arguments the log keeps, then returns or writes out its answer.
 * The static answer functions log nothing, which lets a test compute an expected value without
 * disturbing the call list. Setters and cache writes are logged only: they don't change any later
 * answer.
 */
#include "tests/support/RecordingShadeContext.h"

// The two pointers are addresses of this object's own tag bytes, which makes them non-null and
// different from each other. They stay meaningful only as long as this object lives, and must be
// compared, not followed.
RecordingShadeContext::RecordingShadeContext()
    : node(reinterpret_cast<INode*>(&nodeTag_)),
      evalObject(reinterpret_cast<Object*>(&objectTag_)) {
  mode = SCMODE_SHADOW;
  doMaps = false;
  filterMaps = false;
  shadow = true;
  backFace = true;
  mtlNum = 6;
  ambientLight = Color(0.125f, 0.25f, 0.375f);
  nLights = 3;
  rayLevel = 2;
  xshadeID = 9;
  // The light and render context use the same tag scheme as the node and object, so a pointer
  // copied to the wrong field shows up in a comparison.
  atmosSkipLight = reinterpret_cast<LightDesc*>(&lightTag_);
  globContext = reinterpret_cast<RenderGlobalContext*>(&renderTag_);
  out.flags = 0x5a;
  out.c = Color(0.5f, 0.25f, 0.125f);
  out.t = Color(0.75f, 0.5f, 0.25f);
  out.ior = 1.5f;
  out.gbufId = 12;
  // Matches the two element colours filled in below; keep the count and the entries in step.
  out.nElements = 2;
  out.elementVals[0] = Color(1.0f, 0.0f, 0.5f);
  out.elementVals[1] = Color(0.0f, 1.0f, 0.25f);
}

// The components differ for any nonzero ior: 1.5 gives (1.5, 3, 4.5).
Point3 RecordingShadeContext::RefractAnswer(float ior) { return {ior, 2.0f * ior, 3.0f * ior}; }

// The fractions keep the components apart, so swapped ones show: channel 4 gives (4, 4.5, 4.25).
Point3 RecordingShadeContext::UVWAnswer(int ch) {
  return {float(ch), float(ch) + 0.5f, float(ch) + 0.25f};
}

Point3 RecordingShadeContext::DUVWAnswer(int ch) {
  return {float(ch) * 0.01f, float(ch) * 0.02f, float(ch) * 0.03f};
}

// Channel and index share the first component, 100 per index step: channel 2 with k = 1 gives 2 +
// 200 = 202. Channels 0 to 99 therefore can't collide across indices.
Point3 RecordingShadeContext::DPdUVWAnswer(int ch, int k) {
  return {float(ch) + 100.0f * float(k + 1), 1.0f, 2.0f};
}

// Each argument has a component to itself, so axis 1, channel 2, k = 0 gives (1, 2, 1000) and
// exchanged arguments are visible.
Point3 RecordingShadeContext::BumpBasisAnswer(int axis, int ch, int k) {
  return {float(axis), float(ch), float(k + 1) * 1000.0f};
}

// The offset uses the position of op in ShadeOp, so reordering that enum changes the answers.
// PointTo is at position 26: with a frame whose value is 1, every component of v grows by 26010.
Point3 RecordingShadeContext::TransformAnswer(ShadeOp op, const Point3& v, RefFrame frame) {
  // Each transform adds its own offset, scaled by the frame, so operation and frame both show.
  const float offset = 1000.0f * float(static_cast<int>(op)) + 10.0f * float(frame);
  return v + Point3(offset, offset, offset);
}

// Appends an entry with default arguments and returns it for the caller to fill in. The reference
// points into the vector, so finish with it before the next record call, which may reallocate the
// storage.
ShadeCall& RecordingShadeContext::record(ShadeOp op) {
  ShadeCall& call = calls.emplace_back();
  call.op = op;
  return call;
}

Point3 RecordingShadeContext::P() {
  record(ShadeOp::P);
  return kP;
}

void RecordingShadeContext::DP(Point3& dPdx, Point3& dPdy) {
  record(ShadeOp::DP);
  dPdx = kDPdx;
  dPdy = kDPdy;
}

Point3 RecordingShadeContext::PObj() {
  record(ShadeOp::PObj);
  return kPObj;
}

void RecordingShadeContext::DPObj(Point3& dPdx, Point3& dPdy) {
  record(ShadeOp::DPObj);
  dPdx = kDPObjdx;
  dPdy = kDPObjdy;
}

Point3 RecordingShadeContext::Normal() {
  record(ShadeOp::Normal);
  return kNormal;
}

// Normal keeps answering kNormal afterwards; the new value is found only in the log.
void RecordingShadeContext::SetNormal(const Point3& n) { record(ShadeOp::SetNormal).vector = n; }

Point3 RecordingShadeContext::OrigNormal() {
  record(ShadeOp::OrigNormal);
  return kOrigNormal;
}

Point3 RecordingShadeContext::GNormal() {
  record(ShadeOp::GNormal);
  return kGNormal;
}

Point3 RecordingShadeContext::V() {
  record(ShadeOp::V);
  return kV;
}

void RecordingShadeContext::SetView(const Point3& v) { record(ShadeOp::SetView).vector = v; }

Point3 RecordingShadeContext::OrigView() {
  record(ShadeOp::OrigView);
  return kOrigView;
}

Point3 RecordingShadeContext::ReflectVector() {
  record(ShadeOp::ReflectVector);
  return kReflectVector;
}

Point3 RecordingShadeContext::RefractVector(float ior) {
  record(ShadeOp::RefractVector).number = ior;
  return RefractAnswer(ior);
}

Point3 RecordingShadeContext::CamPos() {
  record(ShadeOp::CamPos);
  return kCamPos;
}

int RecordingShadeContext::ProjType() {
  record(ShadeOp::ProjType);
  return kProjType;
}

Point3 RecordingShadeContext::UVW(int ch) {
  record(ShadeOp::UVW).channel = ch;
  return UVWAnswer(ch);
}

Point3 RecordingShadeContext::DUVW(int ch) {
  record(ShadeOp::DUVW).channel = ch;
  return DUVWAnswer(ch);
}

// Writes all three elements of dP, so the caller must supply room for three.
void RecordingShadeContext::DPdUVW(Point3 dP[3], int ch) {
  record(ShadeOp::DPdUVW).channel = ch;
  for (int k = 0; k < 3; ++k) dP[k] = DPdUVWAnswer(ch, k);
}

int RecordingShadeContext::BumpBasisVectors(Point3 dP[2], int axis, int ch) {
  ShadeCall& call = record(ShadeOp::BumpBasisVectors);
  call.axis = axis;
  call.channel = ch;
  dP[0] = BumpBasisAnswer(axis, ch, 0);
  dP[1] = BumpBasisAnswer(axis, ch, 1);
  // The result is a distinctive 3 rather than a plain 1, so a wrapper that returns its own success
  // value instead of passing this one on is noticed. It isn't the number of vectors written, which
  // is two.
  return kBumpBasisAnswer;
}

void RecordingShadeContext::ScreenUV(Point2& uv, Point2& duv) {
  record(ShadeOp::ScreenUV);
  uv = kScreenUV;
  duv = kScreenDUV;
}

IPoint2 RecordingShadeContext::ScreenCoord() {
  record(ShadeOp::ScreenCoord);
  return kScreenCoord;
}

TimeValue RecordingShadeContext::CurTime() {
  record(ShadeOp::CurTime);
  return kCurTime;
}

// Asking through this method is logged, while reading the public field node is not, so tests can
// use the field for the expected value.
INode* RecordingShadeContext::Node() {
  record(ShadeOp::Node);
  return node;
}

Object* RecordingShadeContext::GetEvalObject() {
  record(ShadeOp::GetEvalObject);
  return evalObject;
}

int RecordingShadeContext::FaceNumber() {
  record(ShadeOp::FaceNumber);
  return kFaceNumber;
}

int RecordingShadeContext::NodeID() {
  record(ShadeOp::NodeID);
  return kNodeID;
}

namespace {

// Shared by the five frame transforms, whose log entries carry the same two arguments. It fills in
// the entry inside the call list, not a copy.
ShadeCall& withTransformArgs(ShadeCall& call, const Point3& v, RefFrame frame) {
  call.vector = v;
  call.frame = frame;
  return call;
}

}  // namespace

Point3 RecordingShadeContext::PointTo(const Point3& p, RefFrame frame) {
  withTransformArgs(record(ShadeOp::PointTo), p, frame);
  return TransformAnswer(ShadeOp::PointTo, p, frame);
}

Point3 RecordingShadeContext::PointFrom(const Point3& p, RefFrame frame) {
  withTransformArgs(record(ShadeOp::PointFrom), p, frame);
  return TransformAnswer(ShadeOp::PointFrom, p, frame);
}

Point3 RecordingShadeContext::VectorTo(const Point3& v, RefFrame frame) {
  withTransformArgs(record(ShadeOp::VectorTo), v, frame);
  return TransformAnswer(ShadeOp::VectorTo, v, frame);
}

Point3 RecordingShadeContext::VectorFrom(const Point3& v, RefFrame frame) {
  withTransformArgs(record(ShadeOp::VectorFrom), v, frame);
  return TransformAnswer(ShadeOp::VectorFrom, v, frame);
}

Point3 RecordingShadeContext::VectorFromNoScale(const Point3& v, RefFrame frame) {
  withTransformArgs(record(ShadeOp::VectorFromNoScale), v, frame);
  return TransformAnswer(ShadeOp::VectorFromNoScale, v, frame);
}

Color RecordingShadeContext::DiffuseIllum() {
  record(ShadeOp::DiffuseIllum);
  return kDiffuseIllum;
}

bool RecordingShadeContext::InMtlEditor() {
  record(ShadeOp::InMtlEditor);
  return kInMtlEditor;
}

// useFog is logged but has no influence on the two colours.
void RecordingShadeContext::GetBGColor(Color& background, Color& transparency, bool useFog) {
  record(ShadeOp::GetBGColor).flag = useFog;
  background = kBackground;
  transparency = kBackgroundTransparency;
}

// Reports a hit for any map, even one never stored. The three overloads are chosen by the output
// type and log separate operations, so a call forwarded to the wrong kind can be told apart.
bool RecordingShadeContext::GetCache(Texmap* map, AColor& c) {
  record(ShadeOp::GetCacheColor).map = map;
  c = kCachedColor;
  return true;
}

bool RecordingShadeContext::GetCache(Texmap* map, float& f) {
  record(ShadeOp::GetCacheFloat).map = map;
  f = kCachedFloat;
  return true;
}

bool RecordingShadeContext::GetCache(Texmap* map, Point3& p) {
  record(ShadeOp::GetCacheVector).map = map;
  p = kCachedVector;
  return true;
}

// Stores nothing for GetCache to find; map and value go to the log alone.
void RecordingShadeContext::PutCache(Texmap* map, const AColor& c) {
  ShadeCall& call = record(ShadeOp::PutCacheColor);
  call.map = map;
  call.color = c;
}

void RecordingShadeContext::PutCache(Texmap* map, float f) {
  ShadeCall& call = record(ShadeOp::PutCacheFloat);
  call.map = map;
  call.number = f;
}

void RecordingShadeContext::PutCache(Texmap* map, const Point3& p) {
  ShadeCall& call = record(ShadeOp::PutCacheVector);
  call.map = map;
  call.vector = p;
}

// The id is logged without touching out.gbufId, which keeps the 12 given by the constructor.
void RecordingShadeContext::SetGBufferID(int gbid) { record(ShadeOp::SetGBufferID).id = gbid; }
