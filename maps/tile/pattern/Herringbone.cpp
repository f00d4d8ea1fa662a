/*
 * Finds the herringbone tile under a point. The point is reduced to a square cell two tile lengths
 * wide, then to one of its 4 x 4 squares, and the table names the tile covering that square. The
 * tile's bounds and number then go to evalTile, which applies gaps and edges. A point that cannot
 * be numbered gets the default TilePoint.
 */
#include "maps/tile/pattern/Herringbone.h"

#include <cstddef>
#include <cstdint>

#include "maps/tile/pattern/FindCell.h"
#include "maps/tile/pattern/TileEval.h"

namespace tilemap {

// X and y are the tile's centre. Each tile covers two squares, so a tile wholly inside the cell
// appears twice, such as the one in squares 2 and 6, while one crossing the border appears once at
// each end with codes 0 and 4.
const std::array<HerringboneSquare, 16> kHerringboneSquares = {{
    {false, 1.0f, 0.5f, 1},
    {false, 1.0f, 0.5f, 1},
    {true, 2.5f, 1.0f, 1},
    {true, 3.5f, 0.0f, 0},
    {false, 0.0f, 1.5f, 0},
    {true, 1.5f, 2.0f, 2},
    {true, 2.5f, 1.0f, 1},
    {false, 4.0f, 1.5f, 4},
    {true, 0.5f, 3.0f, 3},
    {true, 1.5f, 2.0f, 2},
    {false, 3.0f, 2.5f, 3},
    {false, 3.0f, 2.5f, 3},
    {true, 0.5f, 3.0f, 3},
    {false, 2.0f, 3.5f, 2},
    {false, 2.0f, 3.5f, 2},
    {true, 3.5f, 4.0f, 4},
}};

namespace {

// The square (0..3) that offset, measured from the cell's start, falls in; -1 when the
// arithmetic has put the point outside the cell by a whole square or more.
int squareOf(float offset, float side) {
  const float q = offset / side;
  if (!cellQuotientInRange(q)) return -1;
  const int square = static_cast<int>(q) % 4;
  return square < 0 ? -1 : square;
}

// ((cy * 4 + u - 101) * 250 + cx) * 4 + v, wrapping around like 32-bit arithmetic.
int32_t herringboneTileId(int cx, int cy, int u, int v) {
  // Unsigned arithmetic makes the wrap-around well defined; signed overflow would not be.
  const uint32_t id = ((static_cast<uint32_t>(cy) * 4u + static_cast<uint32_t>(u) - 101u) * 250u +
                       static_cast<uint32_t>(cx)) *
                          4u +
                      static_cast<uint32_t>(v);
  return static_cast<int32_t>(id);
}

}  // namespace

TilePoint tileInHerringbone(const Point3& p, const TileParams& params) {
  const float w = params.tileWidth;
  const float d = w * 0.5f;
  const float c = 2.0f * w;
  // A zero tile width would divide by zero below.
  if (c == 0.0f) return {};
  const float qx = p.x / c;
  const float qy = p.y / c;
  if (!cellQuotientInRange(qx) || !cellQuotientInRange(qy)) return {};
  const int cx = fastFloor(qx);
  const int cy = fastFloor(qy);
  const float cellX = static_cast<float>(cx) * c;
  const float cellY = static_cast<float>(cy) * c;

  const int col = squareOf(p.x - cellX, d);
  const int row = squareOf(p.y - cellY, d);
  if (col < 0 || row < 0) return {};
  const HerringboneSquare& square = kHerringboneSquares[static_cast<std::size_t>(col + 4 * row)];

  TileBounds bounds;
  if (square.vertical) {
    // Half the tile's width is 0.5 squares and half its length is 1 square. With tileWidth 2, d is
    // 1, so square 2 in the cell at the origin spans 2 to 3 across and 0 to 2 upwards.
    bounds.left = (square.x - 0.5f) * d + cellX;
    bounds.right = bounds.left + d;
    bounds.bottom = (square.y - 1.0f) * d + cellY;
    bounds.top = bounds.bottom + w;
  } else {
    bounds.left = (square.x - 1.0f) * d + cellX;
    bounds.right = bounds.left + w;
    bounds.bottom = (square.y - 0.5f) * d + cellY;
    bounds.top = bounds.bottom + d;
  }
  // The code goes into the factor of the direction the tile crosses. A vertical tile with code 4
  // in cell row 0 has 0 * 4 + 4, the same as code 0 in row 1 with 1 * 4 + 0, so both halves share
  // one number.
  const int u = square.vertical ? square.idCode : 0;
  const int v = square.vertical ? 0 : square.idCode;
  return evalTile(p, bounds, params, herringboneTileId(cx, cy, u, v), square.vertical);
}

}  // namespace tilemap
