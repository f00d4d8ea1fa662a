/*
 * Checks how a pattern text such as "0,1,1/.5,.5,1" becomes rows of offset, height and widths, and
 * how row widths and the total height are summed from the lists. Each table case runs twice, once
 * through parsePattern followed by recomputeTotals and once through setPatternText alone, and both
 * routes must leave the same rows. The tests after the table cover a pattern that is filled again,
 * a fresh one, and the start, order and precision of the sums.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maps/tile/pattern/BondPattern.h"
#include "tests/maps/tile/pattern/PatternRows.h"

namespace {

using tilemap::BondPattern;

struct ParseCase {
  std::string text;
  bool accepted;  // what parsePattern reports
  // Expected even when accepted is false: the rows completed before the first one with fewer than
  // three fields.
  std::vector<ExpectedRow> rows;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParsePatternTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsePatternTest, BuildsTheRowsBeforeTheFirstShortRow) {
  BondPattern pattern;
  EXPECT_EQ(tilemap::parsePattern(GetParam().text, pattern), GetParam().accepted);
  // expectRows also compares rowWidth and totalHeight, so the sums must be brought up to date
  // first.
  tilemap::recomputeTotals(pattern);
  expectRows(pattern, GetParam().rows);
}

TEST_P(ParsePatternTest, SetPatternTextGivesTheSameRowsAndTotals) {
  BondPattern pattern;
  tilemap::setPatternText(pattern, GetParam().text);
  expectRows(pattern, GetParam().rows);
}

const std::vector<ExpectedRow> kDefaultRows{{0.0f, 1.0f, {1.0f}}, {0.5f, 0.5f, {1.0f}}};
const std::vector<ExpectedRow> kTwoFullRows{{0.0f, 1.0f, {1.0f}}, {0.5f, 1.0f, {1.0f}}};

// Empty tokens vanish, so "0,,1,,1//0.5,1,1/" still gives two rows and "///" is accepted with
// none, while ",,," is one row without fields and is refused. In "0,1,1/0.5,1/0,1,1" the two-field
// row ends the parse, so the complete third row is not built.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParsePatternTest,
    testing::Values(ParseCase{"0,1,1/.5,.5,1", true, kDefaultRows},
                    ParseCase{" 0 , 1 , 1 / .5 , .5 , 1 /", true, kDefaultRows},
                    ParseCase{"0,,1,,1//0.5,1,1/", true, kTwoFullRows},
                    ParseCase{"0,1,1/0.5,1,1", true, kTwoFullRows},
                    ParseCase{"0,1,1/0.5,1/0,1,1", false, {{0.0f, 1.0f, {1.0f}}}},
                    ParseCase{"0 1 1/.5 .5 1", false, {}},
                    ParseCase{"0,1,1/   /0,1,1", false, {{0.0f, 1.0f, {1.0f}}}},
                    ParseCase{"1e-1,2,3x", true, {{0.1f, 2.0f, {3.0f}}}},
                    ParseCase{"0,1,1,.5,.25,2", true, {{0.0f, 1.0f, {1.0f, 0.5f, 0.25f, 2.0f}}}},
                    ParseCase{"-.25,1,1", true, {{-0.25f, 1.0f, {1.0f}}}}, ParseCase{"", true, {}},
                    ParseCase{"///", true, {}}, ParseCase{"0,1", false, {}},
                    ParseCase{",,,", false, {}}));

TEST(ParsePattern, ReplacesWhatThePatternHeld) {
  BondPattern pattern;
  tilemap::setPatternText(pattern, "0,1,1/.5,1,1/.25,2,1,1");
  tilemap::setPatternText(pattern, "0,3,2");
  expectRows(pattern, {{0.0f, 3.0f, {2.0f}}});
  tilemap::setPatternText(pattern, "");
  expectRows(pattern, {});
}

TEST(ParsePattern, AFreshPatternHasNoRowsAndNoHeight) {
  const BondPattern pattern;
  expectRows(pattern, {});
}

TEST(RecomputeTotals, SumsTheListsInOrder) {
  BondPattern pattern;
  // The stored 99, -1 and 42 match no sum of the lists, so a sum that began from them instead of 0
  // would show.
  pattern.rows = {{0.0f, 99.0f, {1.0f, 0.5f}}, {0.25f, -1.0f, {2.0f}}};
  pattern.heights = {1.0f, 0.5f};
  pattern.totalHeight = 42.0f;
  tilemap::recomputeTotals(pattern);
  EXPECT_EQ(pattern.rows[0].rowWidth, 1.5f);
  EXPECT_EQ(pattern.rows[1].rowWidth, 2.0f);
  EXPECT_EQ(pattern.totalHeight, 1.5f);
}

// Summed first element first in single precision: 2^24 + 1 + 1 stays 2^24 (each 1 is half a
// step there), while 1 + 1 + 2^24 reaches 2^24 + 2.
TEST(RecomputeTotals, AccumulatesInFloatFromTheFirstElement) {
  BondPattern pattern;
  tilemap::setPatternText(pattern, "0,16777216,16777216,1,1/0,1,1,1,16777216/0,1,1");
  EXPECT_EQ(pattern.rows[0].rowWidth, 16777216.0f);
  EXPECT_EQ(pattern.rows[1].rowWidth, 16777218.0f);
  EXPECT_EQ(pattern.totalHeight, 16777216.0f);
}

}  // namespace
