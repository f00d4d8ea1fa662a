/*
 * Copies one tile's values into the context its colour sub-maps are evaluated with, writing each
 * override only when its switch is on.
 */
#include "maps/tile/TileContext.h"

namespace tilemap {

void prepareTileContext(ZelkanSC& sc, const TilePoint& tile, const TileParams& params,
                        int uvChannel, int centerChannel) {
  if (params.mapUV) {
    sc.substChannel = uvChannel;
    sc.substPoint = tile.uvw;
  }
  if (params.centerMapping) {
    sc.secondChannel = centerChannel;
    sc.secondUVW = tile.centre;
  }
  if (params.publishId) {
    sc.channel99On = true;
    sc.channel99Value = static_cast<float>(tile.id);
  }
}

}  // namespace tilemap
