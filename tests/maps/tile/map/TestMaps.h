#pragma once

#include <vector>

#include "sdk/ShadeContext.h"
#include "sdk/Texmap.h"

namespace tiletest {

// A sub-map with fixed answers that keeps no state, so that render threads may share it.
class FixedMap : public Texmap {
 public:
  explicit FixedMap(const AColor& color, float mono = 0.5f,
                    const Point3& bump = Point3(0.0f, 0.0f, 0.0f))
      : color_(color), mono_(mono), bump_(bump) {}

  AColor EvalColor(ShadeContext&) override { return color_; }
  float EvalMono(ShadeContext&) override { return mono_; }
  Point3 EvalNormalPerturb(ShadeContext&) override { return bump_; }
  void Update(TimeValue, Interval&) override {}
  void Reset() override {}
  Interval Validity(TimeValue) override { return FOREVER; }
  Class_ID ClassID() override { return Class_ID(0x711e, 0x1); }

  ReferenceTarget* Clone(RemapDir& remap) override {
    auto* copy = new FixedMap(color_, mono_, bump_);
    copy->CopyBaseFrom(*this);
    BaseClone(this, copy, remap);
    return copy;
  }

 private:
  AColor color_;
  float mono_;
  Point3 bump_;
};

// A sub-map that answers with the coordinates of one channel of its context: the colour is
// them with alpha 1, the mono value their x, the bump them. It keeps no state.
class ChannelMap : public Texmap {
 public:
  explicit ChannelMap(int channel) : channel_(channel) {}

  AColor EvalColor(ShadeContext& sc) override {
    const Point3 p = sc.UVW(channel_);
    return AColor(p.x, p.y, p.z, 1.0f);
  }
  float EvalMono(ShadeContext& sc) override { return sc.UVW(channel_).x; }
  Point3 EvalNormalPerturb(ShadeContext& sc) override { return sc.UVW(channel_); }
  void Update(TimeValue, Interval&) override {}
  void Reset() override {}
  Interval Validity(TimeValue) override { return FOREVER; }
  Class_ID ClassID() override { return Class_ID(0x711e, 0x2); }

  ReferenceTarget* Clone(RemapDir& remap) override {
    auto* copy = new ChannelMap(channel_);
    copy->CopyBaseFrom(*this);
    BaseClone(this, copy, remap);
    return copy;
  }

 private:
  int channel_;
};

// What a ProbeMap saw in one evaluation.
struct Seen {
  const ShadeContext* context = nullptr;
  Point3 uvw1, uvw2, uvw99;
};

// A sub-map with a fixed colour that writes down, per evaluation, the context it was given and
// three of its channels. For tests on one thread only.
class ProbeMap : public Texmap {
 public:
  explicit ProbeMap(const AColor& color = AColor(0.1f, 0.2f, 0.3f, 1.0f)) : color_(color) {}

  AColor EvalColor(ShadeContext& sc) override {
    look(sc);
    return color_;
  }
  float EvalMono(ShadeContext& sc) override {
    look(sc);
    return 0.5f;
  }
  Point3 EvalNormalPerturb(ShadeContext& sc) override {
    look(sc);
    return Point3(0.0f, 0.0f, 0.0f);
  }
  void Update(TimeValue, Interval&) override {}
  void Reset() override {}
  Interval Validity(TimeValue) override { return FOREVER; }
  Class_ID ClassID() override { return Class_ID(0x711e, 0x3); }

  ReferenceTarget* Clone(RemapDir& remap) override {
    auto* copy = new ProbeMap(color_);
    copy->CopyBaseFrom(*this);
    BaseClone(this, copy, remap);
    return copy;
  }

  std::vector<Seen> seen;

 private:
  void look(ShadeContext& sc) { seen.push_back({&sc, sc.UVW(1), sc.UVW(2), sc.UVW(99)}); }

  AColor color_;
};

}  // namespace tiletest
