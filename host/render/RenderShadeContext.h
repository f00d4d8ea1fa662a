#pragma once

#include "host/render/PixelSamples.h"
#include "host/render/RenderView.h"
#include "host/scene/PixelFootprint.h"
#include "host/scene/SurfaceHit.h"
#include "sdk/ShadeContext.h"

namespace zelkan::host {

// The shading context of the camera renderer: the point where a sample's ray meets the sample
// object, with the footprint of the sample's share of the pixel from the neighbouring rays. Channel
// 1 is the object's surface mapping; channel 2 is the position in the object's box, (p + 1) / 2 of
// the object-space point. Other channels read as zero. One context per thread.
class RenderShadeContext : public ShadeContext {
 public:
  explicit RenderShadeContext(const RenderView& view);

  // Traces sample of pixel (x, y), row 0 at the top. True when the ray meets the object; the
  // context then describes that point, with an empty result cache.
  bool moveToSample(int x, int y, const SubSample& sample);
  // The same for the centre of the pixel, with the footprint of the whole pixel.
  bool moveToPixel(int x, int y) { return moveToSample(x, y, SubSample()); }

  // The geometric normal in camera space as the surface gives it, and the unit tangents along u
  // and v of channel 1: the frame of a tangent-space normal map.
  Point3 tangentU() const { return tangentU_; }
  Point3 tangentV() const { return tangentV_; }

  Point3 P() override { return p_; }
  void DP(Point3& dPdx, Point3& dPdy) override;
  Point3 PObj() override { return hit_.point; }
  void DPObj(Point3& dPdx, Point3& dPdy) override;
  Point3 Normal() override { return normal_; }
  void SetNormal(const Point3& n) override { normal_ = n; }
  Point3 OrigNormal() override { return originalNormal_; }
  Point3 GNormal() override { return originalNormal_; }
  Point3 V() override { return view_; }
  void SetView(const Point3& v) override { view_ = v; }
  Point3 OrigView() override { return originalView_; }
  Point3 UVW(int channel) override;
  Point3 DUVW(int channel) override;
  void DPdUVW(Point3 dP[3], int channel) override;
  int BumpBasisVectors(Point3 dP[2], int axis, int channel) override;
  void ScreenUV(Point2& uv, Point2& duv) override;
  IPoint2 ScreenCoord() override { return pixel_; }
  TimeValue CurTime() override { return scene_.time; }
  INode* Node() override { return scene_.node; }
  Object* GetEvalObject() override { return scene_.evalObject; }
  int NodeID() override { return scene_.nodeId; }
  int FaceNumber() override { return hit_.face; }
  Point3 PointTo(const Point3& p, RefFrame frame) override;
  Point3 PointFrom(const Point3& p, RefFrame frame) override;
  Point3 VectorTo(const Point3& v, RefFrame frame) override;
  Point3 VectorFrom(const Point3& v, RefFrame frame) override;
  Point3 VectorFromNoScale(const Point3& v, RefFrame frame) override;
  Color DiffuseIllum() override;
  bool InMtlEditor() override { return false; }

 private:
  const RenderView& scene_;
  IPoint2 pixel_;
  SubSample sample_;
  SurfaceHit hit_;
  PixelFootprint footprint_;
  Point3 p_, dPdx_, dPdy_;
  Point3 normal_, originalNormal_, view_, originalView_;
  Point3 tangentU_, tangentV_;
  Point3 towardsLight_;
};

}  // namespace zelkan::host
