/*
 * Drives a tile map through its parameter block and checks what an update leaves behind: the bond
 * pattern, the derived tile record, the validity interval, and the colours and bumps evaluated
 * from them. The tests write parameters first, then update, then read the results back. Google
 * Test builds a fresh fixture for every test, but within a test one map lives through the whole
 * case table. A value set by one case therefore stays until it is overwritten or the map is reset,
 * and some expectations rest on what the case before left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/maps/tile/map/TestMaps.h"
#include "tests/maps/tile/map/TileMapFixture.h"

namespace {

using namespace tiletest;

// Adds a comparable form of the pattern to the shared fixture, so that a whole pattern can be
// checked with one EXPECT_EQ instead of field by field.
class TileUpdateTest : public TileMapFixture {
 protected:
  // The rows of a pattern as (offset, height, widths).
  struct RowText {
    // The defaulted comparison is exact on floats. That suits the expected values used here, such
    // as 0.25, 0.5 and 1.25, which binary floats hold without rounding.
    float offset, height;
    std::vector<float> widths;
    bool operator==(const RowText&) const = default;
  };
  // Heights live in a list of their own beside the rows, so entry i of both is joined here. This
  // relies on the two lists having the same length.
  static std::vector<RowText> Rows(const BondPattern& pattern) {
    std::vector<RowText> rows;
    for (size_t i = 0; i < pattern.rows.size(); ++i) {
      rows.push_back({pattern.rows[i].offset, pattern.heights[i], pattern.rows[i].widths});
    }
    return rows;
  }
};

// Each style rebuilds the pattern from its own text: the custom text, a preset, or nothing.
TEST_F(TileUpdateTest, StyleChoosesWhereThePatternComesFrom) {
  // Offset 0.25, height 2, then the widths 1 and 3. The text is stored before the loop because
  // style 0, the first case, reads it.
  Set(p_pattern, "0.25, 2, 1, 3");
  struct Case {
    int style;
    std::vector<RowText> rows;
  } cases[] = {
      {0, {{0.25f, 2.0f, {1.0f, 3.0f}}}},
      {2, {{0.0f, 1.0f, {1.0f}}}},                        // "Stack Bond"
      {3, {{0.0f, 1.0f, {1.0f}}, {0.5f, 1.0f, {1.0f}}}},  // "Stretcher Bond"
      {7, {{0.0f, 1.0f, {1.0f, 1.0f, 0.5f}}, {1.25f, 1.0f, {1.0f, 1.0f, 0.5f}}}},   // "Monk Bond"
      {1, {{0.0f, 1.0f, {1.0f, 1.0f, 0.5f}}, {1.25f, 1.0f, {1.0f, 1.0f, 0.5f}}}},   // kept
      {12, {{0.0f, 1.0f, {1.0f, 1.0f, 0.5f}}, {1.25f, 1.0f, {1.0f, 1.0f, 0.5f}}}},  // kept
      {9, {{0.25f, 1.0f, {0.5f}}, {0.0f, 1.0f, {1.0f}}}},   // "English Bond"
      {-1, {{0.25f, 1.0f, {0.5f}}, {0.0f, 1.0f, {1.0f}}}},  // kept
  };
  // The order of the cases matters. Styles 1 and 12 expect the pattern that style 7 built, and -1
  // expects the one from style 9, so moving or inserting a case changes what "kept" means.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Set(p_style, c.style);
    Update();
    EXPECT_EQ(Rows(map->Pattern()), c.rows);
  }
  // Totals are summed again: "English Bond" is two tile heights tall.
  EXPECT_EQ(map->Pattern().totalHeight, 2.0f);
  // The row width shows the new sum better than the height: the preset of style 7 is also two rows
  // tall, but its first row is 1 + 1 + 0.5 = 2.5 wide.
  EXPECT_EQ(map->Pattern().rows[0].rowWidth, 0.5f);
}

// Percentages and degrees are converted and the tile record derived at update.
TEST_F(TileUpdateTest, UpdateConvertsAndDerivesTheTileRecord) {
  // In the second row, 50 percent of width 4 gives a variation of 50 / 200 = 0.25 and a maximum of
  // 4 x 1.5 = 6. In the third, 150 and 250 percent count as 100: variation 0.5, maximum height 2 x
  // 2 = 4, gap variation 1. A switch turns on strictly above 0.0001, so a gap variation of 0.01
  // percent is off and 0.011 percent is on. Style 1 expects the maxima to stay 4 x 2 despite a
  // variation of 0.25.
  struct Case {
    int style;
    float tileWidth2, tileheight2, edgeWidth2, edgeheight2, randRot;
    float randX, randY, randSX, randSY;
    // Expected.
    float widthVar, heightVar, edgeWidthVar, edgeHeightVar, maxWidth, maxHeight, angle;
    bool edgeWidthOn, edgeHeightOn, offsetOn, scaleOn;
  } cases[] = {
      {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 2, 0, false, false, false, false},
      {3,    50,   20,   30, 40,   90,         0.2f, 0,    0,    0.00011f, 0.25f,
       0.1f, 0.3f, 0.4f, 6,  2.4f, 1.5707964f, true, true, true, true},
      {3,    100, 150, 100, 250, 180,        0,    0.0001f, 0.0001f, 0,    0.5f,
       0.5f, 1,   1,   8,   4,   3.1415926f, true, true,    false,   false},
      {3, 0,       0,        0.01f, 0.011f, 0, 0,     0,    0,     0,    0,
       0, 0.0001f, 0.00011f, 4,     2,      0, false, true, false, false},
      {1, 50, 50, 0, 0, 0, 0, 0, 0, 0, 0.25f, 0.25f, 0, 0, 4, 2, 0, false, false, false, false},
  };
  // Every case writes all ten parameters, zeros included, so that no variation from the case
  // before leaks into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.style) + " " + std::to_string(c.tileWidth2));
    Set(p_style, c.style);
    Set(p_tileWidth2, c.tileWidth2);
    Set(p_tileheight2, c.tileheight2);
    Set(p_edgeWidth2, c.edgeWidth2);
    Set(p_edgeheight2, c.edgeheight2);
    Set(p_randRot, c.randRot);
    Set(p_randX, c.randX);
    Set(p_randY, c.randY);
    Set(p_randSX, c.randSX);
    Set(p_randSY, c.randSY);
    Update();
    const TileCache& cache = map->Cache();
    EXPECT_FLOAT_EQ(cache.tileWidthVar, c.widthVar);
    EXPECT_FLOAT_EQ(cache.tileHeightVar, c.heightVar);
    EXPECT_FLOAT_EQ(cache.edgeWidthVar, c.edgeWidthVar);
    EXPECT_FLOAT_EQ(cache.edgeHeightVar, c.edgeHeightVar);
    EXPECT_FLOAT_EQ(cache.maxTileWidth, c.maxWidth);
    EXPECT_FLOAT_EQ(cache.maxTileHeight, c.maxHeight);
    EXPECT_FLOAT_EQ(cache.randRotation, c.angle);
    EXPECT_EQ(cache.edgeWidthVarOn, c.edgeWidthOn);
    EXPECT_EQ(cache.edgeHeightVarOn, c.edgeHeightOn);
    EXPECT_EQ(cache.randOffsetOn, c.offsetOn);
    EXPECT_EQ(cache.randScaleOn, c.scaleOn);
  }
}

// The plain copies of the main block.
TEST_F(TileUpdateTest, UpdateCopiesTheSettings) {
  // Tile sizes, gaps and radii differ from those of a new map (4 x 2, gap 0.1, radii 0.1), so a
  // field that was not copied fails. The Y flip, the publishing switch and the size are left alone
  // and expected at their defaults.
  Set(p_tileWidth, 3.0f);
  Set(p_tileheight, 1.5f);
  Set(p_edgeWidth, 0.2f);
  Set(p_edgeheight, 0.3f);
  Set(p_soften, 3);
  Set(p_softenRad, 0.4f);
  Set(p_round, false);
  Set(p_roundRad, 0.6f);
  Set(p_mapUV, true);
  Set(p_auto, 4);
  Set(p_rotUV, 2);
  Set(p_lock, false);
  Set(p_flipX, false);
  Set(p_center, true);
  Set(p_uvChannel, 7);
  Set(p_centerChannel, 8);
  Set(p_lockEdge, false);
  Update();
  const TileCache& c = map->Cache();
  EXPECT_EQ(c.tileWidth, 3.0f);
  EXPECT_EQ(c.tileheight, 1.5f);
  EXPECT_EQ(c.edgeWidth, 0.2f);
  EXPECT_EQ(c.edgeheight, 0.3f);
  EXPECT_EQ(c.soften, 3);
  EXPECT_EQ(c.softenRadius, 0.4f);
  EXPECT_FALSE(c.roundCorners);
  EXPECT_EQ(c.roundRadius, 0.6f);
  EXPECT_TRUE(c.mapUV);
  EXPECT_EQ(c.autoScale, 4);
  EXPECT_EQ(c.rotation, 2);
  EXPECT_FALSE(c.uniformScale);
  EXPECT_FALSE(c.flipX);
  EXPECT_TRUE(c.flipY);
  EXPECT_TRUE(c.centerMapping);
  EXPECT_TRUE(c.publishId);
  EXPECT_EQ(c.uvChannel, 7);
  EXPECT_EQ(c.centerChannel, 8);
  EXPECT_FALSE(c.lockEdge);
  EXPECT_EQ(c.size, 1.0f);
}

// An animated size narrows the validity to the instant; the next time reads again.
TEST_F(TileUpdateTest, AnimatedSizeNarrowsTheValidity) {
  // Two keys with different values make the size depend on time, so a record made for time 100
  // can't serve time 0.
  ASSERT_TRUE(Main()->SetKey(p_size, 0, 1.0f));
  ASSERT_TRUE(Main()->SetKey(p_size, 100, 2.0f));
  Interval valid = FOREVER;
  map->Update(100, valid);
  EXPECT_FALSE(valid.InInterval(0));
  EXPECT_EQ(map->Cache().size, 2.0f);
  // Update narrows the interval it is handed, so it is widened again before the second call.
  valid = FOREVER;
  map->Update(0, valid);
  EXPECT_EQ(map->Cache().size, 1.0f);
}

// A custom pattern with a negative offset shifts course r by |offset| x r tile widths.
TEST_F(TileUpdateTest, CustomPatternReachesTheColours) {
  // With tiles 4 wide, an offset of -.25 moves each course by one unit more than the course below
  // it.
  Set(p_style, 0);
  Set(p_pattern, "-.25,1,1");
  // Without softening and round corners a point takes exactly one of the two colours, which lets
  // the checks compare for equality. The white probes lie midway between two joints: -1 between -3
  // and 1, and 0 between -2 and 2.
  Set(p_soften, kSoftenNone);
  Set(p_round, false);
  Update();
  // Course 3 (y 6..8) shifted by 3 units: its joints lie at x = -3 + 4j.
  const AColor white(1.0f, 1.0f, 1.0f, 1.0f), black(0.0f, 0.0f, 0.0f, 1.0f);
  EXPECT_EQ(ColorAt({-3.0f, 7.0f, 0.0f}), black);
  EXPECT_EQ(ColorAt({1.0f, 7.0f, 0.0f}), black);
  EXPECT_EQ(ColorAt({-1.0f, 7.0f, 0.0f}), white);
  // Course -2 (y -4..-2) shifted by -2 units: joints at x = 2 + 4j.
  EXPECT_EQ(ColorAt({2.0f, -3.0f, 0.0f}), black);
  EXPECT_EQ(ColorAt({0.0f, -3.0f, 0.0f}), white);
}

// Whatever the user types as the custom pattern, evaluation stays finite: a colour between
// the two colours, a finite bump.
TEST_F(TileUpdateTest, BadPatternTextsNeverBreakTheEvaluation) {
  // The long texts stress size rather than syntax: about a million digits in one field, and 5000
  // rows of height 0.001. The byte text steps by 37, which is odd, so it runs through all 256
  // values, zero included, 16 times. The last entry in the list passes its length of 12 because a
  // plain literal would end at the embedded null.
  std::string megabyte(1 << 20, '7');
  std::string manyRows;
  for (int i = 0; i < 5000; ++i) manyRows += "0.5,0.001,0.002,0.003/";
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 37) & 0xff);
  const std::string texts[] = {
      "",
      "/////",
      ",,,,",
      "0 1 1/.5 .5 1",
      "1e308,1e308,1e308",
      "-1e308,1e308,-1e308",
      "nan,nan,nan",
      "inf,inf,inf/-inf,-inf,-inf",
      "-0,-0,-0",
      "0,0,0/0,0,0",
      "0,-1,-1/0,1,-2",
      "1e-45,1e-45,1e-45",
      "1e38,1,1e38,-1e38",
      "a,b,c/d,e,f",
      "-,-,-",
      "0,1,1" + std::string(100000, ','),
      megabyte,
      megabyte + ",1,1",
      manyRows,
      bytes,
      std::string("0,1,1\0/0,1,1", 12),
  };
  map->SetSubTexmap(kSlotMap2,
                    new FixedMap(AColor(0.0f, 0.0f, 0.0f, 1.0f), 0.0f, Point3(0.25f, 0.5f, 0.75f)));
  Set(p_style, 0);
  Set(p_mapUV, true);
  Set(p_rotUV, kRotationRandom);
  Set(p_randX, 0.3f);
  Set(p_randSX, 0.3f);
  for (const std::string& text : texts) {
    // Only the first 40 characters go into the trace, which keeps a failure readable for the
    // megabyte texts.
    SCOPED_TRACE(text.substr(0, 40));
    // Written directly rather than through Set, because an ASSERT inside a helper leaves only the
    // helper, while this one ends the test.
    ASSERT_TRUE(Main()->SetValue(p_pattern, 0, text));
    Update();
    for (int i = 0; i < 50; ++i) {
      const float f = static_cast<float>(i);
      // The 50 probes run from (-300, -150) to about (371, 208), so courses and tiles on both
      // sides of the origin are looked up.
      const Point3 p(f * 13.7f - 300.0f, f * 7.3f - 150.0f, 0.0f);
      const AColor c = ColorAt(p);
      for (float v : {c.r, c.g, c.b, c.a}) {
        ASSERT_TRUE(std::isfinite(v));
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
      }
      const Point3 n = BumpAt(p);
      for (float v : {n.x, n.y, n.z}) ASSERT_TRUE(std::isfinite(v));
    }
  }
}

// Sizes and spans no tile can be told apart in give the gap colour everywhere.
TEST_F(TileUpdateTest, DegenerateSizesGiveTheGap) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    ParamID id;
    float value;
  } cases[] = {{p_size, 0.0f},       {p_size, nan},      {p_tileWidth, 0.0f},
               {p_tileheight, 0.0f}, {p_tileWidth, inf}, {p_tileheight, nan}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
    // Resetting first keeps the bad value of the previous case out of this one, so each parameter
    // is tested alone. The point (2, 1) is the middle of a tile at the default 4 x 2, so getting
    // the gap there comes from the bad value.
    map->Reset();
    Set(c.id, c.value);
    Update();
    for (const Point3& p :
         {Point3(2.0f, 1.0f, 0.0f), Point3(0.0f, 0.0f, 0.0f), Point3(-7.0f, 3.0f, 2.0f)}) {
      EXPECT_EQ(ColorAt(p), AColor(0.0f, 0.0f, 0.0f, 1.0f));
      EXPECT_EQ(BumpAt(p), Point3(0.0f, 0.0f, 0.0f));
    }
  }
}

}  // namespace
