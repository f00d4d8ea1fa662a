#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/maps/tile/map/TestMaps.h"
#include "tests/maps/tile/map/TileMapFixture.h"

namespace {

using namespace tiletest;

const AColor kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const AColor kBlack(0.0f, 0.0f, 0.0f, 1.0f);

class TileColorTest : public TileMapFixture {};

// A new map: white stretcher-bond tiles 4 x 2 on black gaps 0.1 wide, "Round" soften 0.1. The
// first course's first tile spans 0.05..3.95 x 0.05..1.95.
TEST_F(TileColorTest, NewMapGivesWhiteTilesOnBlackGaps) {
  Update();
  const float roundAtHalfRadius = std::sqrt(1.0f - 0.5f * 0.5f);  // sqrt(0.75)
  struct Case {
    Point3 p;
    float grey;
  } cases[] = {
      {{2.0f, 1.0f, 0.0f}, 1.0f},               // tile centre
      {{6.0f, 1.0f, 0.0f}, 1.0f},               // next tile of the first course
      {{1.0f, 3.0f, 0.5f}, 1.0f},               // second course, shifted by half a tile
      {{0.02f, 1.0f, 0.0f}, 0.0f},              // vertical gap
      {{2.0f, 1.98f, 0.0f}, 0.0f},              // horizontal gap
      {{6.0f, 3.0f, 0.0f}, 0.0f},               // second course's joint at x = 2 + 4j
      {{0.1f, 1.0f, 0.0f}, roundAtHalfRadius},  // 0.05 inside the left side
      {{3.9f, 1.0f, 0.0f}, roundAtHalfRadius},  // 0.05 inside the right side
      {{2.0f, 0.1f, 0.0f}, roundAtHalfRadius},  // 0.05 inside the bottom
      {{2.0f, 1.9f, 0.0f}, roundAtHalfRadius},  // 0.05 inside the top
      {{0.06f, 0.06f, 0.0f}, 0.0f},             // cut away by the round corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p.x) + ", " + std::to_string(c.p.y));
    const AColor color = ColorAt(c.p);
    ExpectColorNear(color, AColor(c.grey, c.grey, c.grey, 1.0f), 2e-6f);
    EXPECT_NEAR(map->EvalMono(At(c.p)), c.grey, 2e-6f);
  }
  EXPECT_NEAR(roundAtHalfRadius, 0.866f, 1e-3f);
}

// Every point of a new map against the lookup called with the record written by hand.
TEST_F(TileColorTest, ColourFollowsTheEdgeFactorOfTheLookup) {
  Update();
  const BondPattern pattern = StretcherBond();
  const TileParams params = NewMapParams(pattern);
  int soft = 0;
  for (int i = 0; i < 400; ++i) {
    const Point3 p(static_cast<float>(i) * 0.0731f - 7.0f, static_cast<float>(i) * 0.0419f - 5.0f,
                   0.25f);
    const TilePoint tile = tileAt(p, params);
    const float grey = tile.edge < 0.0f ? 0.0f : tile.edge;
    ExpectColorNear(ColorAt(p), AColor(grey, grey, grey, 1.0f));
    if (grey > 0.0f && grey < 1.0f) ++soft;
  }
  EXPECT_GT(soft, 0);
}

// With the lock off the tiles fade into colour 3; the gaps keep colour 2.
TEST_F(TileColorTest, LockOffFadesIntoColourThree) {
  Set(p_lockEdge, false);
  Set(p_color3, Color(1.0f, 0.0f, 0.0f));
  Set(p_color2, Color(0.0f, 0.0f, 0.25f));
  Update();
  const float e = std::sqrt(0.75f);
  ExpectColorNear(ColorAt({2.0f, 1.0f, 0.0f}), kWhite);
  ExpectColorNear(ColorAt({0.1f, 1.0f, 0.0f}), AColor(1.0f, e, e, 1.0f), 2e-6f);
  ExpectColorNear(ColorAt({0.02f, 1.0f, 0.0f}), AColor(0.0f, 0.0f, 0.25f, 1.0f));

  Set(p_lockEdge, true);
  Update();
  ExpectColorNear(ColorAt({0.1f, 1.0f, 0.0f}), AColor(e, e, e + 0.25f * (1.0f - e), 1.0f), 2e-6f);
}

TEST_F(TileColorTest, ColoursAreClampedWhenCached) {
  Set(p_color1, Color(2.0f, -1.0f, 0.5f));
  Update();
  ExpectColorNear(ColorAt({2.0f, 1.0f, 0.0f}), AColor(1.0f, 0.0f, 0.5f, 1.0f));
}

// The three colour maps mix by the edge factor, alpha included, each only while on.
TEST_F(TileColorTest, ColourMapsReplaceTheirColoursWhileOn) {
  const AColor m1(0.2f, 0.4f, 0.6f, 0.5f), m2(0.9f, 0.1f, 0.0f, 0.25f), m3(0.0f, 1.0f, 0.0f, 1.0f);
  map->SetSubTexmap(kSlotMap1, new FixedMap(m1));
  map->SetSubTexmap(kSlotMap2, new FixedMap(m2));
  map->SetSubTexmap(kSlotMap3, new FixedMap(m3));
  const float e = std::sqrt(0.75f);
  struct Case {
    bool lockEdge, on1, on2, on3;
  } cases[] = {{true, true, true, true},  {true, false, true, true},  {true, true, false, true},
               {false, true, true, true}, {false, true, true, false}, {false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lockEdge) + std::to_string(c.on1) + std::to_string(c.on2) +
                 std::to_string(c.on3));
    Set(p_lockEdge, c.lockEdge);
    Set(p_map1Enabled, c.on1);
    Set(p_map2Enabled, c.on2);
    Set(p_map3Enabled, c.on3);
    Update();
    const AColor tile = c.on1 ? m1 : kWhite;
    const AColor gap = c.on2 ? m2 : kBlack;
    const AColor fade = c.lockEdge ? gap : (c.on3 ? m3 : AColor(0.5f, 0.5f, 0.5f, 1.0f));
    ExpectColorNear(ColorAt({2.0f, 1.0f, 0.0f}), tile);
    ExpectColorNear(ColorAt({0.02f, 1.0f, 0.0f}), gap);
    ExpectColorNear(ColorAt({0.1f, 1.0f, 0.0f}), tile * e + fade * (1.0f - e), 2e-6f);
  }
}

