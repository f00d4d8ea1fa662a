#pragma once

#include "maps/tile/pattern/BondPattern.h"
#include "maps/tile/pattern/TileParams.h"

// Settings for looking up tiles of a bond pattern: the given tile and gap sizes, no variation,
// no soften, no round corners, no per-tile mapping.
inline tilemap::TileParams bondParams(const tilemap::BondPattern& pattern, float tileWidth,
                                      float tileHeight, float gap) {
  tilemap::TileParams params;
  params.style = 0;
  params.tileWidth = tileWidth;
  params.tileheight = tileHeight;
  params.edgeWidth = gap;
  params.edgeheight = gap;
  params.pattern = &pattern;
  params.maxTileWidth = tileWidth;
  params.maxTileHeight = tileHeight;
  return params;
}

// The herringbone layout with tiles tileWidth long and the given gaps.
inline tilemap::TileParams herringboneParams(float tileWidth, float gap) {
  tilemap::TileParams params;
  params.style = tilemap::kStyleHerringbone;
  params.tileWidth = tileWidth;
  params.tileheight = 2.0f;
  params.edgeWidth = gap;
  params.edgeheight = gap;
  params.maxTileWidth = tileWidth;
  params.maxTileHeight = tileWidth * 0.5f;
  return params;
}

// A pattern built from text the way the map builds it.
inline tilemap::BondPattern patternOf(std::string_view text) {
  tilemap::BondPattern pattern;
  tilemap::setPatternText(pattern, text);
  return pattern;
}
