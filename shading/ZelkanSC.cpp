/*
 * Answers a sub-map's questions about position and coordinates from substitutes that the caller
 * sets after construction, and forwards the rest to the wrapped context. For P, PObj and ScreenUV
 * the substType decides whether substPoint is used, while UVW goes mainly by channel number. The
 * public fields are a snapshot taken in the constructor, so assigning one later on either context
 * does not change the other. Setters and cache writes do reach the wrapped context.
 */
#include "shading/ZelkanSC.h"

namespace {
// UVW tests this channel before the substitutes, but only while channel99On is set; otherwise 99
// is handled like other channels.
constexpr int kTileNumberChannel = 99;
}

// These are plain data members, read without a virtual call, so forwarding cannot serve them and
// they have to be copied.
ZelkanSC::ZelkanSC(ShadeContext& wrapped) : wrapped_(wrapped) {
  mode = wrapped.mode;
  doMaps = wrapped.doMaps;
  filterMaps = wrapped.filterMaps;
  shadow = wrapped.shadow;
  backFace = wrapped.backFace;
  mtlNum = wrapped.mtlNum;
  ambientLight = wrapped.ambientLight;
  nLights = wrapped.nLights;
  rayLevel = wrapped.rayLevel;
  xshadeID = wrapped.xshadeID;
  atmosSkipLight = wrapped.atmosSkipLight;
  globContext = wrapped.globContext;
  out = wrapped.out;
}

Point3 ZelkanSC::P() { return substType == kSubstCamera ? substPoint : wrapped_.P(); }

Point3 ZelkanSC::PObj() { return substType == kSubstObject ? substPoint : wrapped_.PObj(); }

void ZelkanSC::ScreenUV(Point2& uv, Point2& duv) {
  // The host fills both values first because duv has no substitute; only uv is then overwritten.
  wrapped_.ScreenUV(uv, duv);
  if (substType == kSubstScreen) uv = Point2(substPoint.x, substPoint.y);
}

// First match wins: the tile number on channel 99, the substitute point on its channel (any
// positive channel, or any channel at all when the point replaces map-channel coordinates),
// the second substitute, and otherwise the host's coordinates.
Point3 ZelkanSC::UVW(int channel) {
  if (channel99On && channel == kTileNumberChannel) {
    return {channel99Value, channel99Value, channel99Value};
  }
  const bool channelType = substType == kSubstChannel2D || substType == kSubstChannelRealWorld;
  // The default substChannel of -1 catches nothing under kSubstObject, since that is not a channel
  // type and -1 is not positive. A substChannel of 1 answers channel 1 with substPoint under any
  // substType, even kSubstNone.
  if (channel == substChannel && (channelType || substChannel > 0)) return substPoint;
  // Values of 0 or below switch the second substitute off. If both substitutes name the same
  // positive channel, the test above has already returned substPoint.
  if (secondChannel > 0 && channel == secondChannel) return secondUVW;
  return wrapped_.UVW(channel);
}

// Derivatives are forwarded even while the position is substituted, so they describe the host's
// point and not substPoint.
void ZelkanSC::DP(Point3& dPdx, Point3& dPdy) { wrapped_.DP(dPdx, dPdy); }
void ZelkanSC::DPObj(Point3& dPdx, Point3& dPdy) { wrapped_.DPObj(dPdx, dPdy); }
Point3 ZelkanSC::Normal() { return wrapped_.Normal(); }
// The new normal lands in the wrapped context and outlives this object, so a caller that needs the
// old one must save and restore it.
void ZelkanSC::SetNormal(const Point3& n) { wrapped_.SetNormal(n); }
Point3 ZelkanSC::OrigNormal() { return wrapped_.OrigNormal(); }
Point3 ZelkanSC::GNormal() { return wrapped_.GNormal(); }
Point3 ZelkanSC::V() { return wrapped_.V(); }
void ZelkanSC::SetView(const Point3& v) { wrapped_.SetView(v); }
Point3 ZelkanSC::OrigView() { return wrapped_.OrigView(); }
Point3 ZelkanSC::ReflectVector() { return wrapped_.ReflectVector(); }
Point3 ZelkanSC::RefractVector(float ior) { return wrapped_.RefractVector(ior); }
Point3 ZelkanSC::CamPos() { return wrapped_.CamPos(); }
int ZelkanSC::ProjType() { return wrapped_.ProjType(); }
Point3 ZelkanSC::DUVW(int channel) { return wrapped_.DUVW(channel); }
void ZelkanSC::DPdUVW(Point3 dP[3], int channel) { wrapped_.DPdUVW(dP, channel); }
int ZelkanSC::BumpBasisVectors(Point3 dP[2], int axis, int channel) {
  return wrapped_.BumpBasisVectors(dP, axis, channel);
}
IPoint2 ZelkanSC::ScreenCoord() { return wrapped_.ScreenCoord(); }
TimeValue ZelkanSC::CurTime() { return wrapped_.CurTime(); }
INode* ZelkanSC::Node() { return wrapped_.Node(); }
Object* ZelkanSC::GetEvalObject() { return wrapped_.GetEvalObject(); }
int ZelkanSC::FaceNumber() { return wrapped_.FaceNumber(); }
int ZelkanSC::NodeID() { return wrapped_.NodeID(); }
Point3 ZelkanSC::PointTo(const Point3& p, RefFrame frame) { return wrapped_.PointTo(p, frame); }
Point3 ZelkanSC::PointFrom(const Point3& p, RefFrame frame) { return wrapped_.PointFrom(p, frame); }
Point3 ZelkanSC::VectorTo(const Point3& v, RefFrame frame) { return wrapped_.VectorTo(v, frame); }
Point3 ZelkanSC::VectorFrom(const Point3& v, RefFrame frame) {
  return wrapped_.VectorFrom(v, frame);
}
Point3 ZelkanSC::VectorFromNoScale(const Point3& v, RefFrame frame) {
  return wrapped_.VectorFromNoScale(v, frame);
}
Color ZelkanSC::DiffuseIllum() { return wrapped_.DiffuseIllum(); }
bool ZelkanSC::InMtlEditor() { return wrapped_.InMtlEditor(); }
void ZelkanSC::GetBGColor(Color& background, Color& transparency, bool useFog) {
  wrapped_.GetBGColor(background, transparency, useFog);
}
bool ZelkanSC::GetCache(Texmap* map, AColor& c) { return wrapped_.GetCache(map, c); }
bool ZelkanSC::GetCache(Texmap* map, float& f) { return wrapped_.GetCache(map, f); }
bool ZelkanSC::GetCache(Texmap* map, Point3& p) { return wrapped_.GetCache(map, p); }
void ZelkanSC::PutCache(Texmap* map, const AColor& c) { wrapped_.PutCache(map, c); }
void ZelkanSC::PutCache(Texmap* map, float f) { wrapped_.PutCache(map, f); }
void ZelkanSC::PutCache(Texmap* map, const Point3& p) { wrapped_.PutCache(map, p); }
void ZelkanSC::SetGBufferID(int gbid) { wrapped_.SetGBufferID(gbid); }