// A colour map that is assigned but off is never asked.
TEST_F(TileColorTest, MapThatIsOffIsNotEvaluated) {
  auto* probe = new ProbeMap;
  map->SetSubTexmap(kSlotMap1, probe);
  Set(p_map1Enabled, false);
  Update();
  ExpectColorNear(ColorAt({2.0f, 1.0f, 0.0f}), kWhite);
  map->EvalNormalPerturb(At({0.1f, 1.0f, 0.0f}));
  EXPECT_TRUE(probe->seen.empty());
}

// Maps off give opaque black and leave nothing in the context's cache.
TEST_F(TileColorTest, MapsOffGiveOpaqueBlackAndCacheNothing) {
  Update();
  At({2.0f, 1.0f, 0.0f});
  sc.doMaps = false;
  EXPECT_EQ(map->EvalColor(sc), kBlack);
  EXPECT_EQ(map->EvalMono(sc), 0.0f);
  EXPECT_EQ(map->EvalNormalPerturb(sc), Point3(0.0f, 0.0f, 0.0f));
  sc.doMaps = true;
  EXPECT_EQ(map->EvalColor(sc), kWhite);
}

// A second evaluation for one sample is the cached result, even after a change of the map.
TEST_F(TileColorTest, ResultIsCachedPerSample) {
  Update();
  At({2.0f, 1.0f, 0.0f});
  EXPECT_EQ(map->EvalColor(sc), kWhite);
  Set(p_color1, Color(0.0f, 1.0f, 0.0f));
  Update();
  EXPECT_EQ(map->EvalColor(sc), kWhite);
  At({2.0f, 1.0f, 0.0f});
  EXPECT_EQ(map->EvalColor(sc), AColor(0.0f, 1.0f, 0.0f, 1.0f));
}

