#include <gtest/gtest.h>

#include <cstdint>

#include "maps/tile/pattern/TileEval.h"
#include "tests/maps/tile/TileTestParams.h"

namespace {

using tilemap::TilePoint;

TilePoint tileAtPoint(const tilemap::TileParams& params, float x, float y) {
  return tilemap::tileAt(Point3(x, y, 0.0f), params);
}

// Stretcher bond, tiles 4 by 2, gaps 0.1: the second course is shifted by half a tile, so its
// joints lie at x = 2 + 4j while the first course's lie at 4j.
TEST(StretcherBond, SecondCourseJointsLieHalfATileAlong) {
  const tilemap::BondPattern pattern = patternOf("0, 1, 1 / 0.5, 1, 1");
  const tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.1f);
  for (int j = -3; j <= 3; ++j) {
    SCOPED_TRACE(j);
    const float joint = 2.0f + 4.0f * static_cast<float>(j);
    EXPECT_EQ(tileAtPoint(params, joint, 3.0f).edge, tilemap::kGapEdge);
    const TilePoint before = tileAtPoint(params, joint - 0.2f, 3.0f);
    const TilePoint after = tileAtPoint(params, joint + 0.2f, 3.0f);
    ASSERT_EQ(before.edge, 1.0f);
    ASSERT_EQ(after.edge, 1.0f);
    // Row counter 1, column counters j and j + 1.
    EXPECT_EQ(before.id, (1 - 101) * 1000 + j);
    EXPECT_EQ(after.id, (1 - 101) * 1000 + j + 1);
    // The first course has a tile where the second has a joint, and a joint half a tile on.
    EXPECT_EQ(tileAtPoint(params, joint, 1.0f).edge, 1.0f);
    EXPECT_EQ(tileAtPoint(params, joint + 2.0f, 1.0f).edge, tilemap::kGapEdge);
  }
}

struct ShiftCase {
  float y;  // a height inside the row
  int rowCounter;
  float shift;  // |offset| * tileWidth * row counter
};

void PrintTo(const ShiftCase& c, std::ostream* os) { *os << "row " << c.rowCounter; }

class NegativeOffsetTest : public testing::TestWithParam<ShiftCase> {};

// "-.25, 1, 1" with tiles 4 wide: row counter r is shifted by r units, so its tiles start at
// 4m - r (joints there) and are centred at 4m - r + 2.
TEST_P(NegativeOffsetTest, ShiftsEachRowByItsNumber) {
  const ShiftCase& c = GetParam();
  const tilemap::BondPattern pattern = patternOf("-.25, 1, 1");
  tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.1f);
  params.centerMapping = true;
  for (int m = -2; m <= 2; ++m) {
    SCOPED_TRACE(m);
    const float start = 4.0f * static_cast<float>(m) - c.shift;
    EXPECT_EQ(tileAtPoint(params, start, c.y).edge, tilemap::kGapEdge);
    const TilePoint tile = tileAtPoint(params, start + 1.0f, c.y);
    ASSERT_EQ(tile.edge, 1.0f);
    EXPECT_NEAR(tile.centre.x, start + 2.0f, 1e-5f);
    EXPECT_EQ(tile.id, (c.rowCounter - 101) * 1000 + m);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, NegativeOffsetTest,
                         testing::Values(ShiftCase{7.0f, 3, 3.0f}, ShiftCase{1.0f, 0, 0.0f},
                                         ShiftCase{3.0f, 1, 1.0f}, ShiftCase{-3.0f, -2, -2.0f},
                                         ShiftCase{-1.0f, -1, -1.0f}));

// A positive offset shifts every row alike: joints at 4m - 1 in every row.
TEST(RowOffset, APositiveOffsetDoesNotGrowWithTheRow) {
  const tilemap::BondPattern pattern = patternOf("0.25, 1, 1");
  const tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.1f);
  for (const float y : {-5.0f, 1.0f, 7.0f}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(tileAtPoint(params, -1.0f, y).edge, tilemap::kGapEdge);
    EXPECT_EQ(tileAtPoint(params, 3.0f, y).edge, tilemap::kGapEdge);
    EXPECT_EQ(tileAtPoint(params, 1.0f, y).edge, 1.0f);
  }
}

// Rows and tiles of several heights and widths: the default pattern's half-height second row,
// and a row of full and half tiles.
TEST(BondPattern, RowsAndTilesOfDifferentSizes) {
  const tilemap::BondPattern pattern = patternOf("0,1,1,.5/.5,.5,1");
  tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.0f);
  params.centerMapping = true;
  // Row 0 spans y 0..2 with tiles 0..4 and 4..6; row 1 spans 2..3, shifted by 2, tiles 4 wide.
  struct Expect {
    float x, y, cx, cy;
    int32_t id;
  };
  for (const Expect& e :
       {Expect{1.0f, 1.0f, 2.0f, 1.0f, -101000}, Expect{5.0f, 1.0f, 5.0f, 1.0f, -100999},
        Expect{7.0f, 1.0f, 8.0f, 1.0f, -100998}, Expect{1.0f, 2.5f, 0.0f, 2.5f, -100000},
        Expect{3.0f, 2.5f, 4.0f, 2.5f, -99999}, Expect{1.0f, 3.5f, 2.0f, 4.0f, -99000}}) {
    SCOPED_TRACE(testing::Message() << e.x << ", " << e.y);
    const TilePoint tile = tileAtPoint(params, e.x, e.y);
    ASSERT_EQ(tile.edge, 1.0f);
    EXPECT_EQ(tile.centre.x, e.cx);
    EXPECT_EQ(tile.centre.y, e.cy);
    EXPECT_EQ(tile.id, e.id);
  }
}

}  // namespace
