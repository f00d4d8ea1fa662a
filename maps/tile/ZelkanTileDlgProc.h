#pragma once

#include "shading/RolloutConventions.h"

class ZelkanTile;

// The "Parameters" rollout's procedure: captions the edge lock and the uniform scale buttons
// "L" and fills the "Pattern:", "Soften:", "Random rotation" and "Auto scaling:" lists from the
// string table when the rollout starts, selects their current values whenever it starts or is
// shown, and refreshes the greyed controls of a map it is handed.
class ZelkanTileDlgProc : public ZelkanDlgProc {
 public:
  explicit ZelkanTileDlgProc(ZelkanTile* map);
};