// The output object filters the colour, the gap's too.
TEST_F(TileColorTest, OutputFiltersTileAndGap) {
  ASSERT_TRUE(OutputBlock()->SetValue(kOutputInvert, 0, true));
  Update();
  ExpectColorNear(ColorAt({2.0f, 1.0f, 0.0f}), kBlack);
  ExpectColorNear(ColorAt({0.02f, 1.0f, 0.0f}), kWhite);
}

// Size divides the mapped point: at size 0 every point is in the gap.
TEST_F(TileColorTest, SizeDividesThePoint) {
  Set(p_size, 2.0f);
  Update();
  ExpectColorNear(ColorAt({4.0f, 2.0f, 0.0f}), kWhite);   // (2, 1): a tile centre
  ExpectColorNear(ColorAt({0.04f, 2.0f, 0.0f}), kBlack);  // (0.02, 1): the gap
  Set(p_size, 0.0f);
  Update();
  for (const Point3& p :
       {Point3(2.0f, 1.0f, 0.0f), Point3(0.0f, 0.0f, 0.0f), Point3(-3.0f, 5.0f, 1.0f)}) {
    ExpectColorNear(ColorAt(p), kBlack);
  }
}

// The distortion map's bump, times the strength and the strength map's mono value, moves the
// point before the size divides it; without the switch nothing moves.
TEST_F(TileColorTest, DistortionMovesThePoint) {
  const float e = std::sqrt(0.75f);
  map->SetSubTexmap(kSlotDistortion, new FixedMap(kBlack, 0.0f, Point3(-19.0f, 0.0f, 0.0f)));
  Update();
  ExpectColorNear(ColorAt({2.0f, 1.0f, 0.0f}), kWhite);
  Set(p_useDistortion, true);
  Update();
  // 2 - 0.1 x 19 = 0.1: 0.05 inside the left side.
  ExpectColorNear(ColorAt({2.0f, 1.0f, 0.0f}), AColor(e, e, e, 1.0f), 2e-5f);
  // 1.92 - 1.9 = 0.02: the gap.
  ExpectColorNear(ColorAt({1.92f, 1.0f, 0.0f}), kBlack);
  // The strength map's 0.5 halves the move, and size 2 halves the result.
  map->SetSubTexmap(kSlotStrength, new FixedMap(kBlack, 0.5f));
  Set(p_size, 2.0f);
  Update();
  ExpectColorNear(ColorAt({2.1f, 2.0f, 0.0f}), kWhite);                         // (0.575, 1)
  ExpectColorNear(ColorAt({1.15f, 2.0f, 0.0f}), AColor(e, e, e, 1.0f), 2e-5f);  // (0.1, 1)
}

// The radius maps scale the soften and round radii per sample.
TEST_F(TileColorTest, RadiusMapsScaleTheRadii) {
  Set(p_soften, kSoftenLinear);
  map->SetSubTexmap(kSlotSoftenMap, new FixedMap(kBlack, 2.0f));
  Update();
  // Linear soften with radius 0.2: 0.05 inside the side gives 0.25.
  ExpectColorNear(ColorAt({0.1f, 1.0f, 0.0f}), AColor(0.25f, 0.25f, 0.25f, 1.0f), 2e-6f);
  ASSERT_TRUE(ParamMaps()->SetValue(p_bmap1Enabled, 0, false));
  Update();
  ExpectColorNear(ColorAt({0.1f, 1.0f, 0.0f}), AColor(0.5f, 0.5f, 0.5f, 1.0f), 2e-6f);

  // The point 0.05 inside both sides keeps its corner at radius 0.1 and loses it at 0.1 x 4.
  map->SetSubTexmap(kSlotRoundMap, new FixedMap(kBlack, 4.0f));
  Set(p_soften, kSoftenNone);
  Update();
  ExpectColorNear(ColorAt({0.1f, 0.1f, 0.0f}), kBlack);
  ASSERT_TRUE(ParamMaps()->SetValue(p_bmap2Enabled, 0, false));
  Update();
  ExpectColorNear(ColorAt({0.1f, 0.1f, 0.0f}), kWhite);
}

}  // namespace
