#pragma once

class IParamBlock2;
class IParamMap2;

namespace woodmap {

// Greys or enables the controls of the main rollout by the grain lock and the distortion
// switch that main holds at time 0: the grain colour's controls while the grain is locked to
// colour 2, the distortion controls while distortion is off.
void EnableWoodControls(IParamMap2& rollout, IParamBlock2& main);

}  // namespace woodmap
