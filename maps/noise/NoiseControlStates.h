#pragma once

class IParamBlock2;
class IParamMap2;

namespace noisemap {

// Greys or enables the controls of the main rollout by which noise function, fractal type
// and distortion switch main holds at time 0.
void EnableNoiseControls(IParamMap2& rollout, IParamBlock2& main);

}  // namespace noisemap
