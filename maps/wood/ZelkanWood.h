#pragma once

#include "maps/wood/WoodCache.h"
#include "shading/ZelkanTexmap.h"

// The wood texture map: rings of the wood pattern at the mapped, distorted and sized point,
// through the response curve, mixing colour 1 into colour 2, with the grain colour 3 laid over
// them by the grain value. Sixteen per-parameter maps scale the size, the ring settings and
// the grain per sample.
//
// Update caches the main block's values; the evaluations read only that cache (and the
// frame's) and may run on any number of threads.
class ZelkanWood : public ZelkanTexmap {
 public:
  ZelkanWood();

  // The frame's evaluation with this map's Shade called directly.
  AColor EvalColor(ShadeContext& sc) override;
  // Nothing happens before the main and the curve block exist.
  void Update(TimeValue t, Interval& valid) override;
  void EnableControls() override;

 protected:
  void ReadParams(TimeValue t, Interval& valid) override;
  bool Shade(ShadeContext& sc, AColor& c) override;
  bool ShadeBump(ShadeContext& sc, Point3& n) override;
  ParamMap2UserDlgProc* NewMainDlgProc() override;

 private:
  // The per-sample values: the pattern settings, the grain amount and frequency and the size,
  // each scaled by its per-parameter map.
  struct Sample {
    woodmap::WoodParams params;
    float grainAmount;
    float grainFrequency;
    float size;
  };
  Sample buildWoodParams(ShadeContext& sc) const;
  // The ring value at p (through the curve) and the grain point q.
  float rings(ShadeContext& sc, Point3 p, const Point3& dPdx, const Point3& dPdy, Point3& q,
              const woodmap::WoodParams& params) const;
  bool grainOn() const;
  // 1 / size: taken from the cache unless "bmap1" scales the size.
  float inverseSize(const Sample& s) const;

  woodmap::WoodCache cache_;
  float inverseSize_ = 1.0f / 3.0f;
};
