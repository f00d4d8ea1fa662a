#pragma once

#include "shading/MapTables.h"

// What the tile map tells the texture-map frame about itself.
namespace tilemap {

const MapTables& TileMapTables();

}  // namespace tilemap
