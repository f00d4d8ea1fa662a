/*
 * Implements what materials and maps share, and renders a map into a picture for the viewports.
 * GetVPDisplayDIB updates the map for the requested time, then moves a single ViewportShadeContext
 * from pixel to pixel and evaluates the map at each. The context answers the map's queries from a
 * flat unit square, so no scene, camera or light is involved.
 */
#include "sdk/Texmap.h"

#include "sdk/ShadeContext.h"

// Copies only this base's own fields; references and parameters remain the job of the Clone that
// calls it.
void MtlBase::CopyBaseFrom(const MtlBase& from) {
  name_ = from.name_;
  gbufID = from.gbufID;
  mtlFlags_ = from.mtlFlags_;
}

// Goes through the virtual EvalColor, so a map that overrides only the colour gets a matching
// value.
float Texmap::EvalMono(ShadeContext& sc) {
  const AColor c = EvalColor(sc);
  return (c.r + c.g + c.b) * 0.33333334f;
}

std::string Texmap::GetSubTexmapTVName(int i) {
  std::string name = GetSubTexmapSlotName(i);
  Texmap* map = GetSubTexmap(i);
  // A slot "Color" holding a map named "Noise" reads "Color: Noise"; an empty slot or an unnamed
  // map leaves just "Color".
  if (map && !map->GetName().empty()) name += ": " + map->GetName();
  return name;
}

namespace {

// The shading point of one pixel of a viewport picture: a unit square facing the viewer, in
// which camera, object and world space coincide and every mapping channel carries (u, v, 0).
class ViewportShadeContext : public ShadeContext {
 public:
  ViewportShadeContext(TimeValue t, int width, int height)
      : time_(t), du_(1.0f / static_cast<float>(width)), dv_(1.0f / static_cast<float>(height)) {
    // Maps take their unfiltered path here, giving one plain sample per pixel.
    filterMaps = false;
  }

  void MoveTo(int x, int y, float u, float v) {
    pixel_ = IPoint2(x, y);
    uvw_ = Point3(u, v, 0.0f);
    // The context is reused for the whole picture, so results cached for the previous pixel have
    // to go, or maps would repeat its colours.
    ResetCache();
  }

  Point3 P() override { return uvw_; }
  void DP(Point3& dPdx, Point3& dPdy) override {
    dPdx = Point3(du_, 0.0f, 0.0f);
    dPdy = Point3(0.0f, dv_, 0.0f);
  }
  Point3 PObj() override { return uvw_; }
  void DPObj(Point3& dPdx, Point3& dPdy) override { DP(dPdx, dPdy); }
  Point3 Normal() override { return normal_; }
  void SetNormal(const Point3& n) override { normal_ = n; }
  Point3 V() override { return view_; }
  void SetView(const Point3& v) override { view_ = v; }
  Point3 UVW(int) override { return uvw_; }
  Point3 DUVW(int) override { return Point3(du_, dv_, 0.0f); }
  // Position and texture coordinates are the same point here, so the derivatives of P along U, V
  // and W are the unit axes.
  void DPdUVW(Point3 dP[3], int) override {
    dP[0] = Point3(1.0f, 0.0f, 0.0f);
    dP[1] = Point3(0.0f, 1.0f, 0.0f);
    dP[2] = Point3(0.0f, 0.0f, 1.0f);
  }
  void ScreenUV(Point2& uv, Point2& duv) override {
    uv = Point2(uvw_.x, uvw_.y);
    duv = Point2(du_, dv_);
  }
  IPoint2 ScreenCoord() override { return pixel_; }
  TimeValue CurTime() override { return time_; }
  // There is no scene node behind the picture, so a map evaluated for it must cope with null.
  INode* Node() override { return nullptr; }
  int FaceNumber() override { return 0; }
  Point3 PointTo(const Point3& p, RefFrame) override { return p; }
  Point3 PointFrom(const Point3& p, RefFrame) override { return p; }
  Point3 VectorTo(const Point3& v, RefFrame) override { return v; }
  Point3 VectorFrom(const Point3& v, RefFrame) override { return v; }
  Point3 VectorFromNoScale(const Point3& v, RefFrame) override { return v; }
  Color DiffuseIllum() override { return Color(1.0f, 1.0f, 1.0f); }
  bool InMtlEditor() override { return false; }

 private:
  TimeValue time_;
  float du_;
  float dv_;
  IPoint2 pixel_;
  Point3 uvw_;
  Point3 normal_ = Point3(0.0f, 0.0f, 1.0f);
  Point3 view_ = Point3(0.0f, 0.0f, -1.0f);
};

}  // namespace

ViewportImage Texmap::GetVPDisplayDIB(TimeValue t, TexHandleMaker& maker, Interval& valid,
                                      bool mono, int forceWidth, int forceHeight) {
  ViewportImage image;
  // Both sizes must be positive to count; one alone is ignored and the maker's square size is
  // used.
  const bool forced = forceWidth > 0 && forceHeight > 0;
  image.width = forced ? forceWidth : maker.Size();
  image.height = forced ? forceHeight : maker.Size();
  // Leaves before Update, so an empty picture does not touch valid.
  if (image.width <= 0 || image.height <= 0) return ViewportImage{};
  // Must come before the pixel loop: evaluation uses the values that Update reads for time t.
  Update(t, valid);
  // Widened before multiplying, so the product is not computed in int.
  image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
  ViewportShadeContext sc(t, image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    // Pixel centres; the top row is v near 1.
    const float v = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height);
    for (int x = 0; x < image.width; ++x) {
      // Sampled at pixel centres: a width of 4 gives u = 0.125, 0.375, 0.625 and 0.875.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(image.width);
      sc.MoveTo(x, y, u, v);
      AColor c;
      if (mono) {
        const float m = EvalMono(sc);
        // The value becomes an opaque grey.
        c = AColor(m, m, m, 1.0f);
      } else {
        c = EvalColor(sc);
      }
      image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                   static_cast<size_t>(x)] = c;
    }
  }
  return image;
}
