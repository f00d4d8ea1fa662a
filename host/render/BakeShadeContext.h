#pragma once

#include "host/render/PixelSamples.h"
#include "sdk/ShadeContext.h"

class INode;

namespace zelkan::host {

// The shading context of a texture bake over UVW channel 1 of a flat plane. Pixel column i,
// row j (row 0 at the top) of a W x H image is the point (u, v, 0) with u = (i + 0.5) / W and
// v = 1 - (j + 0.5) / H: that is its UVW on channels 1 and 2 and its camera, object and world
// point (all three spaces are one); a sample of the pixel lies at its own place in it. The
// normal is +z, the view looks down -z, the material is 0. With filtering on, the derivatives
// are those of one pixel, or of a sample's share of it; with it off they are zero.
class BakeShadeContext : public ShadeContext {
 public:
  BakeShadeContext(int width, int height, bool filtering, TimeValue time);

  // Moves to pixel (i, j), shifted by whole tiles (shiftU, shiftV) in UV, with an empty
  // result cache. The shift evaluates the wrapped copies a seamless bake blends in.
  void moveToPixel(int i, int j, int shiftU = 0, int shiftV = 0) {
    moveToSample(i, j, SubSample(), shiftU, shiftV);
  }
  // The same for sample of the pixel: u = (i + sample.x) / W, v = 1 - (j + sample.y) / H.
  void moveToSample(int i, int j, const SubSample& sample, int shiftU = 0, int shiftV = 0);

  Point3 P() override { return point_; }
  void DP(Point3& dPdx, Point3& dPdy) override;
  Point3 PObj() override { return point_; }
  void DPObj(Point3& dPdx, Point3& dPdy) override { DP(dPdx, dPdy); }
  Point3 Normal() override { return normal_; }
  void SetNormal(const Point3& n) override { normal_ = n; }
  Point3 OrigNormal() override { return {0.0f, 0.0f, 1.0f}; }
  Point3 GNormal() override { return {0.0f, 0.0f, 1.0f}; }
  Point3 V() override { return view_; }
  void SetView(const Point3& v) override { view_ = v; }
  Point3 OrigView() override { return {0.0f, 0.0f, -1.0f}; }
  Point3 UVW(int channel) override;
  Point3 DUVW(int channel) override;
  void DPdUVW(Point3 dP[3], int channel) override;
  int BumpBasisVectors(Point3 dP[2], int axis, int channel) override;
  void ScreenUV(Point2& uv, Point2& duv) override;
  IPoint2 ScreenCoord() override { return pixel_; }
  TimeValue CurTime() override { return time_; }
  INode* Node() override { return nullptr; }
  int FaceNumber() override { return 0; }
  Point3 PointTo(const Point3& p, RefFrame) override { return p; }
  Point3 PointFrom(const Point3& p, RefFrame) override { return p; }
  Point3 VectorTo(const Point3& v, RefFrame) override { return v; }
  Point3 VectorFrom(const Point3& v, RefFrame) override { return v; }
  Point3 VectorFromNoScale(const Point3& v, RefFrame) override { return v; }
  // A white light straight above the plane.
  Color DiffuseIllum() override;
  bool InMtlEditor() override { return false; }

 private:
  static bool mapsUvwChannel(int channel) { return channel == 1 || channel == 2; }

  int width_, height_;
  TimeValue time_;
  IPoint2 pixel_;
  SubSample sample_;
  Point3 point_;
  Point3 normal_{0.0f, 0.0f, 1.0f}, view_{0.0f, 0.0f, -1.0f};
};

}  // namespace zelkan::host
