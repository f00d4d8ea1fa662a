#pragma once

#include "shading/RolloutConventions.h"

// The "Mapping" rollout's procedure: the lock button's caption, the items of the mapping-type
// and tile-mode combo boxes, and their selections.
class ZelkanXYZDlgProc : public ZelkanDlgProc {
 public:
  explicit ZelkanXYZDlgProc(ZelkanTexmap* map);
  // Only remembers the map: the control states follow the map's update (UpdateRollout).
  void SetThing(ReferenceTarget* thing) override { Bind(thing); }
};

// The control states of block's open "Mapping" rollout at t: the Y and Z size variance greyed
// while the lock is on, the tile modes only for "Explicit Map Channel 2D", and the offset, size
// and their variance spinners in world units for the mapping types that map lengths. Does
// nothing when no rollout shows block.
void UpdateRollout(IParamBlock2* block, TimeValue t);
