#include "maps/noise/NoiseControlStates.h"

#include "maps/noise/NoiseParams.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ParamMap2.h"

namespace noisemap {
namespace {

enum class EnableTest {
  OneOf,     // value is a or b
  NotEqual,  // value is not a
  Above,     // value is greater than a
};

// The controls of param are live while source's value passes the test.
struct EnableRow {
  ParamID param;
  ParamID source;
  EnableTest test;
  int a = 0;
  int b = 0;
};

using E = EnableTest;

// clang-format off
constexpr EnableRow kEnableRows[] = {
    {p_phase, p_noiseFunction, E::OneOf, 2, 5},  // "Perlin 4D", "Simplex 4D"
    {p_wF1, p_noiseFunction, E::OneOf, 6, 6},    // "Worley (Voronoi)"
    {p_wF2, p_noiseFunction, E::OneOf, 6, 6},
    {p_wF3, p_noiseFunction, E::OneOf, 6, 6},
    {p_wF4, p_noiseFunction, E::OneOf, 6, 6},
    {p_worleyDistance, p_noiseFunction, E::OneOf, 6, 6},
    {p_worleySpread, p_noiseFunction, E::OneOf, 6, 6},
    {p_levels, p_fractalType, E::NotEqual, 0},
    {p_fractalLacunarity, p_fractalType, E::Above, 2},
    {p_fractalH, p_fractalType, E::Above, 2},
    {p_fractalOffset, p_fractalType, E::Above, 4},
    {p_fractalGain, p_fractalType, E::Above, 5},
    {p_distortionStr, p_useDistortion, E::NotEqual, 0},
    {p_map3, p_useDistortion, E::NotEqual, 0},
    {p_map4, p_useDistortion, E::NotEqual, 0},
};
// clang-format on

bool passes(const EnableRow& row, int value) {
  switch (row.test) {
    case EnableTest::OneOf:
      return value == row.a || value == row.b;
    case EnableTest::NotEqual:
      return value != row.a;
    case EnableTest::Above:
      return value > row.a;
  }
  return true;
}

}  // namespace

void EnableNoiseControls(IParamMap2& rollout, IParamBlock2& main) {
  for (const EnableRow& row : kEnableRows) {
    rollout.Enable(row.param, passes(row, main.GetInt(row.source, 0)) ? TRUE : FALSE);
  }
}

}  // namespace noisemap
