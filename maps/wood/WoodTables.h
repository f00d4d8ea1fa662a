#pragma once

#include "shading/MapTables.h"

// What the wood map tells the texture-map frame about itself.
namespace woodmap {

const MapTables& WoodMapTables();

}  // namespace woodmap
