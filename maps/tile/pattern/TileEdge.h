#pragma once

#include "maps/tile/pattern/TileParams.h"
#include "sdk/Point3.h"

// The edge factor of a point on a tile: soft borders and round corners.
namespace tilemap {

// The fall-off at distance e from the border with radius s: "Linear" e/s, "Round"
// sqrt(1 - (1 - e/s)^2), "Smooth" the clamped smooth step; 1 for "None" and unknown types.
float softenProfile(float e, float s, int type);

struct EdgeResult {
  float edge = kGapEdge;  // kGapEdge: cut away by a round corner
  Point3 uvw;             // (x / w, y / h, 0)
};

// The edge factor at (x, y), measured from the lower-left corner of a tile of width w and
// height h (both above 0), with the soften and round-corner settings of params.
EdgeResult edgeFactor(float x, float y, float w, float h, const TileParams& params);

}  // namespace tilemap
