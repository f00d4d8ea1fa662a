#pragma once

#include "sdk/ShadeContext.h"
#include "sdk/Texmap.h"

// A map showing where it is evaluated: the colour is UVW channel 1 (alpha 1) and the normal is
// bent by a fixed perturbation.
class UvwColorMap : public Texmap {
 public:
  explicit UvwColorMap(Point3 perturbation = {}) : perturbation_(perturbation) {}

  AColor EvalColor(ShadeContext& sc) override {
    const Point3 uvw = sc.UVW(1);
    return {uvw.x, uvw.y, uvw.z, 1.0f};
  }
  Point3 EvalNormalPerturb(ShadeContext&) override { return perturbation_; }
  void Update(TimeValue, Interval&) override {}
  void Reset() override {}
  Interval Validity(TimeValue) override { return FOREVER; }

 private:
  Point3 perturbation_;
};
