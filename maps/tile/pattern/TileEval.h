#pragma once

#include <cstdint>

#include "maps/tile/pattern/TileParams.h"
#include "sdk/Point3.h"

// Which tile a point of the pattern plane lies on. The point is in pattern units (the mapped
// point divided by the map's size); x and y select the tile, z is carried along. Every lookup
// that cannot place a point (no rows, a zero or non-finite period, a point too far out to
// number its tile) answers the gap.
namespace tilemap {

// The herringbone layout for style kStyleHerringbone, the bond pattern otherwise.
TilePoint tileAt(const Point3& p, const TileParams& params);

// Rows and columns from params.pattern.
TilePoint tileInPattern(const Point3& p, const TileParams& params);

// p on the tile with the given rectangle: the gaps are cut from its sides, then the edge
// factor, the centre and the coordinates on the tile are found. A turned tile (the vertical
// tiles of herringbone) takes the gap sizes the other way round and gives its per-tile
// coordinates a quarter turn.
TilePoint evalTile(const Point3& p, const TileBounds& bounds, const TileParams& params, int32_t id,
                   bool turned);

}  // namespace tilemap
