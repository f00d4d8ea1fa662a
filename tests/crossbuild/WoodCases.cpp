#include "maps/wood/WoodIds.h"
#include "maps/wood/pattern/WoodParams.h"
#include "shading/CurveBlock.h"
#include "tests/crossbuild/MappingCases.h"
#include "tests/crossbuild/SampleCases.h"
#include "tests/plugin/ClassTable.h"

using namespace woodmap;

namespace {

ParamSetting param(ParamID id, ParamValue value) { return {kMainBlock, id, std::move(value)}; }

// Per-parameter map i ("bmap1" is 0).
ParamSetting paramMap(int i, ParamValue value) {
  return {kParamMapBlock, ParamMapID(i), std::move(value)};
}

}  // namespace

std::vector<SampleCase> WoodSampleCases() {
  std::vector<SampleCase> cases = {
      {"radial", {param(p_woodType, kRadialWood)}},
      {"perlin", {param(p_woodType, kPerlinWood)}},
      {"simplex", {param(p_woodType, kSimplexWood)}},
      {"linear", {param(p_woodType, kLinearWood)}},
      {"radial-one-sample", {param(p_woodType, kRadialWood), param(p_samples, 1)}},
      {"perlin-nine-samples", {param(p_woodType, kPerlinWood), param(p_samples, 9)}},
      // Every wood type at two and three samples; above the largest count the filter clamps.
      {"radial-two-samples", {param(p_woodType, kRadialWood), param(p_samples, 2)}},
      {"perlin-three-samples", {param(p_woodType, kPerlinWood), param(p_samples, 3)}},
      {"simplex-two-samples", {param(p_woodType, kSimplexWood), param(p_samples, 2)}},
      {"linear-three-samples", {param(p_woodType, kLinearWood), param(p_samples, 3)}},
      {"simplex-one-sample", {param(p_woodType, kSimplexWood), param(p_samples, 1)}},
      {"linear-clamped-samples", {param(p_woodType, kLinearWood), param(p_samples, 70)}},
      // The ring profile at the ends of the skew range, where one of its slopes divides by 0.
      {"radial-skew-0", {param(p_woodType, kRadialWood), param(p_skew, 0.0f), param(p_samples, 3)}},
      {"perlin-skew-1", {param(p_woodType, kPerlinWood), param(p_skew, 1.0f)}},
      {"simplex-skew-variation",
       {param(p_woodType, kSimplexWood), param(p_skew, 0.4f), param(p_gainVariation, 0.7f),
        param(p_widthVariation, 0.6f), param(p_angleStr, 0.5f), param(p_angleRad, 0.7f),
        param(p_samples, 2)}},
      {"simplex-locked-grain",
       {param(p_woodType, kSimplexWood), param(p_grainLock, 1), param(p_grainStr, 0.6f),
        param(p_grainFreq, 2.0f)}},
      {"linear-variation",
       {param(p_woodType, kLinearWood), param(p_widthVariation, 1.5f), param(p_gainVariation, 0.2f),
        param(p_skew, 0.2f), param(p_randomSeed, 3.5f), param(p_treshLow, 0.1f),
        param(p_treshHigh, 0.9f), param(p_size, 0.7f)}},
      {"perlin-strong-noise",
       {param(p_woodType, kPerlinWood), param(p_trunkStr, 2.5f), param(p_trunkFreq, 0.3f),
        param(p_radialStr, 1.0f), param(p_radialFreq, 0.7f), param(p_radialZ, 0.2f),
        param(p_angleStr, 0.8f), param(p_angleFreq, 3.0f), param(p_angleRad, 2.0f)}},
      {"radial-distorted",
       {param(p_useDistortion, 1), param(p_distortionStr, 0.3f),
        param(p_map4, SubMap{kNoiseRow.className})}},
      // The size map alone, then with ring and grain maps as well.
      {"size-map", {paramMap(kSizeMap, SubMap{kGradientRow.className})}},
      {"ring-and-grain-maps",
       {param(p_woodType, kPerlinWood), paramMap(kSizeMap, SubMap{kNoiseRow.className}),
        paramMap(3, SubMap{kGradientRow.className}), paramMap(12, SubMap{kNoiseRow.className}),
        paramMap(kGrainAmountMap, SubMap{kGradientRow.className})}},
      {"curve-on", {{kCurveBlock, curve_enable, 1}}},
      // The filter's ring arithmetic: radii past angleRad (one push for all), many rings under
      // one footprint (the ring gain changes between sub-points), equal thresholds (the ramp
      // divides by 0), no width or gain variation, full gain variation, and the largest count.
      {"radial-small-angle-radius",
       {param(p_woodType, kRadialWood), param(p_angleRad, 0.001f), param(p_angleStr, 2.0f),
        param(p_angleFreq, 4.0f)}},
      {"perlin-small-angle-radius",
       {param(p_woodType, kPerlinWood), param(p_angleRad, 0.5f), param(p_angleStr, 1.5f),
        param(p_samples, 3)}},
      {"radial-many-rings", {param(p_woodType, kRadialWood), param(p_size, 0.01f)}},
      {"linear-many-rings",
       {param(p_woodType, kLinearWood), param(p_size, 0.003f), param(p_samples, 7),
        param(p_gainVariation, 1.0f)}},
      {"simplex-many-rings",
       {param(p_woodType, kSimplexWood), param(p_size, 0.002f), param(p_samples, 5)}},
      {"radial-equal-thresholds",
       {param(p_woodType, kRadialWood), param(p_treshLow, 0.5f), param(p_treshHigh, 0.5f),
        param(p_size, 0.05f)}},
      {"linear-no-variation",
       {param(p_woodType, kLinearWood), param(p_widthVariation, 0.0f), param(p_gainVariation, 0.0f),
        param(p_angleStr, 0.0f), param(p_size, 0.05f)}},
      {"radial-max-samples",
       {param(p_woodType, kRadialWood), param(p_samples, 64), param(p_size, 0.05f)}},
      {"perlin-skew-0-many-rings",
       {param(p_woodType, kPerlinWood), param(p_skew, 0.0f), param(p_size, 0.01f)}},
      {"radial-no-grain-no-trunk",
       {param(p_woodType, kRadialWood), param(p_grainStr, 0.0f), param(p_trunkStr, 0.0f),
        param(p_radialStr, 0.0f), param(p_size, 0.1f)}},
      // Per-parameter maps on the angular radius and the thresholds and skew, under many rings.
      {"ring-maps-many-rings",
       {param(p_woodType, kRadialWood), param(p_size, 0.02f),
        paramMap(1, SubMap{kNoiseRow.className}), paramMap(3, SubMap{kGradientRow.className}),
        paramMap(13, SubMap{kNoiseRow.className})}},
  };
  AddMappingVariants(cases, "mapping-", {param(p_size, 0.9f)});
  return cases;
}
