#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "maps/tile/pattern/Herringbone.h"
#include "maps/tile/pattern/TileEval.h"
#include "tests/maps/tile/TileTestParams.h"

namespace {

using tilemap::TilePoint;

// Tiles 4 long and 2 wide in cells of 8 by 8, squares of 2, no gaps.
constexpr float kLength = 4.0f;
constexpr float kSide = 2.0f;
constexpr float kCell = 8.0f;

tilemap::TileParams openHerringbone() {
  tilemap::TileParams params = herringboneParams(kLength, 0.0f);
  params.centerMapping = true;
  return params;
}

TilePoint tileAtPoint(float x, float y) {
  return tilemap::tileAt(Point3(x, y, 0.0f), openHerringbone());
}

// ((cy * 4 + u - 101) * 250 + cx) * 4 + v.
int32_t herringboneId(int cx, int cy, int u, int v) {
  return ((cy * 4 + u - 101) * 250 + cx) * 4 + v;
}

TEST(Herringbone, AHorizontalAndAVerticalTileOfTheFirstCell) {
  const TilePoint horizontal = tileAtPoint(1.0f, 1.0f);
  ASSERT_EQ(horizontal.edge, 1.0f);
  EXPECT_EQ(horizontal.id, -100999);
  // The tile 0..4 x 0..2.
  EXPECT_EQ(horizontal.centre.x, 2.0f);
  EXPECT_EQ(horizontal.centre.y, 1.0f);
  EXPECT_EQ(horizontal.uvw.x, 0.25f);
  EXPECT_EQ(horizontal.uvw.y, 0.5f);

  const TilePoint vertical = tileAtPoint(5.0f, 1.0f);
  ASSERT_EQ(vertical.edge, 1.0f);
  EXPECT_EQ(vertical.id, herringboneId(0, 0, 1, 0));
  // The tile 4..6 x 0..4.
  EXPECT_EQ(vertical.centre.x, 5.0f);
  EXPECT_EQ(vertical.centre.y, 2.0f);
  EXPECT_EQ(vertical.uvw.x, 0.5f);
  EXPECT_EQ(vertical.uvw.y, 0.25f);
}

struct CellCase {
  int cx, cy;
};

class HerringboneCellTest : public testing::TestWithParam<CellCase> {};

// The tiles that reach across a square border or a cell border are numbered once: the vertical
// tile of square 3 and the horizontal tile of square 4 are the same tile, square 7's horizontal
// tile is square 4's of the next cell to the right, and square 15's vertical tile is square 3's
// of the cell above.
TEST_P(HerringboneCellTest, TilesSeenFromTwoSquaresShareTheirNumber) {
  const int cx = GetParam().cx, cy = GetParam().cy;
  const float x0 = static_cast<float>(cx) * kCell, y0 = static_cast<float>(cy) * kCell;
  auto square = [&](float col, float row) {
    return tileAtPoint(x0 + (col + 0.5f) * kSide, y0 + (row + 0.5f) * kSide);
  };
  const TilePoint square3 = square(3, 0), square4 = square(0, 1), square7 = square(3, 1),
                  square15 = square(3, 3);
  for (const TilePoint& tile : {square3, square4, square7, square15}) ASSERT_EQ(tile.edge, 1.0f);
  EXPECT_EQ(square3.id, herringboneId(cx, cy, 0, 0));
  EXPECT_EQ(square4.id, herringboneId(cx, cy, 0, 0));
  EXPECT_EQ(square7.id, herringboneId(cx + 1, cy, 0, 0));
  EXPECT_EQ(square15.id, herringboneId(cx, cy + 1, 0, 0));

  const TilePoint nextSquare4 = tileAtPoint(x0 + kCell + 0.5f * kSide, y0 + 1.5f * kSide);
  EXPECT_EQ(square7.id, nextSquare4.id);
  EXPECT_EQ(square7.centre, nextSquare4.centre);
  const TilePoint aboveSquare3 = tileAtPoint(x0 + 3.5f * kSide, y0 + kCell + 0.5f * kSide);
  EXPECT_EQ(square15.id, aboveSquare3.id);
  EXPECT_EQ(square15.centre, aboveSquare3.centre);
}

INSTANTIATE_TEST_SUITE_P(Cells, HerringboneCellTest,
                         testing::Values(CellCase{0, 0}, CellCase{3, -2}, CellCase{-5, 7},
                                         CellCase{-1, -1}, CellCase{40, 1}));

// Without gaps the tiles cover the plane: every point lies on a tile of length 4 and width 2.
// All points given one number lie on one tile, except that the vertical tile of square 3 and
// the horizontal tile of square 4 of a cell share their number: their centres lie (7, -3)
// apart.
TEST(Herringbone, TilesCoverThePlaneAndANumberNamesOneTileOrTheSquare3And4Pair) {
  std::map<int32_t, std::set<std::pair<float, float>>> centres;
  for (float x = -23.987f; x < 24.0f; x += 0.371f) {
    for (float y = -23.991f; y < 24.0f; y += 0.293f) {
      const TilePoint tile = tileAtPoint(x, y);
      ASSERT_EQ(tile.edge, 1.0f) << x << ", " << y;
      const float dx = std::fabs(x - tile.centre.x), dy = std::fabs(y - tile.centre.y);
      EXPECT_LE(std::fmax(dx, dy), kLength * 0.5f) << x << ", " << y;
      EXPECT_LE(std::fmin(dx, dy), kSide * 0.5f) << x << ", " << y;
      centres[tile.id].emplace(tile.centre.x, tile.centre.y);
    }
  }
  int pairs = 0;
  for (const auto& [id, tiles] : centres) {
    ASSERT_LE(tiles.size(), 2u) << id;
    if (tiles.size() == 1) continue;
    ++pairs;
    const auto square4 = *tiles.begin(), square3 = *tiles.rbegin();
    EXPECT_EQ(square3.first - square4.first, 7.0f) << id;
    EXPECT_EQ(square3.second - square4.second, -3.0f) << id;
  }
  // 36 cells of 8 tiles each, and the tiles along the border of the area.
  EXPECT_GE(centres.size(), 36u * 7u);
  EXPECT_GE(pairs, 36);
}

TEST(Herringbone, TheSquareTable) {
  struct Row {
    bool vertical;
    float x, y;
    int idCode;
  };
  const Row rows[16] = {{false, 1.0f, 0.5f, 1}, {false, 1.0f, 0.5f, 1}, {true, 2.5f, 1.0f, 1},
                        {true, 3.5f, 0.0f, 0},  {false, 0.0f, 1.5f, 0}, {true, 1.5f, 2.0f, 2},
                        {true, 2.5f, 1.0f, 1},  {false, 4.0f, 1.5f, 4}, {true, 0.5f, 3.0f, 3},
                        {true, 1.5f, 2.0f, 2},  {false, 3.0f, 2.5f, 3}, {false, 3.0f, 2.5f, 3},
                        {true, 0.5f, 3.0f, 3},  {false, 2.0f, 3.5f, 2}, {false, 2.0f, 3.5f, 2},
                        {true, 3.5f, 4.0f, 4}};
  for (std::size_t k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(tilemap::kHerringboneSquares[k].vertical, rows[k].vertical);
    EXPECT_EQ(tilemap::kHerringboneSquares[k].x, rows[k].x);
    EXPECT_EQ(tilemap::kHerringboneSquares[k].y, rows[k].y);
    EXPECT_EQ(tilemap::kHerringboneSquares[k].idCode, rows[k].idCode);
  }
}

// The gaps of a vertical tile follow the tile: the edge height runs along its long sides.
TEST(Herringbone, GapsTurnWithTheVerticalTiles) {
  tilemap::TileParams params = herringboneParams(kLength, 0.0f);
  params.edgeWidth = 0.4f;   // 0.2 off the short ends of horizontal tiles, the long sides of
  params.edgeheight = 0.0f;  // vertical ones get the edge height
  // Vertical tile 4..6 x 0..4: its long sides keep their full width, its ends lose 0.2.
  EXPECT_EQ(tilemap::tileAt(Point3(4.05f, 2.0f, 0.0f), params).edge, 1.0f);
  EXPECT_EQ(tilemap::tileAt(Point3(5.0f, 0.1f, 0.0f), params).edge, tilemap::kGapEdge);
  // Horizontal tile 0..4 x 0..2: its ends lose 0.2.
  EXPECT_EQ(tilemap::tileAt(Point3(0.1f, 1.0f, 0.0f), params).edge, tilemap::kGapEdge);
  EXPECT_EQ(tilemap::tileAt(Point3(1.0f, 0.05f, 0.0f), params).edge, 1.0f);
}

}  // namespace
