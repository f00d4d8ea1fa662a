#pragma once

#include <span>
#include <variant>

#include "noise/NoiseSettings.h"
#include "sdk/ParamBlock2Desc.h"
#include "shading/MapTables.h"

// What the noise map tells the texture-map frame about itself, and which main-block
// parameters update caches.
namespace noisemap {

const MapTables& NoiseMapTables();

// What update caches of the main block for the evaluation: the noise settings, the size and
// the coordinate type.
struct NoiseCache : NoiseLib::NoiseSettings {
  float size = 25.0f;
  int uvwType = 0;
};

// A main-block parameter and the cached field update copies it into.
struct CacheRead {
  ParamID id;
  std::variant<float NoiseCache::*, int NoiseCache::*> field;
};

// In the order update reads them.
std::span<const CacheRead> CacheReads();

}  // namespace noisemap
