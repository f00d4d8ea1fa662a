/*
 * Feeds malformed, extreme and random pattern texts to the parser and then looks up a fixed set of
 * points in the resulting pattern. A lookup must give either the gap or a tile with an edge value
 * from 0 to 1 and finite coordinates. The table of named texts also fixes the parser's verdict,
 * the number of rows kept and whether tiles are found at all, while the two random tests check
 * only rules that hold for any text. All of them share lookUpEverywhere, which does the per-point
 * checks and returns a count of hits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "maps/tile/pattern/BondPattern.h"
#include "maps/tile/pattern/TileEval.h"
#include "tests/maps/tile/TileTestParams.h"

namespace {

using tilemap::BondPattern;
using tilemap::TilePoint;

// The expectation covers both settings together, since the hits of the plain and the busy lookup
// are added into one count.
enum class Lookup {
  kGapEverywhere,  // no point lies on a tile
  kTilesFound,     // some points lie on tiles, every answer finite
};

// A refused text can still leave rows behind, so the verdict and the row count are separate
// expectations: "ThousandsOfRowsThenAShortOne" is refused yet keeps 5000 rows.
struct BadTextCase {
  const char* name;
  std::string text;
  bool accepted;
  std::size_t rows;
  Lookup lookup;
};

// Google Test finds this by argument-dependent lookup, so it must stay in the namespace of
// BadTextCase. It prints the name alone, as some texts are a megabyte long.
void PrintTo(const BadTextCase& c, std::ostream* os) { *os << c.name; }

// Reserving the full length first avoids repeated regrowth for texts such as 200000 copies of a
// row. Zero copies give an empty text.
std::string repeat(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Infinity and NaN in any one coordinate both count as a failure.
bool finite(const Point3& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Every setting that adds arithmetic: soft and round borders, gap variation, per-tile mapping.
tilemap::TileParams busyParams(const BondPattern& pattern) {
  tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.1f);
  params.soften = tilemap::kSoftenRound;
  params.softenRadius = 0.1f;
  params.roundCorners = true;
  params.roundRadius = 0.3f;
  // The amount and its switch are both set by hand, because no map update runs here to derive one
  // from the other.
  params.edgeWidthVar = 0.5f;
  params.edgeWidthVarOn = true;
  params.mapUV = true;
  params.autoScale = tilemap::kAutoScaleFit;
  params.rotation = tilemap::kRotationRandom;
  params.randRotation = 1.0f;
  params.centerMapping = true;
  return params;
}

// The steps of 1.3 and 0.7 don't divide the 4 x 2 tile evenly, so the grid lands at many different
// places within tiles, over roughly nine tiles and ten courses on either side of the origin.
std::vector<Point3> probePoints() {
  std::vector<Point3> points;
  for (float x = -37.0f; x < 37.0f; x += 1.3f) {
    for (float y = -21.0f; y < 21.0f; y += 0.7f) points.emplace_back(x, y, 0.5f);
  }
  // Far points test lost precision and overflow: near 1e9 neighbouring floats are 64 apart, many
  // tile widths, and 1e30 is far beyond any integer type. NaN and infinity are probed in either
  // coordinate.
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Point3& p :
       {Point3(1e9f, 1e9f, 0.0f), Point3(-1e9f, 3.0f, 0.0f), Point3(1e30f, 0.0f, 0.0f),
        Point3(3.0f, 1e20f, 0.0f), Point3(nan, 1.0f, 0.0f), Point3(1.0f, nan, 0.0f),
        Point3(0.0f, inf, 0.0f), Point3(-inf, -inf, 0.0f)}) {
    points.push_back(p);
  }
  return points;
}

// Looks up every probe in both the plain and the busy settings; returns how many lay on tiles.
int lookUpEverywhere(const BondPattern& pattern) {
  // Built once and shared, since this function runs for more than two thousand patterns.
  static const std::vector<Point3> points = probePoints();
  int onTiles = 0;
  for (const tilemap::TileParams& params :
       {bondParams(pattern, 4.0f, 2.0f, 0.1f), busyParams(pattern)}) {
    for (const Point3& p : points) {
      const TilePoint tile = tilemap::tileAt(p, params);
      // Gap answers are skipped before the finiteness checks, so their coordinates are not judged.
      // A NaN edge equals nothing, so it is not taken for the gap and fails the range checks
      // below.
      if (tile.edge == tilemap::kGapEdge) continue;
      ++onTiles;
      EXPECT_GE(tile.edge, 0.0f);
      EXPECT_LE(tile.edge, 1.0f);
      EXPECT_TRUE(finite(tile.uvw)) << p.x << ", " << p.y;
      EXPECT_TRUE(finite(tile.centre)) << p.x << ", " << p.y;
    }
  }
  return onTiles;
}

// A row of bytes that are no number, then a piece of one field.
constexpr char kBytes[] = "\0\xff,\x80\x01,1/\x7f";

class BadPatternTextTest : public testing::TestWithParam<BadTextCase> {};

// Parsing and summing are called as separate steps here so that the parser's verdict can be
// checked. The totals are computed even after a refusal, because the rows that were kept are
// looked up all the same.
TEST_P(BadPatternTextTest, ParsesWithoutHarmAndLooksUpFiniteTilesOrTheGap) {
  const BadTextCase& c = GetParam();
  BondPattern pattern;
  EXPECT_EQ(tilemap::parsePattern(c.text, pattern), c.accepted);
  tilemap::recomputeTotals(pattern);
  EXPECT_EQ(pattern.rows.size(), c.rows);
  EXPECT_EQ(pattern.heights.size(), c.rows);
  const int onTiles = lookUpEverywhere(pattern);
  if (c.lookup == Lookup::kGapEverywhere) {
    EXPECT_EQ(onTiles, 0);
  } else {
    EXPECT_GT(onTiles, 0);
  }
}

// Several cases sit on a float limit once multiplied by the tile width of 4. 3.4e38 fits a float
// but its period does not; 1e38 with -.99e38 leaves a finite period of about 4e36 although the
// first tile, 4e38, is infinite; 1e39 and -1e39 become opposite infinities whose sum is NaN. The
// byte text is built with its array size less the terminator, so its embedded null stays in. Test
// names carry only the index, so inserting a case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadPatternTextTest,
    testing::Values(
        BadTextCase{"Empty", "", true, 0, Lookup::kGapEverywhere},
        BadTextCase{"OnlySlashes", "/////", true, 0, Lookup::kGapEverywhere},
        BadTextCase{"OnlyCommas", ",,,,/,,", false, 0, Lookup::kGapEverywhere},
        BadTextCase{"OnlySpaces", "     ", false, 0, Lookup::kGapEverywhere},
        BadTextCase{"SpacesForCommas", "0 1 1 / 0.5 1 1", false, 0, Lookup::kGapEverywhere},
        BadTextCase{"HugeWidth", "0,1,1e308", true, 1, Lookup::kGapEverywhere},
        BadTextCase{"HugeHeight", "0,1e308,1", true, 1, Lookup::kGapEverywhere},
        BadTextCase{"HugeOffset", "1e308,1,1", true, 1, Lookup::kGapEverywhere},
        BadTextCase{"HugeNegativeOffset", "-1e308,1,1", true, 1, Lookup::kGapEverywhere},
        BadTextCase{"PeriodBeyondFloat", "0,1,3.4e38", true, 1, Lookup::kGapEverywhere},
        BadTextCase{"HeightsCancellingToNaN", "0,1e39,1/0,-1e39,1", true, 2,
                    Lookup::kGapEverywhere},
        BadTextCase{"InfiniteTileInAFinitePeriod", "0,1,1e38,-.99e38", true, 1,
                    Lookup::kGapEverywhere},
        BadTextCase{"WideButFinite", "0,1,1e30", true, 1, Lookup::kTilesFound},
        BadTextCase{"NegativeWidth", "0,1,-1", true, 1, Lookup::kGapEverywhere},
        BadTextCase{"NegativeHeight", "0,-1,1", true, 1, Lookup::kGapEverywhere},
        BadTextCase{"MixedSignWidths", "0,1,2,-1", true, 1, Lookup::kTilesFound},
        BadTextCase{"ZeroWidths", "0,1,0,0,0", true, 1, Lookup::kGapEverywhere},
        BadTextCase{"ZeroHeight", "0,0,1", true, 1, Lookup::kGapEverywhere},
        BadTextCase{"NaNWords", "nan,nan,nan", true, 1, Lookup::kGapEverywhere},
        BadTextCase{"InfWords", "inf,inf,inf/-inf,1,1", true, 2, Lookup::kTilesFound},
        BadTextCase{"NaNOffset", "nan,1,1", true, 1, Lookup::kTilesFound},
        BadTextCase{"Bytes", std::string(kBytes, sizeof kBytes - 1), false, 1,
                    Lookup::kGapEverywhere},
        BadTextCase{"HexAndWords", "0x1,one,2", true, 1, Lookup::kGapEverywhere},
        BadTextCase{"NegativeOffsetFarRows", "-1e30,1,1", true, 1, Lookup::kTilesFound},
        BadTextCase{"AMegabyteOfDigits", std::string(1000000, '7') + ",1,1", true, 1,
                    Lookup::kGapEverywhere},
        BadTextCase{"TwoHundredThousandRows", repeat("0,1,1/", 200000), true, 200000,
                    Lookup::kTilesFound},
        BadTextCase{"AHundredThousandWidths", "0,1," + repeat("1,", 100000), true, 1,
                    Lookup::kTilesFound},
        BadTextCase{"ThousandsOfRowsThenAShortOne",
                    repeat("0,1,1/", 5000) + "0,1/" + repeat("0,1,1/", 5000), false, 5000,
                    Lookup::kTilesFound}));

// Rows drawn from extreme numbers: whatever the sums overflow or cancel to, every lookup is
// finite or the gap.
TEST(BadPatternText, RandomRowsOfExtremeNumbersLookUpFiniteTilesOrTheGap) {
  // The values are picked for their sums: 3e38 twice overflows, 1e38 and -1e38 cancel, 1e-45 is a
  // denormal, and 16777216 is 2^24, above which adding 1 can be lost to rounding.
  const std::vector<std::string> numbers = {"0",     "-0",    "1",     ".5",       "-.25",
                                            "1e38",  "-1e38", "3e38",  "-3e38",    "1e-38",
                                            "1e-45", "1e30",  "-1e30", "16777216", "nan"};
  // A fixed seed makes the trials repeat from run to run with the same standard library.
  std::mt19937 generator(7u);
  std::uniform_int_distribution<std::size_t> pick(0, numbers.size() - 1);
  // Three is the smallest full row: offset, height and one width. Six fields give four widths.
  std::uniform_int_distribution<int> fields(3, 6);
  std::uniform_int_distribution<int> rows(1, 4);
  for (int trial = 0; trial < 600; ++trial) {
    std::string text;
    // Counting down draws the row count once; a draw in the loop condition would pick a new limit
    // on each pass.
    for (int r = rows(generator); r > 0; --r) {
      for (int f = fields(generator); f > 0; --f) text += numbers[pick(generator)] + ",";
      text += "/";
    }
    SCOPED_TRACE(text);
    BondPattern pattern;
    tilemap::setPatternText(pattern, text);
    // The count is ignored, because a random pattern may rightly be gap everywhere; the checks
    // inside the call are what matter.
    lookUpEverywhere(pattern);
  }
}

// Texts drawn from the characters of the syntax: the lists always match, every row holds a
// width, the totals are the sums, and every lookup is finite or the gap.
TEST(BadPatternText, RandomTextsKeepThePatternWhole) {
  // With signs, points, both exponent letters and an x, the draws can form exponents, hex prefixes
  // and broken numbers as well as plain fields.
  const std::string alphabet = "0123456789.,/-+eE x";
  std::mt19937 generator(20261221u);
  std::uniform_int_distribution<std::size_t> length(0, 40);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int trial = 0; trial < 1500; ++trial) {
    // A length of 0 is possible, so the empty text is among the inputs.
    std::string text(length(generator), ' ');
    for (char& ch : text) ch = alphabet[pick(generator)];
    SCOPED_TRACE(text);
    BondPattern pattern;
    tilemap::setPatternText(pattern, text);
    ASSERT_EQ(pattern.rows.size(), pattern.heights.size());
    // Summed in float and in list order, because the comparison is exact; a double or another
    // order could round differently.
    float total = 0.0f;
    for (std::size_t i = 0; i < pattern.rows.size(); ++i) {
      ASSERT_FALSE(pattern.rows[i].widths.empty());
      float width = 0.0f;
      for (const float w : pattern.rows[i].widths) width += w;
      // NaN never equals itself, so a sum such as infinity minus infinity needs its own branch.
      // Equal infinities pass the plain comparison.
      EXPECT_TRUE(pattern.rows[i].rowWidth == width ||
                  (std::isnan(width) && std::isnan(pattern.rows[i].rowWidth)));
      total += pattern.heights[i];
    }
    // For a pattern without rows the loop adds nothing, so the total height must be 0.
    EXPECT_TRUE(pattern.totalHeight == total ||
                (std::isnan(total) && std::isnan(pattern.totalHeight)));
    lookUpEverywhere(pattern);
  }
}

}  // namespace
