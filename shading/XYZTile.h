#pragma once

// Folding of one mapped UV coordinate by the per-axis tile mode of the "Mapping" rollout.
enum TileMode : int {
  kTileContinue = 0,
  kTileStretch = 1,
  kTileTile = 2,
  kTileMirror = 3,
  kTileNone = 4,
};

// Folds v in place by mode and answers whether the point is kept. Only "None" rejects, and only
// coordinates outside 0..1; unknown modes leave v alone.
bool TileCoord(int mode, float& v);
