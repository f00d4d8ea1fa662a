#pragma once

#include <cstdint>

#include "maps/tile/pattern/TileParams.h"
#include "sdk/Point3.h"

// Per-tile texture coordinates: each tile fitted and varied at random, the same way every time
// it is shaded.
namespace tilemap {

// The angle in radians that a tile's coordinates turn by: 0 for "None" (no draw), and one draw
// of the thread's generator for "180 Degrees", "90 Degrees" and "Random°" (up to maxAngle
// either way). Other types give 0 without a draw.
float tileRotation(int type, float maxAngle);

// The coordinates of p on the tile of the given rectangle, centred on the tile, scaled by the
// auto scale and varied by flips, scale, offset and rotation drawn from the generator seeded by
// the tile number (in that order, each only when on). A turned tile has a negative width.
Point3 tileUVW(const Point3& p, const TileBounds& bounds, const TileParams& params, int32_t id);

}  // namespace tilemap
