/*
 * Checks the built-in bond patterns: each index from 0 to 9 must hold its exact text and build the
 * listed rows. An index outside the table must leave the pattern untouched. The last test runs
 * tile lookups over a grid of points to show that herringbone results do not depend on whatever
 * rows an earlier preset left in the pattern.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "maps/tile/pattern/BondPresets.h"
#include "maps/tile/pattern/TileEval.h"
#include "tests/maps/tile/TileTestParams.h"
#include "tests/maps/tile/pattern/PatternRows.h"

namespace {

using tilemap::BondPattern;

struct PresetCase {
  int index;
  std::string_view text;
  std::vector<ExpectedRow> rows;
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << "preset " << c.index; }

class PresetPatternTest : public testing::TestWithParam<PresetCase> {};

// The entries differ in spacing, "0, 1, 1" in one and "0,1,1" in another, and parsing gives the
// same rows for both, so a changed blank shows up here and not in BuildsItsRows.
TEST_P(PresetPatternTest, StoresTheTextExactly) {
  EXPECT_EQ(tilemap::kPresetPatterns.at(static_cast<std::size_t>(GetParam().index)),
            GetParam().text);
}

TEST_P(PresetPatternTest, BuildsItsRows) {
  BondPattern pattern;
  tilemap::setPresetPattern(pattern, GetParam().index);
  expectRows(pattern, GetParam().rows);
}

// Rows shared by several presets, each written as offset, height and widths. A negative offset
// such as -0.5 comes from "-.5" in the text and is stored as it stands, not wrapped into the row.
const ExpectedRow kFull{0.0f, 1.0f, {1.0f}};
const ExpectedRow kHalfShifted{-0.5f, 1.0f, {1.0f}};
const ExpectedRow kQuarterFull{-0.25f, 1.0f, {1.0f}};
const ExpectedRow kQuarterHalf{-0.25f, 1.0f, {0.5f}};

INSTANTIATE_TEST_SUITE_P(
    Presets, PresetPatternTest,
    testing::Values(
        PresetCase{0, "0, 1, 1", {kFull}},
        PresetCase{1, "0, 1, 1 / 0.5, 1, 1", {kFull, {0.5f, 1.0f, {1.0f}}}},
        PresetCase{
            2,
            ".25, 1, 1, .5 / -.5, 1, 1 / -.5, 1, 1 / -.5, 1, 1 / -.5, 1, 1",
            {{0.25f, 1.0f, {1.0f, 0.5f}}, kHalfShifted, kHalfShifted, kHalfShifted, kHalfShifted}},
        PresetCase{3,
                   ".25, 1, .5 / -.5, 1, 1 / -.5, 1, 1 / -.5, 1, 1 / -.5, 1, 1",
                   {{0.25f, 1.0f, {0.5f}}, kHalfShifted, kHalfShifted, kHalfShifted, kHalfShifted}},
        PresetCase{4,
                   "0, 1, 1, .5 / .75, 1, 1, .5",
                   {{0.0f, 1.0f, {1.0f, 0.5f}}, {0.75f, 1.0f, {1.0f, 0.5f}}}},
        PresetCase{5,
                   "0, 1, 1, 1, .5 / 1.25, 1, 1, 1, .5",
                   {{0.0f, 1.0f, {1.0f, 1.0f, 0.5f}}, {1.25f, 1.0f, {1.0f, 1.0f, 0.5f}}}},
        PresetCase{
            6,
            "0, 1, 1, 1, 1, .5 / 1.75, 1, 1, 1, 1, .5",
            {{0.0f, 1.0f, {1.0f, 1.0f, 1.0f, 0.5f}}, {1.75f, 1.0f, {1.0f, 1.0f, 1.0f, 0.5f}}}},
        PresetCase{7, ".25, 1, .5 / 0, 1, 1", {{0.25f, 1.0f, {0.5f}}, kFull}},
        PresetCase{8,
                   "0,1,1 / -.25,1,.5 / -.25,1,1 / -.25,1,.5",
                   {kFull, kQuarterHalf, kQuarterFull, kQuarterHalf}},
        PresetCase{9,
                   "0,1,.5 / -.25,1,.5 / -.25,1,1 / -.25,1,1",
                   {{0.0f, 1.0f, {0.5f}}, kQuarterHalf, kQuarterFull, kQuarterFull}}));

TEST(SetPresetPattern, AnIndexOutsideTheTableLeavesThePatternAsItWas) {
  // -1 and 10 lie just outside the table, the last two values are the ends of the int range. The
  // smallest int is written as a subtraction because 2147483648 by itself does not fit a 32-bit
  // int.
  for (const int index : {-1, 10, 11, -2147483647 - 1, 2147483647}) {
    SCOPED_TRACE(index);
    BondPattern pattern;
    // Height 2 and width 3 occur in none of the presets above, so a preset loaded by mistake could
    // not pass for these rows.
    tilemap::setPatternText(pattern, "0,2,3/1,1,1");
    tilemap::setPresetPattern(pattern, index);
    expectRows(pattern, {{0.0f, 2.0f, {3.0f}}, {1.0f, 1.0f, {1.0f}}});
  }
}

// Choosing "Herringbone" after "Monk Bond" leaves the Monk Bond rows in the pattern, and the
// herringbone lookup ignores them: it finds the same tiles with and without them.
TEST(SetPresetPattern, HerringboneIgnoresTheRowsLeftByAnotherBond) {
  BondPattern monk;
  tilemap::setPresetPattern(monk, 5);
  const BondPattern empty;
  tilemap::TileParams withMonk = herringboneParams(4.0f, 0.1f);
  withMonk.pattern = &monk;
  // A copy, so the two parameter sets differ in the pattern pointer alone and any difference in
  // the results comes from the rows. Both patterns are held by address and must outlive the
  // lookups.
  tilemap::TileParams withNothing = withMonk;
  withNothing.pattern = &empty;
  // The steps 0.37 and 0.41 do not divide the tile size evenly, so the samples land at varying
  // places within the tiles.
  for (float x = -9.0f; x < 9.0f; x += 0.37f) {
    for (float y = -9.0f; y < 9.0f; y += 0.41f) {
      const tilemap::TilePoint a = tilemap::tileAt(Point3(x, y, 0.0f), withMonk);
      const tilemap::TilePoint b = tilemap::tileAt(Point3(x, y, 0.0f), withNothing);
      ASSERT_EQ(a.edge, b.edge) << x << ", " << y;
      // Tile numbers are compared just for points on a tile; where edge is negative, agreeing on
      // edge is enough.
      if (a.edge >= 0.0f) {
        ASSERT_EQ(a.id, b.id) << x << ", " << y;
      }
    }
  }
  // The lookups must also leave the rows themselves unchanged.
  expectRows(monk, {{0.0f, 1.0f, {1.0f, 1.0f, 0.5f}}, {1.25f, 1.0f, {1.0f, 1.0f, 0.5f}}});
}

}  // namespace
