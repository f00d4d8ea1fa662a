/*
 * Lists sample set-ups of the distortion map: one with p_map3 alone, then two that switch
 * distortion on and assign p_map1, the last with p_map2 too.
 */
#include "maps/distortion/DistortionParams.h"
#include "tests/crossbuild/SampleCases.h"
#include "tests/plugin/ClassTable.h"

std::vector<SampleCase> DistortionSampleCases() {
  using namespace distortionmap;
  // Takes the value by copy and moves it on, so the setting owns it.
  const auto param = [](ParamID id, ParamValue value) -> ParamSetting {
    return {kMainBlock, id, std::move(value)};
  };
  return {
      {"undistorted", {param(p_map3, SubMap{kNoiseRow.className})}},
      {"tile-by-noise",
       {param(p_map3, SubMap{kTileRow.className}), param(p_map1, SubMap{kNoiseRow.className}),
        param(p_useDistortion, 1), param(p_distortionStr, 0.5f)}},
      {"gradient-by-tile-scaled-by-wood",
       {param(p_map3, SubMap{kGradientRow.className}), param(p_map1, SubMap{kTileRow.className}),
        param(p_map2, SubMap{kWoodRow.className}), param(p_useDistortion, 1),
        param(p_distortionStr, 2.0f)}},
  };
}
