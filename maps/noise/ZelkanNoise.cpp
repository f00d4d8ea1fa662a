#include "maps/noise/ZelkanNoise.h"

#include <optional>
#include <utility>
#include <variant>

#include "maps/noise/NoiseControlStates.h"
#include "maps/noise/NoiseParams.h"
#include "maps/noise/NoiseTables.h"
#include "maps/noise/ZelkanNoiseDlgProc.h"
#include "maps/noise/pattern/NoisePattern.h"
#include "noise/NoiseBatch.h"
#include "noise/NoiseLib.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ShadeContext.h"

using namespace noisemap;
using NoiseLib::NoiseSettings;

namespace {

// The finite-difference step along the mapping basis, and its single-precision reciprocal.
constexpr float kBumpStep = 0.001f;
constexpr float kBumpScale = 999.99994f;

}  // namespace

ZelkanNoise::ZelkanNoise() : ZelkanTexmap(NoiseMapTables()) { Reset(); }

void ZelkanNoise::ReadParams(TimeValue t, Interval& valid) {
  IParamBlock2* main = Block(kMainBlock);
  for (const CacheRead& read : CacheReads()) {
    std::visit([&](auto field) { main->GetValue(read.id, t, cache_.*field, valid); }, read.field);
  }
  // The parameters keep what the user entered; the evaluation uses them in order.
  if (cache_.thresholdHigh < cache_.thresholdLow) {
    std::swap(cache_.thresholdLow, cache_.thresholdHigh);
  }
  inverseSize_ = 1.0f / cache_.size;
  weights_ = NoiseLib::fractalWeights(cache_);
}

void ZelkanNoise::EnableControls() {
  IParamBlock2* main = Block(kMainBlock);
  IParamMap2* rollout = OpenRollout(kMainBlock);
  if (main && rollout) EnableNoiseControls(*rollout, *main);
}

ParamMap2UserDlgProc* ZelkanNoise::NewMainDlgProc() { return new ZelkanNoiseDlgProc(this); }

float ZelkanNoise::size(ShadeContext& sc) const { return ScaleByMap(sc, 0, cache_.size); }

[[gnu::always_inline]] inline float ZelkanNoise::inverseSize(ShadeContext& sc) const {
  return ParamMapOn(0) ? 1.0f / size(sc) : inverseSize_;
}

[[gnu::always_inline]] inline void ZelkanNoise::toPatternSpace(Point3& p, float inverse) const {
  p *= inverse;
  if (cache_.uvwType != kUVWNormal) p = applyUVWType(p, cache_.uvwType);
}

NoiseSettings ZelkanNoise::buildNoiseSettings(ShadeContext& sc) const {
  const NoiseSettings& settings = cache_;
  if (!useParamMaps()) return settings;
  return scaleNoiseSettings(settings,
                            [&](int paramMap, float v) { return ScaleByMap(sc, paramMap, v); });
}

const NoiseSettings& ZelkanNoise::sampleSettings(ShadeContext& sc,
                                                 std::optional<NoiseSettings>& scratch) const {
  if (!useParamMaps()) return cache_;
  return scratch.emplace(buildNoiseSettings(sc));
}

float ZelkanNoise::value(ShadeContext& sc, const Point3& p, const NoiseSettings& settings) const {
  return applyCurve(sc, NoiseLib::boundedNoise(p, settings, weights_));
}

// The derivatives are taken only when the map filters; the point is the same either way.
[[gnu::always_inline]] inline bool ZelkanNoise::shadeColor(ShadeContext& sc, AColor& c) const {
  const bool filter = sc.filterMaps;
  Point3 p, dPdx, dPdy;
  if (!(filter ? Mapping().GetPoint(sc, p, dPdx, dPdy) : Mapping().GetFoldedPoint(sc, p))) {
    return false;
  }
  applyDistortion(sc, p);
  const float inverse = inverseSize(sc);
  toPatternSpace(p, inverse);
  std::optional<NoiseSettings> scratch;
  const NoiseSettings& settings = sampleSettings(sc, scratch);
  float g;
  if (filter) {
    g = NoiseLib::boundedNoiseFiltered(p, dPdx * inverse, dPdy * inverse, settings);
  } else {
    g = NoiseLib::boundedNoise(p, settings, weights_);
  }
  g = applyCurve(sc, g);
  c = MixSlots(sc, 0, 1, g);
  return true;
}

