#pragma once

#include "shading/RolloutConventions.h"

class ZelkanWood;

// The "Parameters" rollout's procedure: captions the grain lock button "L" and fills the
// "Wood type:" list from the string table when the rollout starts, selects the current wood
// type whenever it starts or is shown, and refreshes the greyed controls of a map it is
// handed.
class ZelkanWoodDlgProc : public ZelkanDlgProc {
 public:
  explicit ZelkanWoodDlgProc(ZelkanWood* map);
};
