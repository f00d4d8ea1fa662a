#include "maps/wood/WoodControlStates.h"

#include "maps/wood/WoodIds.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ParamMap2.h"

namespace woodmap {
namespace {

// The controls of param are live while the switch source is (or, with whenOn false, is not) on.
struct EnableRow {
  ParamID param;
  ParamID source;
  bool whenOn;
};

constexpr EnableRow kEnableRows[] = {
    {p_color3, p_grainLock, false},      {p_map3, p_grainLock, false},
    {p_map3Enabled, p_grainLock, false}, {p_distortionStr, p_useDistortion, true},
    {p_map4, p_useDistortion, true},     {p_map5, p_useDistortion, true},
};

}  // namespace

void EnableWoodControls(IParamMap2& rollout, IParamBlock2& main) {
  for (const EnableRow& row : kEnableRows) {
    const bool on = main.GetInt(row.source, 0) != 0;
    rollout.Enable(row.param, on == row.whenOn ? TRUE : FALSE);
  }
}

}  // namespace woodmap