AColor ZelkanNoise::EvalColor(ShadeContext& sc) {
  return EvalFrame(sc, [this](ShadeContext& s, AColor& c) { return shadeColor(s, c); });
}

// Filtered samples, and every sample when per-parameter maps vary the settings, are shaded one
// by one. The others are mapped one by one (each context's calls in shadeColor's order), their
// fractal noise taken for all of them at once (with the cached settings, whose weights are
// those fractalNoiseBatch computes), then each is bounded, curved and mixed.
void ZelkanNoise::shadeRun(ShadeContext* const* sc, int n, AColor* c, bool* shaded) const {
  if (useParamMaps()) {
    for (int k = 0; k < n; ++k) shaded[k] = shadeColor(*sc[k], c[k]);
    return;
  }
  // Zeroed: the compiler cannot tell that the batch call reads only the m entries filled.
  float x[kRunChunk]{}, y[kRunChunk]{}, z[kRunChunk]{}, noise[kRunChunk];
  int place[kRunChunk];
  int m = 0;
  for (int k = 0; k < n; ++k) {
    ShadeContext& s = *sc[k];
    if (s.filterMaps) {
      shaded[k] = shadeColor(s, c[k]);
      continue;
    }
    Point3 p;
    shaded[k] = Mapping().GetFoldedPoint(s, p);
    if (!shaded[k]) continue;
    applyDistortion(s, p);
    toPatternSpace(p, inverseSize(s));
    x[m] = p.x;
    y[m] = p.y;
    z[m] = p.z;
    place[m++] = k;
  }
  NoiseLib::fractalNoiseBatch(x, y, z, cache_, noise, m);
  for (int j = 0; j < m; ++j) {
    ShadeContext& s = *sc[place[j]];
    c[place[j]] = MixSlots(s, 0, 1, applyCurve(s, NoiseLib::boundedValue(noise[j], cache_)));
  }
}

void ZelkanNoise::EvalColorRun(ShadeContext* const* contexts, int n, AColor* out) {
  EvalRunFrame(contexts, n, out, [this](ShadeContext* const* sc, int m, AColor* c, bool* shaded) {
    shadeRun(sc, m, c, shaded);
  });
}

void* ZelkanNoise::GetInterface(uint32_t id) {
  if (id == TEXMAP_RUN_INTERFACE_ID) return static_cast<ITexmapRun*>(this);
  return ZelkanTexmap::GetInterface(id);
}

bool ZelkanNoise::Shade(ShadeContext& sc, AColor& c) { return shadeColor(sc, c); }

bool ZelkanNoise::ShadeBump(ShadeContext& sc, Point3& n) {
  Point3 p, dPdx, dPdy, basis[3];
  if (!Mapping().GetBump(sc, p, dPdx, dPdy, basis)) return false;
  applyDistortion(sc, p);
  toPatternSpace(p, inverseSize(sc));
  std::optional<NoiseSettings> scratch;
  const NoiseSettings& settings = sampleSettings(sc, scratch);
  const float e = value(sc, p, settings);
  Point3 d;
  for (int i = 0; i < 3; ++i) {
    d[i] = (value(sc, p + basis[i] * kBumpStep, settings) - e) * kBumpScale;
  }
  const Point3 normal = -sc.VectorFromNoScale(d, REF_OBJECT);

  float m1 = 0.0f, m2 = 0.0f;
  Point3 b1, b2;
  SlotMonoBump(sc, 0, m1, b1);
  SlotMonoBump(sc, 1, m2, b2);
  n = normal * (m2 - m1);
  if (SubMap(kSlotMap1) || SubMap(kSlotMap2)) n = n + b2 * e + b1 * (1.0f - e);
  return true;
}
