#pragma once

#include "maps/tile/pattern/TileParams.h"
#include "shading/ZelkanSC.h"

// What the tile colours' sub-maps see of the tile a sample lies on.
namespace tilemap {

// The channel on which sub-maps find the tile number.
inline constexpr int kTileNumberChannel = 99;

// Sets the overrides of sc, a context wrapping the sample's host context: the per-tile
// coordinates on uvChannel when params.mapUV, the tile centre on centerChannel when
// params.centerMapping, and the tile number on channel 99 when params.publishId. A UVW query
// is answered by the tile number first, then the per-tile coordinates, then the centre, and
// otherwise by the host.
void prepareTileContext(ZelkanSC& sc, const TilePoint& tile, const TileParams& params,
                        int uvChannel, int centerChannel);

}  // namespace tilemap
