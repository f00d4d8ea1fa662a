#include "maps/wood/ZelkanWood.h"

#include "maps/wood/WoodControlStates.h"
#include "maps/wood/WoodIds.h"
#include "maps/wood/WoodTables.h"
#include "maps/wood/ZelkanWoodDlgProc.h"
#include "maps/wood/pattern/WoodGrain.h"
#include "maps/wood/pattern/WoodParamMaps.h"
#include "maps/wood/pattern/WoodPattern.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ShadeContext.h"

using namespace woodmap;

namespace {

// The single-precision reciprocal of the bump step.
constexpr float kBumpStep = 0.001f;
constexpr float kBumpScale = 999.99994f;
// Grain amounts up to this switch the grain off.
constexpr float kGrainThreshold = 0.001f;
// The frame's colour slots, in the order of the map's colour table.
constexpr int kColor1 = 0;
constexpr int kColor2 = 1;
constexpr int kColor3 = 2;

}  // namespace

ZelkanWood::ZelkanWood() : ZelkanTexmap(WoodMapTables()) { Reset(); }

void ZelkanWood::Update(TimeValue t, Interval& valid) {
  if (!Block(kCurveBlock)) return;
  ZelkanTexmap::Update(t, valid);
}

void ZelkanWood::ReadParams(TimeValue t, Interval& valid) {
  cache_ = readWoodCache(*Block(kMainBlock), t, valid);
  inverseSize_ = 1.0f / cache_.size;
}

void ZelkanWood::EnableControls() {
  IParamBlock2* main = Block(kMainBlock);
  IParamMap2* rollout = OpenRollout(kMainBlock);
  if (main && rollout) EnableWoodControls(*rollout, *main);
}

ParamMap2UserDlgProc* ZelkanWood::NewMainDlgProc() { return new ZelkanWoodDlgProc(this); }

ZelkanWood::Sample ZelkanWood::buildWoodParams(ShadeContext& sc) const {
  Sample s;
  s.params =
      useParamMaps()
          ? scaleWoodParams(cache_.pattern,
                            [&](int paramMap, float v) { return ScaleByMap(sc, paramMap, v); })
          : cache_.pattern;
  s.grainAmount = ScaleByMap(sc, kGrainAmountMap, cache_.grainStr);
  s.grainFrequency = ScaleByMap(sc, kGrainFrequencyMap, cache_.grainFreq);
  s.size = ScaleByMap(sc, kSizeMap, cache_.size);
  return s;
}

bool ZelkanWood::grainOn() const { return cache_.grainStr > kGrainThreshold; }

float ZelkanWood::inverseSize(const Sample& s) const {
  return ParamMapOn(kSizeMap) ? 1.0f / s.size : inverseSize_;
}

float ZelkanWood::rings(ShadeContext& sc, Point3 p, const Point3& dPdx, const Point3& dPdy,
                        Point3& q, const WoodParams& params) const {
  const float c =
      sc.filterMaps ? woodPatternFiltered(p, dPdx, dPdy, q, params) : woodPattern(p, q, params);
  return applyCurve(sc, c);
}

// A point the mapping rejects (a "None" tile mode) is shaded where the mapping left it. The
// derivatives are taken only when the map filters; the point is the same either way.
bool ZelkanWood::Shade(ShadeContext& sc, AColor& c) {
  const Sample s = buildWoodParams(sc);
  Point3 p, dPdx, dPdy;
  if (sc.filterMaps) {
    Mapping().GetPoint(sc, p, dPdx, dPdy);
  } else {
    Mapping().GetFoldedPoint(sc, p);
  }
  applyDistortion(sc, p);
  p *= inverseSize(s);
  if (sc.filterMaps) {
    // The derivatives span the whole footprint; the filtered form samples it from the centre.
    dPdx = dPdx * (1.0f / (s.size * 0.5f));
    dPdy = dPdy * (1.0f / (s.size * 0.5f));
  }

  Point3 q;
  const float w = rings(sc, p, dPdx, dPdy, q, s.params);
  const float g = grainOn() ? woodGrain(q, s.grainAmount, s.grainFrequency) : 0.0f;
  const AColor c1 = SlotColor(sc, kColor1);
  const AColor c2 = SlotColor(sc, kColor2);
  const AColor c3 = cache_.grainLock ? c2 : SlotColor(sc, kColor3);
  c = (c1 * (1.0f - w) + c2 * w) * (1.0f - g) + c3 * g;
  return true;
}

AColor ZelkanWood::EvalColor(ShadeContext& sc) {
  return EvalFrame(sc, [this](ShadeContext& s, AColor& c) { return ZelkanWood::Shade(s, c); });
}

bool ZelkanWood::ShadeBump(ShadeContext& sc, Point3& n) {
  const Sample s = buildWoodParams(sc);
  Point3 p, dPdx, dPdy, basis[3];
  Mapping().GetBump(sc, p, dPdx, dPdy, basis);
  applyDistortion(sc, p);
  p *= inverseSize(s);
  dPdx = dPdx * (1.0f / (s.size * 0.5f));
  dPdy = dPdy * (1.0f / (s.size * 0.5f));
  const bool grain = grainOn();

  Point3 q;
  const float w = rings(sc, p, dPdx, dPdy, q, s.params);
  const float g = grain ? woodGrain(q, s.grainAmount, s.grainFrequency) : 0.0f;
  Point3 ringSlope, grainSlope;
  for (int k = 0; k < 3; ++k) {
    Point3 qk;
    const float wk = rings(sc, p + basis[k] * kBumpStep, dPdx, dPdy, qk, s.params);
    ringSlope[k] = (wk - w) * kBumpScale;
    if (grain) grainSlope[k] = (woodGrain(qk, s.grainAmount, s.grainFrequency) - g) * kBumpScale;
  }
  const Point3 d = -sc.VectorFromNoScale(ringSlope, REF_OBJECT);

  // The colour slots' switches and the grain lock play no part in the bump.
  float m1 = 0.0f, m2 = 0.0f, m3 = 0.0f;
  Point3 b1, b2, b3;
  SlotMonoBump(sc, kColor1, m1, b1);
  SlotMonoBump(sc, kColor2, m2, b2);
  SlotMonoBump(sc, kColor3, m3, b3);
  n = d * (m2 - m1) + b2 * w + b1 * (1.0f - w);
  if (grain) {
    const Point3 e = -sc.VectorFromNoScale(grainSlope, REF_OBJECT);
    const float under = m1 * (1.0f - w) + m2 * w;
    n = e * (m3 - under) + b3 * g + n * (1.0f - g);
  }
  return true;
}
