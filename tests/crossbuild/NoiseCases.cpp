/*
 * Builds the noise map's sample cases, from plain noise functions through fractals and cell
 * distances to distortion, sub-maps, per-parameter maps and the curve. Small helpers bind an id
 * and a value to their parameter block, while the fractal and worley helpers return whole setting
 * lists that the loops vary by an index. The name arrays also define those loops: a name's
 * position is the number written to the parameter.
 */
#include <string>

#include "maps/noise/NoiseParams.h"
#include "shading/CurveBlock.h"
#include "tests/crossbuild/MappingCases.h"
#include "tests/crossbuild/SampleCases.h"
#include "tests/plugin/ClassTable.h"

using namespace noisemap;

namespace {

// A name's index is the value written to p_noiseFunction, and the constants below are positions in
// this array. Inserting a name before "worley" would shift them, so they have to change with it.
constexpr const char* kFunctions[] = {"perlin2d",  "perlin3d",  "perlin4d", "simplex2d",
                                      "simplex3d", "simplex4d", "worley"};
constexpr int kPerlin3D = 1;
constexpr int kSimplex3D = 4;
constexpr int kSimplex4D = 5;
constexpr int kWorley = 6;
// Indexed by the value of p_fractalType in the same way: "fbm" is at 3 and "ridged" at 7, as the
// two constants below say.
constexpr const char* kFractals[] = {"none",           "fractal",        "turbulence", "fbm",
                                     "fbm-turbulence", "hetero-terrain", "hybrid",     "ridged"};
constexpr int kFBm = 3;
constexpr int kRidged = 7;
constexpr const char* kDistances[] = {"linear",    "square",        "manhattan",
                                      "chebychev", "minkovsky-0.5", "minkovsky-4"};

ParamSetting param(ParamID id, ParamValue value) { return {kMainBlock, id, std::move(value)}; }

// Per-parameter map i ("bmap1" is 0).
ParamSetting paramMap(int i, ParamValue value) {
  return {kParamMapBlock, ParamMapID(i), std::move(value)};
}

// A fractal of fractional depth with every shaping parameter off its default.
std::vector<ParamSetting> fractal(int function, int type) {
  return {param(p_noiseFunction, function),
          param(p_fractalType, type),
          param(p_levels, 4.5f),
          param(p_fractalH, 0.9f),
          param(p_fractalLacunarity, 2.03f),
          param(p_fractalOffset, 0.8f),
          param(p_fractalGain, 2.0f),
          param(p_size, 3.0f)};
}

// The four weights differ in size and one is negative, so two of them exchanged can show up in the
// output.
std::vector<ParamSetting> worley(int distance) {
  return {param(p_noiseFunction, kWorley),
          param(p_worleyDistance, distance),
          param(p_worleySpread, 2.0f),
          param(p_wF1, 1.0f),
          param(p_wF2, -0.5f),
          param(p_wF3, 0.25f),
          param(p_wF4, 0.1f),
          param(p_size, 4.0f)};
}

}  // namespace

std::vector<SampleCase> NoiseSampleCases() {
  std::vector<SampleCase> cases;
  for (int f = 0; f < static_cast<int>(std::size(kFunctions)); ++f) {
    cases.push_back({kFunctions[f], {param(p_noiseFunction, f), param(p_size, 2.5f)}});
  }
  // Starts at 1, so "none" gets no case here: the loop runs from "perlin3d-fractal" to
  // "perlin3d-ridged", seven cases.
  for (int type = 1; type < static_cast<int>(std::size(kFractals)); ++type) {
    cases.push_back({std::string("perlin3d-") + kFractals[type], fractal(kPerlin3D, type)});
  }
  for (int f : {kSimplex3D, kSimplex4D}) {
    cases.push_back({std::string(kFunctions[f]) + "-fbm", fractal(f, kFBm)});
  }
  // Only the function number is worley here. The list comes from the fractal helper, so the
  // distance, spread and weights are not set and keep the map's defaults.
  cases.push_back({"worley-ridged", fractal(kWorley, kRidged)});
  for (int d = 0; d < static_cast<int>(std::size(kDistances)); ++d) {
    cases.push_back({std::string("worley-") + kDistances[d], worley(d)});
  }
  cases.push_back({"thresholds-phase",
                   {param(p_thresholdLow, 0.2f), param(p_thresholdHigh, 0.8f), param(p_phase, 1.7f),
                    param(p_size, 3.0f), param(p_color1, Color(0.9f, 0.1f, 0.3f)),
                    param(p_color2, Color(0.2f, 0.7f, 1.0f))}});
  // The same distortion is run with p_UVWdistortion at 0, 1 and 2, so the three cases differ in
  // that value alone.
  for (int uvw = 0; uvw < 3; ++uvw) {
    cases.push_back({"distorted-uvw" + std::to_string(uvw),
                     {param(p_useDistortion, 1), param(p_distortionStr, 0.5f),
                      param(p_map3, SubMap{kNoiseRow.className}), param(p_UVWdistortion, uvw),
                      param(p_size, 5.0f)}});
  }
  cases.push_back(
      {"sub-maps",
       {param(p_map1, SubMap{kWoodRow.className}), param(p_map2, SubMap{kGradientRow.className})}});
  AddMappingVariants(cases, "mapping-", {param(p_size, 0.7f)});
  // The size map alone (the settings stay the cached ones), then with settings maps as well.
  cases.push_back({"size-map", {paramMap(0, SubMap{kGradientRow.className}), param(p_size, 2.0f)}});
  cases.push_back(
      {"settings-maps",
       {param(p_noiseFunction, kSimplex4D), param(p_phase, 0.6f),
        paramMap(0, SubMap{kWoodRow.className}), paramMap(2, SubMap{kNoiseRow.className}),
        paramMap(3, SubMap{kGradientRow.className}), param(p_size, 1.5f)}});
  // The map is assigned first and its enable flag is then set to 0, so the slot holds a map while
  // it is switched off.
  cases.push_back(
      {"settings-map-off",
       {paramMap(3, SubMap{kGradientRow.className}), {kParamMapBlock, ParamMapEnabledID(3), 0}}});
  cases.push_back({"curve-on", {{kCurveBlockID, curve_enable, 1}, param(p_size, 0.8f)}});
  return cases;
}
