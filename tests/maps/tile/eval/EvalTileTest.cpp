/*
 * Checks where a point counts as tile and where as gap, first for one tile with given bounds
 * through evalTile, then for the bond and herringbone layouts through tileAt. Many cases are
 * degenerate: tiles shrunk to nothing, zero periods, a missing pattern, or points that are
 * infinite or not numbers. All of these must give kGapEdge. Softening and round corners are not
 * set here, so a point on a tile gives exactly 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "maps/tile/pattern/TileEval.h"
#include "tests/maps/tile/TileTestParams.h"

namespace {

using tilemap::evalTile;
using tilemap::kGapEdge;
using tilemap::TileBounds;
using tilemap::TileParams;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Takes the full gap sizes, of which evalTile cuts half from each side. All other settings keep
// their defaults.
TileParams gaps(float edgeWidth, float edgeHeight) {
  TileParams params;
  params.edgeWidth = edgeWidth;
  params.edgeheight = edgeHeight;
  return params;
}

struct InsideCase {
  const char* name;
  float x, y;
  bool turned;
  bool onTile;
};

void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.name; }

class EvalTileInsideTest : public testing::TestWithParam<InsideCase> {};

// The tile 0..4 x 0..2 with an edge width of 0.4 and no edge height: unturned it loses 0.2 on
// the left and right, turned it loses 0.2 at the bottom and top instead.
TEST_P(EvalTileInsideTest, CutsHalfAGapFromEachSide) {
  const InsideCase& c = GetParam();
  const float edge = evalTile(Point3(c.x, c.y, 0.0f), TileBounds{0.0f, 4.0f, 0.0f, 2.0f},
                              gaps(0.4f, 0.0f), 3, c.turned)
                         .edge;
  EXPECT_EQ(edge, c.onTile ? 1.0f : kGapEdge);
}

// The border belongs to the tile: x = 0.2 and x = 3.8 lie exactly on the shrunk sides and still
// count as inside. With no edge height, y = 0 and y = 2 are kept as well.
INSTANTIATE_TEST_SUITE_P(Points, EvalTileInsideTest,
                         testing::Values(InsideCase{"LeftGap", 0.1f, 1.0f, false, false},
                                         InsideCase{"LeftBorder", 0.2f, 1.0f, false, true},
                                         InsideCase{"RightGap", 3.9f, 1.0f, false, false},
                                         InsideCase{"RightBorder", 3.8f, 1.0f, false, true},
                                         InsideCase{"BottomKept", 1.0f, 0.0f, false, true},
                                         InsideCase{"TopKept", 1.0f, 2.0f, false, true},
                                         InsideCase{"OutsideBelow", 1.0f, -0.01f, false, false},
                                         InsideCase{"TurnedLeftKept", 0.0f, 1.0f, true, true},
                                         InsideCase{"TurnedBottomGap", 1.0f, 0.1f, true, false},
                                         InsideCase{"TurnedTopGap", 1.0f, 1.9f, true, false},
                                         InsideCase{"TurnedBottomBorder", 1.0f, 0.2f, true, true}));

struct EmptyCase {
  const char* name;
  TileBounds bounds;
  float edgeWidth, edgeHeight;
  Point3 p;
};

void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

class EvalTileEmptyTest : public testing::TestWithParam<EmptyCase> {};

// A tile the gaps have shrunk to nothing or turned inside out has no inside, not even on its
// border line; nor has a tile or point of numbers that compare with nothing.
TEST_P(EvalTileEmptyTest, IsTheGap) {
  const EmptyCase& c = GetParam();
  EXPECT_EQ(evalTile(c.p, c.bounds, gaps(c.edgeWidth, c.edgeHeight), 0, false).edge, kGapEdge);
}

// ShrunkToALine loses 0.2 on each side of a 0.4 wide tile, so left and right meet at 0.2, just
// where the point lies. InsideOut loses 0.5 on each side, which puts left at 0.5 and right at
// -0.1. InfiniteBounds has the point between its sides and must still give the gap.
INSTANTIATE_TEST_SUITE_P(
    Tiles, EvalTileEmptyTest,
    testing::Values(
        EmptyCase{"ShrunkToALine", {0.0f, 0.4f, 0.0f, 2.0f}, 0.4f, 0.0f, {0.2f, 1.0f, 0.0f}},
        EmptyCase{"ShrunkFlat", {0.0f, 4.0f, 0.0f, 1.0f}, 0.0f, 1.0f, {1.0f, 0.5f, 0.0f}},
        EmptyCase{"InsideOut", {0.0f, 0.4f, 0.0f, 2.0f}, 1.0f, 0.0f, {0.2f, 1.0f, 0.0f}},
        EmptyCase{"Inverted", {4.0f, 0.0f, 0.0f, 2.0f}, 0.0f, 0.0f, {2.0f, 1.0f, 0.0f}},
        EmptyCase{"NaNPoint", {0.0f, 4.0f, 0.0f, 2.0f}, 0.0f, 0.0f, {kNaN, 1.0f, 0.0f}},
        EmptyCase{"NaNBounds", {kNaN, 4.0f, 0.0f, 2.0f}, 0.0f, 0.0f, {1.0f, 1.0f, 0.0f}},
        EmptyCase{"InfiniteBounds", {-kInf, kInf, 0.0f, 2.0f}, 0.0f, 0.0f, {1.0f, 1.0f, 0.0f}}));

// The herringbone case uses only the tile width; its text and tile height do not shape the layout.
struct GapEverywhereCase {
  const char* name;
  std::string text;
  float tileWidth, tileHeight;
  bool herringbone;
};

void PrintTo(const GapEverywhereCase& c, std::ostream* os) { *os << c.name; }

class ZeroPeriodTest : public testing::TestWithParam<GapEverywhereCase> {};

// A zero period puts every point in the gap, without dividing by it.
TEST_P(ZeroPeriodTest, EveryPointIsInTheGap) {
  const GapEverywhereCase& c = GetParam();
  // The settings hold a pointer to this pattern, so it has to outlive them.
  const tilemap::BondPattern pattern = patternOf(c.text);
  TileParams params = c.herringbone ? herringboneParams(c.tileWidth, 0.0f)
                                    : bondParams(pattern, c.tileWidth, c.tileHeight, 0.0f);
  params.pattern = &pattern;
  // Variation is switched on so that a zero period is also met with varied tile sizes.
  params.tileWidthVar = 0.5f;
  params.tileHeightVar = 0.5f;
  // Dividing by a zero period would give a NaN at the origin and infinities elsewhere, so the
  // points cover both, along with tiny and huge coordinates.
  for (const Point3& p :
       {Point3(0.0f, 0.0f, 0.0f), Point3(1.0f, 1.0f, 0.0f), Point3(-1.0f, -1.0f, 0.0f),
        Point3(1e-30f, 1e-30f, 0.0f), Point3(1e30f, -1e30f, 0.0f)}) {
    EXPECT_EQ(tilemap::tileAt(p, params).edge, kGapEdge) << p.x << ", " << p.y;
  }
}

// The period is the pattern's total times the tile size, so either factor can make it zero: a tile
// height of 0 with a row of height 1, or rows of height 0 with a tile height of 2.
INSTANTIATE_TEST_SUITE_P(
    Periods, ZeroPeriodTest,
    testing::Values(GapEverywhereCase{"ZeroTileHeight", "0,1,1", 4.0f, 0.0f, false},
                    GapEverywhereCase{"ZeroTileWidth", "0,1,1", 0.0f, 2.0f, false},
                    GapEverywhereCase{"ZeroTotalHeight", "0,0,1/0,0,1", 4.0f, 2.0f, false},
                    GapEverywhereCase{"ZeroRowWidth", "0,1,0", 4.0f, 2.0f, false},
                    GapEverywhereCase{"NoRows", "", 4.0f, 2.0f, false},
                    GapEverywhereCase{"ZeroHerringboneTile", "", 0.0f, 2.0f, true}));

TEST(TileInPattern, NoPatternIsTheGap) {
  const tilemap::BondPattern pattern = patternOf("0,1,1");
  TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.0f);
  // Clears the pointer that bondParams has just set; the sizes stay valid, so only the missing
  // pattern can cause the gap.
  params.pattern = nullptr;
  EXPECT_EQ(tilemap::tileAt(Point3(1.0f, 1.0f, 0.0f), params).edge, kGapEdge);
}

// A hand-built pattern whose lists disagree finds no row beyond the shorter list.
TEST(TileInPattern, HeightsWithoutARowAreTheGap) {
  tilemap::BondPattern pattern = patternOf("0,1,1");
  pattern.heights.push_back(1.0f);
  // Keeps the total in step with the added height. The pattern then repeats every 2 * 2 = 4 units,
  // so y = 3 falls in the second height, which has no row, instead of wrapping round to the first.
  pattern.totalHeight = 2.0f;
  const TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.0f);
  EXPECT_EQ(tilemap::tileAt(Point3(1.0f, 1.0f, 0.0f), params).edge, 1.0f);
  EXPECT_EQ(tilemap::tileAt(Point3(1.0f, 3.0f, 0.0f), params).edge, kGapEdge);
}

struct FarPointCase {
  const char* name;
  Point3 p;
};

void PrintTo(const FarPointCase& c, std::ostream* os) { *os << c.name; }

class FarPointTest : public testing::TestWithParam<FarPointCase> {};

// Points that are not numbers, infinite, or too far out for their tile to be numbered in 32
// bits lie in the gap of both layouts.
TEST_P(FarPointTest, IsTheGapInBothLayouts) {
  const tilemap::BondPattern pattern = patternOf("0,1,1/.5,.5,1");
  for (const TileParams& params :
       {bondParams(pattern, 4.0f, 2.0f, 0.1f), herringboneParams(4.0f, 0.1f)}) {
    // Each layout is tried both with and without size variation; the copy is needed because the
    // loop variable is const.
    TileParams varied = params;
    varied.tileWidthVar = 0.5f;
    varied.tileHeightVar = 0.5f;
    for (const TileParams& p : {params, varied}) {
      EXPECT_EQ(tilemap::tileAt(GetParam().p, p).edge, kGapEdge) << p.style;
    }
  }
}

// The finite cases overflow the tile number: 1e12 over a tile width of 4 is 2.5e11, while a 32-bit
// integer ends near 2.1e9.
INSTANTIATE_TEST_SUITE_P(Points, FarPointTest,
                         testing::Values(FarPointCase{"NaNX", {kNaN, 1.0f, 0.0f}},
                                         FarPointCase{"NaNY", {1.0f, kNaN, 0.0f}},
                                         FarPointCase{"InfiniteX", {kInf, 1.0f, 0.0f}},
                                         FarPointCase{"NegativeInfiniteY", {1.0f, -kInf, 0.0f}},
                                         FarPointCase{"FarX", {1e12f, 1.0f, 0.0f}},
                                         FarPointCase{"FarY", {1.0f, -1e12f, 0.0f}},
                                         FarPointCase{"FloatMax", {3.4e38f, 3.4e38f, 0.0f}}));

}  // namespace
