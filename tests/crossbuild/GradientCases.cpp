/*
 * Builds the gradient map's sample cases, each a name with the parameters to write over a new
 * map's values. Loops cover the shapes, the range loops and the normal axes with their functions;
 * single cases cover the other types, a third key and distortion. Names are put together from the
 * loop values, which keeps them distinct.
 */
#include <string>

#include "maps/gradient/GradientParams.h"
#include "maps/gradient/GradientSettings.h"
#include "tests/crossbuild/SampleCases.h"
#include "tests/plugin/ClassTable.h"

using namespace gradientmap;

namespace {

// tabIndex picks the entry of a list parameter; plain parameters leave it at 0.
ParamSetting param(ParamID id, ParamValue value, int tabIndex = 0) {
  return {kMainBlock, id, std::move(value), tabIndex};
}

// The position in this list is the value written to p_gradientUVW, so reordering the names would
// attach them to other shapes.
constexpr const char* kShapes[] = {"linear", "radial", "rectangle", "diagonal",  "pong",
                                   "spiral", "sweep",  "tartan",    "spherical", "box"};
constexpr int kInterpolations = 5;
constexpr int kLoopStretch = 0;
constexpr int kLoopNone = 3;

}  // namespace

std::vector<SampleCase> GradientSampleCases() {
  std::vector<SampleCase> cases;
  // Each shape, with the interpolations taken in turn.
  for (int shape = 0; shape < static_cast<int>(std::size(kShapes)); ++shape) {
    // Interpolations wrap after five: shape 7, "tartan", gets 7 % 5 = 2.
    cases.push_back({kShapes[shape],
                     {param(p_type, kTypeUVW), param(p_gradientUVW, shape),
                      param(p_interpolation, shape % kInterpolations)}});
  }
  // Both ends are included, giving "range-loop0" to "range-loop3".
  for (int loop = kLoopStretch; loop <= kLoopNone; ++loop) {
    cases.push_back({"range-loop" + std::to_string(loop),
                     {param(p_gradientUVW, 1), param(p_rangeMin, 0.2f), param(p_rangeMax, 0.6f),
                      param(p_rangeLoop, loop), param(p_reverse, 1)}});
  }
  // A third key, between the two a new map has, with a map of its own.
  cases.push_back(
      {"three-keys",
       {param(p_interpolation, 2), param(p_colors, Color(0.2f, 0.9f, 0.4f), 2),
        param(p_positions, 0.35f, 2), param(p_submaps, SubMap{kNoiseRow.className}, 2)}});
  // Five axes by three functions make 15 cases; p_ior is written for each of them, whatever the
  // function.
  for (int axis : {kAxisView, kAxisLocalX, kAxisWorldY, kAxisCameraX, kAxisToObject}) {
    for (int function : {kPerpendicularParallel, kTowardsAway, kFresnel}) {
      cases.push_back(
          {"normal-axis" + std::to_string(axis) + "-function" + std::to_string(function),
           {param(p_type, kTypeNormal), param(p_normalType, axis),
            param(p_normalFunction, function), param(p_ior, 1.3f)}});
    }
  }
  cases.push_back({"distance", {param(p_type, kTypeDistance)}});
  cases.push_back({"lighting", {param(p_type, kTypeLighting)}});
  cases.push_back({"random", {param(p_type, kTypeRandom), param(p_seed, 777)}});
  cases.push_back({"map", {param(p_type, kTypeMap), param(p_mapTex, SubMap{kNoiseRow.className})}});
  // Shape 5 is "spiral" in kShapes.
  cases.push_back({"distorted",
                   {param(p_disOn, 1), param(p_disStr, 0.4f),
                    param(p_disTex, SubMap{kNoiseRow.className}), param(p_gradientUVW, 5)}});
  return cases;
}
