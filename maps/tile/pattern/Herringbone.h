#pragma once

#include <array>

#include "maps/tile/pattern/TileParams.h"
#include "sdk/Point3.h"

// The herringbone layout: tiles tileWidth long and half as wide, laid in square cells of twice
// the tile length, each cell divided into 4 x 4 squares of the tile's width.
namespace tilemap {

// The tile that covers one square of a cell. X and Y place it in units of the tile's width;
// idCode 4 marks a tile reaching into the next cell, so that both cells number it alike.
struct HerringboneSquare {
  bool vertical;
  float x;
  float y;
  int idCode;
};

// By square number col + 4 * row.
extern const std::array<HerringboneSquare, 16> kHerringboneSquares;

TilePoint tileInHerringbone(const Point3& p, const TileParams& params);

}  // namespace tilemap
