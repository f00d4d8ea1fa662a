#include <gtest/gtest.h>

#include <string>

#include "tests/maps/tile/map/TestMaps.h"
#include "tests/maps/tile/map/TileMapFixture.h"

namespace {

using namespace tiletest;

const AColor kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Point3 kZero(0.0f, 0.0f, 0.0f);
const Point3 kGapBump(0.3f, -0.2f, 0.5f);

// "Linear" soften 0.1 makes the edge factor's slope 10 across a tile's soft border.
class TileBumpTest : public TileMapFixture {
 protected:
  TileBumpTest() {
    Set(p_soften, kSoftenLinear);
    pattern = StretcherBond();
    params = NewMapParams(pattern);
    params.soften = kSoftenLinear;
  }
  float Edge(const Point3& p) const { return tileAt(p, params).edge; }

  BondPattern pattern;
  TileParams params;
};

// In the gap the bump is the gap colour's map's, while it is on; the output filter leaves it.
TEST_F(TileBumpTest, GapGivesTheGapMapsBumpUnfiltered) {
  ASSERT_TRUE(OutputBlock()->SetValue(kOutputBumpAmount, 0, 2.0f));
  Update();
  const Point3 gap(0.02f, 1.0f, 0.0f);
  EXPECT_EQ(BumpAt(gap), kZero);
  map->SetSubTexmap(kSlotMap2, new FixedMap(kWhite, 0.5f, kGapBump));
  Update();
  EXPECT_EQ(BumpAt(gap), kGapBump);
  Set(p_map2Enabled, false);
  Update();
  EXPECT_EQ(BumpAt(gap), kZero);
}

// A point whose bump samples straddle a tile border answers the gap's bump.
TEST_F(TileBumpTest, SamplesAcrossABorderGiveTheGapBump) {
  map->SetSubTexmap(kSlotMap2, new FixedMap(kWhite, 0.5f, kGapBump));
  Update();
  struct Case {
    Point3 p;
    bool straddles;
  } cases[] = {
      {{3.9495f, 1.0f, 0.0f}, true},   // u + 0.001 crosses the right side at 3.95
      {{2.0f, 1.9495f, 0.0f}, true},   // v + 0.001 crosses the top at 1.95
      {{0.0505f, 1.0f, 0.0f}, false},  // u + 0.001 moves away from the left side
      {{3.9485f, 1.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p.x) + ", " + std::to_string(c.p.y));
    ASSERT_GE(Edge(c.p), 0.0f);
    const bool crosses = Edge(c.p + Point3(0.001f, 0.0f, 0.0f)) < 0.0f ||
                         Edge(c.p + Point3(0.0f, 0.001f, 0.0f)) < 0.0f;
    ASSERT_EQ(crosses, c.straddles);
    const Point3 n = BumpAt(c.p);
    if (c.straddles) {
      EXPECT_EQ(n, kGapBump);
    } else {
      EXPECT_NE(n, kGapBump);
    }
  }
}

// Map-channel mappings: the edge factor's differences along u and v, weighted by the mapping
// basis (here the identity), times the difference of the colours' mono values.
TEST_F(TileBumpTest, ChannelMappingTakesTheSlopeAlongUAndV) {
  Update();
  const Point3 points[] = {{0.1f, 1.0f, 0.0f},
                           {2.0f, 0.12f, 0.0f},
                           {3.91f, 1.0f, 0.0f},
                           {2.0f, 1.0f, 0.0f},
                           {1.0f, 3.9f, 0.0f}};
  for (const Point3& p : points) {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
    const float e = Edge(p);
    const float du = (Edge(p + Point3(0.001f, 0.0f, 0.0f)) - e) * 999.99994f;
    const float dv = (Edge(p + Point3(0.0f, 0.001f, 0.0f)) - e) * 999.99994f;
    // White tiles (mono 1) fading into black (mono 0).
    const Point3 expected = (Point3(1.0f, 0.0f, 0.0f) * du + Point3(0.0f, 1.0f, 0.0f) * dv) * -1.0f;
    ExpectPointNear(BumpAt(p), expected, 1e-4f);
  }
  // Across the left side's soft border the edge rises by 10 per unit.
  ExpectPointNear(BumpAt({0.1f, 1.0f, 0.0f}), Point3(-10.0f, 0.0f, 0.0f), 2e-2f);
  ExpectPointNear(BumpAt({2.0f, 1.0f, 0.0f}), kZero);
}

// Other mappings: the differences along the three basis vectors, brought out of object space
// and negated.
TEST_F(TileBumpTest, ObjectMappingTakesTheSlopeAlongTheBasis) {
  ASSERT_TRUE(Coords()->SetValue(xyz_map, 0, 2));  // "Object XYZ"
  Update();
  const Point3 points[] = {{0.1f, 1.0f, 0.0f}, {2.0f, 0.12f, 0.0f}, {3.91f, 1.0f, 0.5f}};
  for (const Point3& p : points) {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
    sc.SetP(p);
    const float e = Edge(p);
    const Point3 g((Edge(p + Point3(0.001f, 0.0f, 0.0f)) - e) * 999.99994f,
                   (Edge(p + Point3(0.0f, 0.001f, 0.0f)) - e) * 999.99994f,
                   (Edge(p + Point3(0.0f, 0.0f, 0.001f)) - e) * 999.99994f);
    // Object space is camera space here: the slope negated, times (0 - 1).
    ExpectPointNear(map->EvalNormalPerturb(sc), g, 1e-4f);
  }
  sc.SetP({0.1f, 1.0f, 0.0f});
  ExpectPointNear(map->EvalNormalPerturb(sc), Point3(10.0f, 0.0f, 0.0f), 2e-2f);
}

// The colour maps' mono values set the height step and their bumps weigh as their colours do:
// the tile colour's bump on the open face, the second colour's towards the gap.
TEST_F(TileBumpTest, ColourMapsBumpWhereTheirColoursShow) {
  const Point3 b1(1.0f, 2.0f, 3.0f), b2(-4.0f, 0.5f, 0.25f);
  map->SetSubTexmap(kSlotMap1, new FixedMap(kWhite, 0.8f, b1));
  map->SetSubTexmap(kSlotMap2, new FixedMap(kWhite, 0.3f, b2));
  Update();
  ExpectPointNear(BumpAt({2.0f, 1.0f, 0.0f}), b1);
  const Point3 p(0.09f, 1.0f, 0.0f);
  const float e = Edge(p);
  ASSERT_GT(e, 0.0f);
  ASSERT_LT(e, 1.0f);
  const float du = (Edge(p + Point3(0.001f, 0.0f, 0.0f)) - e) * 999.99994f;
  const Point3 expected = Point3(du, 0.0f, 0.0f) * (0.3f - 0.8f) + b1 * e + b2 * (1.0f - e);
  ExpectPointNear(BumpAt(p), expected, 1e-4f);

  // Off, a map gives its colour's mean and no bump.
  Set(p_map1Enabled, false);
  Update();
  ExpectPointNear(BumpAt(p), Point3(du, 0.0f, 0.0f) * (0.3f - 1.0f) + b2 * (1.0f - e), 1e-4f);

  // Without the lock the second colour is colour 3 (grey, mean 0.5).
  Set(p_map1Enabled, true);
  Set(p_lockEdge, false);
  Update();
  ExpectPointNear(BumpAt(p), Point3(du, 0.0f, 0.0f) * (0.5f - 0.8f) + b1 * e, 1e-4f);
}

// The output filter scales and inverts the tile's bump.
TEST_F(TileBumpTest, OutputFiltersTheTileBump) {
  ASSERT_TRUE(OutputBlock()->SetValue(kOutputBumpAmount, 0, 2.0f));
  ASSERT_TRUE(OutputBlock()->SetValue(kOutputInvert, 0, true));
  Update();
  ExpectPointNear(BumpAt({0.1f, 1.0f, 0.0f}), Point3(20.0f, 0.0f, 0.0f), 4e-2f);
}

// With tile mapping on, the colour maps' bumps come through the tile's context.
TEST_F(TileBumpTest, ColourMapsBumpThroughTheTileContext) {
  map->SetSubTexmap(kSlotMap1, new ChannelMap(1));
  Set(p_mapUV, true);
  Set(p_flipX, false);
  Set(p_flipY, false);
  Set(p_soften, kSoftenNone);
  Update();
  const Point3 p(1.0f, 3.0f, 0.0f);  // second course, tile -1.95..1.95 x 2.05..3.95
  // Flat face: the bump is map 1's, which answers the tile coordinates.
  ExpectPointNear(BumpAt(p), Point3(2.95f / 3.9f, 0.5f, 0.0f), 1e-6f);
}

// With tile mapping and a radius map on, the slope comes from the edge factors of the scaled
// radius, and the tile colour's map reads the tile's coordinates: its mono value (their u) sets
// the height step and its bump (the coordinates) shows on the face.
TEST_F(TileBumpTest, TileMappingAndARadiusMapTogether) {
  map->SetSubTexmap(kSlotMap1, new ChannelMap(1));
  map->SetSubTexmap(kSlotSoftenMap, new FixedMap(kWhite, 0.5f));
  Set(p_mapUV, true);
  Set(p_flipX, false);
  Set(p_flipY, false);
  Update();
  params.softenRadius = 0.05f;  // 0.1 times the radius map's 0.5
  TileParams mapped = params;
  mapped.mapUV = true;
  mapped.flipX = false;
  mapped.flipY = false;
  const Point3 points[] = {{0.08f, 1.0f, 0.0f}, {2.0f, 1.97f - 0.05f, 0.0f}, {2.0f, 1.0f, 0.0f}};
  for (const Point3& p : points) {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
    const float e = Edge(p);
    ASSERT_GE(e, 0.0f);
    const float du = (Edge(p + Point3(0.001f, 0.0f, 0.0f)) - e) * 999.99994f;
    const float dv = (Edge(p + Point3(0.0f, 0.001f, 0.0f)) - e) * 999.99994f;
    const Point3 uvw = tileAt(p, mapped).uvw;
    // Fading into the black gap colour: mono 0, no bump.
    const Point3 expected = Point3(du, dv, 0.0f) * (0.0f - uvw.x) + uvw * e;
    ExpectPointNear(BumpAt(p), expected, 1e-4f);
  }
}

TEST_F(TileBumpTest, MapsOffGiveNoBump) {
  map->SetSubTexmap(kSlotMap2, new FixedMap(kWhite, 0.5f, kGapBump));
  Update();
  At({0.02f, 1.0f, 0.0f});
  sc.doMaps = false;
  EXPECT_EQ(map->EvalNormalPerturb(sc), kZero);
}

}  // namespace
