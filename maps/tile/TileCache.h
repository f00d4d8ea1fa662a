#pragma once

#include <string_view>

#include "maps/tile/pattern/BondPattern.h"
#include "maps/tile/pattern/TileParams.h"
#include "sdk/Interval.h"

class IParamBlock2;

// What update caches of the main block for the evaluation: the tile record (without its
// pattern, which each sample points at the map's own) and what the map itself reads.
namespace tilemap {

struct TileCache : TileParams {
  float size = 1.0f;
  int uvChannel = 1;
  int centerChannel = 1;
  bool lockEdge = true;
  // The colour slots' switches, in slot order: the bump honours them as the colours do.
  bool map1Enabled = true;
  bool map2Enabled = true;
  bool map3Enabled = true;
};

// Reads every cached value of main at t, narrowing valid, then converts the variations and the
// random angle and derives the sizes and switches of the tile record.
TileCache ReadTileCache(IParamBlock2& main, TimeValue t, Interval& valid);

// Rebuilds pattern for style: from text for "Custom", from the preset of a named bond, and not
// at all for "Herringbone" or a style outside the list.
void RebuildPattern(BondPattern& pattern, int style, std::string_view text);

// Whether the tile colours' sub-maps need a context of their own: some tile value is published.
inline bool Publishes(const TileParams& params) {
  return params.mapUV || params.centerMapping || params.publishId;
}

}  // namespace tilemap
