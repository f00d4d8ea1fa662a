#pragma once

#include "sdk/Interval.h"

class IParamBlock2;
class IParamMap2;

namespace gradientmap {

// Greys or enables the controls of the main rollout by the gradient type, the distortion
// switch, the normal axis and function main holds at t, and whether a key is selected.
void EnableGradientControls(IParamMap2& rollout, IParamBlock2& main, TimeValue t, int selected);

}  // namespace gradientmap
