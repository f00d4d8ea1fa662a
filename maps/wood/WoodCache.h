#pragma once

#include "maps/wood/pattern/WoodParams.h"
#include "sdk/Interval.h"

class IParamBlock2;

// What the wood map's update copies from its main block beyond the frame's colour slots and
// distortion input; the evaluations read only this copy.
namespace woodmap {

struct WoodCache {
  WoodParams pattern;  // before the per-parameter maps
  float size = 3.0f;
  float grainStr = 0.2f;
  float grainFreq = 5.0f;
  bool grainLock = false;
};

// The main block's values at t, narrowing valid. The thresholds come out in order (low <= high)
// whatever order the user entered them in; the parameters keep their values.
WoodCache readWoodCache(IParamBlock2& main, TimeValue t, Interval& valid);

}  // namespace woodmap
