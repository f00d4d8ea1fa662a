#pragma once

#include "sdk/Interval.h"

class IParamBlock2;
class IParamMap2;

namespace tilemap {

// Greys or enables the controls of the main rollout by the settings main holds at t (the
// distortion switch at time 0), and rebuilds the six length spinners with main's values at t:
// in world units unless mapType, the coordinate mapping type, is a 2D one (map channel 2D,
// screen).
void EnableTileControls(IParamMap2& rollout, IParamBlock2& main, int mapType, TimeValue t);

}  // namespace tilemap
