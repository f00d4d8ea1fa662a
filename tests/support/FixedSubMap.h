/*
 * A texture map whose colour, mono and bump answers are set once in the constructor and returned
 * whatever the shading context, so a test knows exactly what a parent map receives.
 */
#pragma once

#include "sdk/Texmap.h"

// A sub-map with fixed answers that keeps no state, so that render threads may share it.
class FixedSubMap : public Texmap {
 public:
  explicit FixedSubMap(float mono, const AColor& color = AColor(0.2f, 0.4f, 0.6f, 0.8f),
                       const Point3& bump = Point3(0.0f, 0.0f, 0.0f))
      : mono_(mono), color_(color), bump_(bump) {}

  AColor EvalColor(ShadeContext&) override { return color_; }
  float EvalMono(ShadeContext&) override { return mono_; }
  Point3 EvalNormalPerturb(ShadeContext&) override { return bump_; }
  void Update(TimeValue, Interval&) override {}
  void Reset() override {}
  // Nothing here changes with time, so a result is never out of date.
  Interval Validity(TimeValue) override { return FOREVER; }
  Class_ID ClassID() override { return Class_ID(0xf1ed, 0x3a8); }

  // The constructor carries over all three answers, so a clone evaluates exactly like its source.
  ReferenceTarget* Clone(RemapDir& remap) override {
    auto* copy = new FixedSubMap(mono_, color_, bump_);
    copy->CopyBaseFrom(*this);
    BaseClone(this, copy, remap);
    return copy;
  }

  float Mono() const { return mono_; }

 private:
  float mono_;
  AColor color_;
  Point3 bump_;
};
