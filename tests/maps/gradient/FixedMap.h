/*
 * Gives gradient tests a sub-map whose colour and bump are set at construction, so a result can be
 * worked out by hand and the counters show whether and how often the owner asked.
 */
#pragma once

#include "sdk/Texmap.h"

// A key or input map with fixed answers that counts its evaluations and updates.
class FixedMap : public Texmap {
 public:
  explicit FixedMap(const AColor& color = AColor(0.0f, 0.0f, 0.0f, 1.0f),
                    const Point3& bump = Point3(0.0f, 0.0f, 0.0f))
      : color_(color), bump_(bump) {}

  AColor EvalColor(ShadeContext&) override {
    ++colorEvaluations;
    return color_;
  }
  Point3 EvalNormalPerturb(ShadeContext&) override {
    ++bumpEvaluations;
    return bump_;
  }
  // Narrows the caller's interval by intersection; with the default FOREVER it leaves the interval
  // as it was.
  void Update(TimeValue, Interval& valid) override {
    ++updates;
    valid &= validity;
  }
  void Reset() override {}
  Interval Validity(TimeValue) override { return validity; }
  Class_ID ClassID() override { return Class_ID(0x6a7d1, 0x2); }

  ReferenceTarget* Clone(RemapDir& remap) override {
    // The copy takes the answers alone: its counters start at zero and its validity at FOREVER,
    // whatever this map's were.
    auto* copy = new FixedMap(color_, bump_);
    copy->CopyBaseFrom(*this);
    BaseClone(this, copy, remap);
    return copy;
  }

  const AColor& Color() const { return color_; }

  Interval validity = FOREVER;
  int colorEvaluations = 0;
  int bumpEvaluations = 0;
  int updates = 0;

 private:
  AColor color_;
  Point3 bump_;
};
