#pragma once

#include "shading/RolloutConventions.h"

class ZelkanNoise;

// The "Parameters" rollout's procedure: fills the "UVW:", "Noise Type:", "Distance:" and
// "Fractal Type:" lists from the string table when the rollout starts, selects their current
// values whenever it starts or is shown, and refreshes the greyed controls of a map it is
// handed.
class ZelkanNoiseDlgProc : public ZelkanDlgProc {
 public:
  explicit ZelkanNoiseDlgProc(ZelkanNoise* map);
};
