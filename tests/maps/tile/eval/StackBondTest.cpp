#include <gtest/gtest.h>

#include <cstdint>

#include "maps/tile/pattern/TileEval.h"
#include "tests/maps/tile/TileTestParams.h"

namespace {

using tilemap::TilePoint;

// Stack bond with tiles 4 wide and 2 high and gaps of 0.1: the tile of row r and column c spans
// 4c + 0.05 .. 4c + 3.95 by 2r + 0.05 .. 2r + 1.95 and is numbered (r - 101) * 1000 + c.
struct StackCase {
  float x, y;
  bool onTile;
  float u, v;    // (x - left) / 3.9, (y - bottom) / 1.9
  float cx, cy;  // tile centre
  int32_t id;
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.x << ", " << c.y; }

class StackBondTest : public testing::TestWithParam<StackCase> {};

TEST_P(StackBondTest, FindsTheTileAndItsCoordinates) {
  const StackCase& c = GetParam();
  const tilemap::BondPattern pattern = patternOf("0, 1, 1");
  tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.1f);
  params.centerMapping = true;
  const TilePoint tile = tilemap::tileAt(Point3(c.x, c.y, 0.75f), params);
  if (!c.onTile) {
    EXPECT_EQ(tile.edge, tilemap::kGapEdge);
    return;
  }
  EXPECT_EQ(tile.edge, 1.0f);
  EXPECT_EQ(tile.id, c.id);
  EXPECT_NEAR(tile.uvw.x, c.u, 1e-6f);
  EXPECT_NEAR(tile.uvw.y, c.v, 1e-6f);
  EXPECT_EQ(tile.uvw.z, 0.0f);
  EXPECT_NEAR(tile.centre.x, c.cx, 1e-6f);
  EXPECT_NEAR(tile.centre.y, c.cy, 1e-6f);
  EXPECT_EQ(tile.centre.z, 0.75f);
}

INSTANTIATE_TEST_SUITE_P(
    Points, StackBondTest,
    testing::Values(
        StackCase{1.0f, 1.0f, true, 0.95f / 3.9f, 0.95f / 1.9f, 2.0f, 1.0f, -101000},
        StackCase{0.02f, 1.0f, false, 0.0f, 0.0f, 0.0f, 0.0f, 0},
        // The shrunk border is inside, the gap begins just beyond it.
        StackCase{0.05f, 1.0f, true, 0.0f, 0.95f / 1.9f, 2.0f, 1.0f, -101000},
        StackCase{0.04f, 1.0f, false, 0.0f, 0.0f, 0.0f, 0.0f, 0},
        StackCase{3.94f, 1.0f, true, 3.89f / 3.9f, 0.95f / 1.9f, 2.0f, 1.0f, -101000},
        StackCase{3.96f, 1.0f, false, 0.0f, 0.0f, 0.0f, 0.0f, 0},
        StackCase{1.0f, 0.04f, false, 0.0f, 0.0f, 0.0f, 0.0f, 0},
        StackCase{1.0f, 0.06f, true, 0.95f / 3.9f, 0.01f / 1.9f, 2.0f, 1.0f, -101000},
        StackCase{1.0f, 1.94f, true, 0.95f / 3.9f, 1.89f / 1.9f, 2.0f, 1.0f, -101000},
        StackCase{1.0f, 1.96f, false, 0.0f, 0.0f, 0.0f, 0.0f, 0},
        // Row and column counters below zero.
        StackCase{-1.0f, -1.0f, true, 2.95f / 3.9f, 0.95f / 1.9f, -2.0f, -1.0f, -102001},
        StackCase{-4.02f, 1.0f, false, 0.0f, 0.0f, 0.0f, 0.0f, 0},
        StackCase{5.0f, 3.0f, true, 0.95f / 3.9f, 0.95f / 1.9f, 6.0f, 3.0f, -99999},
        StackCase{9.0f, -3.0f, true, 0.95f / 3.9f, 0.95f / 1.9f, 10.0f, -3.0f, -102998}));

struct BoundaryCase {
  float x, y;
  bool onTile;
  int32_t id;
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.x << ", " << c.y; }

class PeriodBoundaryTest : public testing::TestWithParam<BoundaryCase> {};

// Without gaps: y / 2 exactly -1 floors to -2, which leaves y past the last row of that period,
// so (1, -2) is in the gap; the same holds along x at exact negative multiples of 4.
TEST_P(PeriodBoundaryTest, ExactNegativeMultiplesOfThePeriodAreInTheGap) {
  const BoundaryCase& c = GetParam();
  const tilemap::BondPattern pattern = patternOf("0, 1, 1");
  const TilePoint tile =
      tilemap::tileAt(Point3(c.x, c.y, 0.0f), bondParams(pattern, 4.0f, 2.0f, 0.0f));
  if (!c.onTile) {
    EXPECT_EQ(tile.edge, tilemap::kGapEdge);
    return;
  }
  EXPECT_EQ(tile.edge, 1.0f);
  EXPECT_EQ(tile.id, c.id);
}

INSTANTIATE_TEST_SUITE_P(Points, PeriodBoundaryTest,
                         testing::Values(BoundaryCase{1.0f, -2.0f, false, 0},
                                         BoundaryCase{1.0f, -4.0f, false, 0},
                                         BoundaryCase{-4.0f, 1.0f, false, 0},
                                         BoundaryCase{1.0f, 2.0f, true, -100000},
                                         BoundaryCase{1.0f, 0.0f, true, -101000},
                                         BoundaryCase{4.0f, 1.0f, true, -100999},
                                         BoundaryCase{1.0f, -1.9999f, true, -102000},
                                         BoundaryCase{0.0f, 0.0f, true, -101000}));

}  // namespace
