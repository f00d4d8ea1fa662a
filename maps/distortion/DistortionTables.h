#pragma once

#include "shading/MapTables.h"

// What the distortion map tells the texture-map frame about itself.
namespace distortionmap {

const MapTables& DistortionMapTables();

}  // namespace distortionmap
