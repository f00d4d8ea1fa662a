#pragma once

#include <vector>

#include "sdk/ShadeContext.h"
#include "sdk/Texmap.h"

namespace distortiontest {

// Which question of its shading context an EchoMap answers with.
enum class Echo { UVW1, UVW2, PObj, P };

inline Point3 Ask(ShadeContext& sc, Echo question) {
  switch (question) {
    case Echo::UVW1:
      return sc.UVW(1);
    case Echo::UVW2:
      return sc.UVW(2);
    case Echo::PObj:
      return sc.PObj();
    case Echo::P:
      return sc.P();
  }
  return {};
}

// A sub-map that answers with the point its shading context gives: its colour is the point
// with alpha 0.25, its mono value the point's x, its bump the point. It keeps no state, so
// render threads may share it.
class EchoMap : public Texmap {
 public:
  explicit EchoMap(Echo question = Echo::UVW1) : question_(question) {}

  AColor EvalColor(ShadeContext& sc) override {
    const Point3 p = Ask(sc, question_);
    return AColor(p.x, p.y, p.z, 0.25f);
  }
  float EvalMono(ShadeContext& sc) override { return Ask(sc, question_).x; }
  Point3 EvalNormalPerturb(ShadeContext& sc) override { return Ask(sc, question_); }
  void Update(TimeValue, Interval&) override {}
  void Reset() override {}
  Interval Validity(TimeValue) override { return FOREVER; }
  Class_ID ClassID() override { return Class_ID(0xec40, 0x1); }

  ReferenceTarget* Clone(RemapDir& remap) override {
    auto* copy = new EchoMap(question_);
    copy->CopyBaseFrom(*this);
    BaseClone(this, copy, remap);
    return copy;
  }

 private:
  Echo question_;
};

// What a ProbeMap saw in one evaluation.
struct Seen {
  const ShadeContext* context = nullptr;
  Point3 p, pObj, uvw1, uvw2, uvw3;
  Point2 screenUV, screenDUV;
};

// A sub-map with fixed answers that writes down, per evaluation, the context it was given and
// that context's coordinates. For tests on one thread only.
class ProbeMap : public Texmap {
 public:
  explicit ProbeMap(const AColor& color = AColor(0.1f, 0.2f, 0.3f, 0.4f), float mono = 0.9f,
                    const Point3& bump = Point3(0.5f, -0.25f, 1.0f))
      : color_(color), mono_(mono), bump_(bump) {}

  AColor EvalColor(ShadeContext& sc) override {
    look(sc);
    return color_;
  }
  float EvalMono(ShadeContext& sc) override {
    look(sc);
    return mono_;
  }
  Point3 EvalNormalPerturb(ShadeContext& sc) override {
    look(sc);
    return bump_;
  }
  void Update(TimeValue, Interval&) override { ++updates; }
  void Reset() override {}
  Interval Validity(TimeValue) override { return FOREVER; }
  Class_ID ClassID() override { return Class_ID(0x960be, 0x1); }

  ReferenceTarget* Clone(RemapDir& remap) override {
    auto* copy = new ProbeMap(color_, mono_, bump_);
    copy->CopyBaseFrom(*this);
    BaseClone(this, copy, remap);
    return copy;
  }

  const AColor& Color() const { return color_; }
  float Mono() const { return mono_; }
  const Point3& Bump() const { return bump_; }
  const Seen& Last() const { return seen.back(); }

  std::vector<Seen> seen;
  int updates = 0;

 private:
  void look(ShadeContext& sc) {
    Seen s;
    s.context = &sc;
    s.p = sc.P();
    s.pObj = sc.PObj();
    s.uvw1 = sc.UVW(1);
    s.uvw2 = sc.UVW(2);
    s.uvw3 = sc.UVW(3);
    sc.ScreenUV(s.screenUV, s.screenDUV);
    seen.push_back(s);
  }

  AColor color_;
  float mono_;
  Point3 bump_;
};

}  // namespace distortiontest
