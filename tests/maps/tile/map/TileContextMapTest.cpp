#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/maps/tile/map/TestMaps.h"
#include "tests/maps/tile/map/TileMapFixture.h"

namespace {

using namespace tiletest;

class TileContextMapTest : public TileMapFixture {
 protected:
  TileContextMapTest() { sc.SetUVW(99, Point3(7.0f, 8.0f, 9.0f)); }
  ProbeMap* Probe(int slot) {
    auto* probe = new ProbeMap;
    map->SetSubTexmap(slot, probe);
    return probe;
  }
};

// "Randomize Pellion and ZelkanGradient:" on (as in a new map): the tile colour's map finds
// the tile number on channel 99; off, it finds the host's channel 99.
TEST_F(TileContextMapTest, TileNumberReachesTheTileColourOnChannel99) {
  ProbeMap* probe = Probe(kSlotMap1);
  Update();
  struct Case {
    Point3 p;
    float id;
  } cases[] = {
      {{2.0f, 1.0f, 0.0f}, -101000.0f},    // first course, first tile: (0 - 101) x 1000 + 0
      {{6.0f, 1.0f, 0.0f}, -100999.0f},    // its right neighbour
      {{-2.0f, 1.0f, 0.0f}, -101001.0f},   // its left neighbour
      {{-3.0f, -1.0f, 0.0f}, -102001.0f},  // the course below: row counter -1, column -1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p.x) + ", " + std::to_string(c.p.y));
    probe->seen.clear();
    ColorAt(c.p);
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_NE(probe->seen[0].context, &sc);
    EXPECT_EQ(probe->seen[0].uvw99, Point3(c.id, c.id, c.id));
    // The other channels are the host's.
    EXPECT_EQ(probe->seen[0].uvw1, c.p);
  }
  Set(p_randZ, false);
  Update();
  probe->seen.clear();
  ColorAt({2.0f, 1.0f, 0.0f});
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_EQ(probe->seen[0].context, &sc);
  EXPECT_EQ(probe->seen[0].uvw99, Point3(7.0f, 8.0f, 9.0f));
}

// A gradient-like sub-map reading channel 99 gets the number the lookup gives the tile.
TEST_F(TileContextMapTest, TileNumberIsTheNumberOfTheLookup) {
  map->SetSubTexmap(kSlotMap1, new ChannelMap(99));
  Set(p_soften, kSoftenNone);
  ASSERT_TRUE(OutputBlock()->SetValue(kOutputClamp, 0, false));
  Update();
  const BondPattern pattern = StretcherBond();
  TileParams params = NewMapParams(pattern);
  params.soften = kSoftenNone;
  int tiles = 0;
  for (int i = 0; i < 200; ++i) {
    const Point3 p(static_cast<float>(i) * 0.37f - 30.0f, static_cast<float>(i) * 0.23f - 20.0f,
                   0.0f);
    const TilePoint tile = tileAt(p, params);
    if (tile.edge < 0.0f) continue;
    const float id = static_cast<float>(tile.id);
    EXPECT_EQ(map->EvalColor(At(p)), AColor(id, id, id, 1.0f)) << p.x << ", " << p.y;
    ++tiles;
  }
  EXPECT_GT(tiles, 100);
}

// With tile mapping on, the second colour's map (the gap colour under the lock) sees per-tile
// coordinates on the tile and the host's context in the gap.
TEST_F(TileContextMapTest, SecondColourMapSeesTileCoordinatesOnTilesAndTheHostInGaps) {
  ProbeMap* probe = Probe(kSlotMap2);
  Set(p_mapUV, true);
  Set(p_flipX, false);
  Set(p_flipY, false);
  Update();
  const BondPattern pattern = StretcherBond();
  TileParams params = NewMapParams(pattern);
  params.mapUV = true;
  params.flipX = false;
  params.flipY = false;

  const Point3 onTile(0.1f, 1.0f, 0.0f);  // on the soft border: both colours are asked
  ColorAt(onTile);
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_NE(probe->seen[0].context, &sc);
  const Point3 expected = tileAt(onTile, params).uvw;
  EXPECT_EQ(probe->seen[0].uvw1, expected);
  // "UV Fit" of the shrunk tile 0.05..3.95 x 0.05..1.95: 0.05 in from the left, half way up.
  ExpectPointNear(probe->seen[0].uvw1, Point3(0.05f / 3.9f, 0.5f, 0.0f), 1e-6f);

  probe->seen.clear();
  const Point3 inGap(0.02f, 1.0f, 0.0f);
  ColorAt(inGap);
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_EQ(probe->seen[0].context, &sc);
  EXPECT_EQ(probe->seen[0].uvw1, inGap);
}

// The tile centre reaches its channel; the per-tile coordinates win a shared channel, and
// the tile number wins channel 99.
TEST_F(TileContextMapTest, CentreAndCoordinatesOnTheirChannels) {
  ProbeMap* probe = Probe(kSlotMap1);
  Set(p_center, true);
  Set(p_centerChannel, 2);
  Set(p_mapUV, true);
  Set(p_flipX, false);
  Set(p_flipY, false);
  Update();
  const Point3 p(1.0f, 3.0f, 0.75f);  // second course: tile -1.95..1.95 x 2.05..3.95
  ColorAt(p);
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_EQ(probe->seen[0].uvw2, Point3(0.0f, 3.0f, 0.75f));
  ExpectPointNear(probe->seen[0].uvw1, Point3(2.95f / 3.9f, 0.5f, 0.75f), 1e-6f);

  Set(p_centerChannel, 1);
  Set(p_uvChannel, 99);
  Update();
  probe->seen.clear();
  ColorAt(p);
  ASSERT_EQ(probe->seen.size(), 1u);
  ExpectPointNear(probe->seen[0].uvw1, Point3(0.0f, 3.0f, 0.75f));  // the centre
  const float id = -100000.0f;                                      // row counter 1, column 0
  EXPECT_EQ(probe->seen[0].uvw99, Point3(id, id, id));
}

// Whichever tile colour's map is the only one there to read it, that map gets the tile's
// context, for the colour and for the bump: colour 3's without the lock, and either one while
// the other is assigned but switched off.
TEST_F(TileContextMapTest, TheOnlyReadingMapGetsTheTileContext) {
  struct Case {
    const char* name;
    int probed;
    bool lockEdge;
    int other;            // the other tile colour's slot, its map assigned and off; -1: none
    ParamID otherSwitch;  // that map's switch
  } cases[] = {
      {"colour 3 without the lock", kSlotMap3, false, -1, p_map1Enabled},
      {"colour 3 beside colour 1 off", kSlotMap3, false, kSlotMap1, p_map1Enabled},
      {"colour 1 beside the gap colour off", kSlotMap1, true, kSlotMap2, p_map2Enabled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map->Reset();
    ProbeMap* probe = Probe(c.probed);
    ProbeMap* off = c.other >= 0 ? Probe(c.other) : nullptr;
    if (off != nullptr) Set(c.otherSwitch, false);
    Set(p_lockEdge, c.lockEdge);
    Update();
    const Point3 onBorder(0.1f, 1.0f, 0.0f);  // first course, first tile: both colours asked
    ColorAt(onBorder);
    BumpAt(onBorder);
    ASSERT_EQ(probe->seen.size(), 3u);  // the colour, then the bump's mono value and bump
    for (const Seen& seen : probe->seen) {
      EXPECT_NE(seen.context, &sc);
      EXPECT_EQ(seen.uvw99, Point3(-101000.0f, -101000.0f, -101000.0f));
    }
    if (off != nullptr) {
      EXPECT_TRUE(off->seen.empty());
    }
  }
}

// Without any publishing setting the tile colours get the host's context itself.
TEST_F(TileContextMapTest, NoPublishingLeavesTheHostContext) {
  ProbeMap* probe1 = Probe(kSlotMap1);
  ProbeMap* probe3 = Probe(kSlotMap3);
  Set(p_randZ, false);
  Set(p_lockEdge, false);
  Update();
  ColorAt({0.1f, 1.0f, 0.0f});
  ASSERT_EQ(probe1->seen.size(), 1u);
  ASSERT_EQ(probe3->seen.size(), 1u);
  EXPECT_EQ(probe1->seen[0].context, &sc);
  EXPECT_EQ(probe3->seen[0].context, &sc);
}

// The radius maps and the distortion maps are asked with the host's context.
TEST_F(TileContextMapTest, RadiusAndDistortionMapsGetTheHostContext) {
  ProbeMap* soften = Probe(kSlotSoftenMap);
  ProbeMap* round = Probe(kSlotRoundMap);
  ProbeMap* distortion = Probe(kSlotDistortion);
  ProbeMap* strength = Probe(kSlotStrength);
  Set(p_useDistortion, true);
  Set(p_mapUV, true);
  Update();
  ColorAt({2.0f, 1.0f, 0.0f});
  for (ProbeMap* probe : {soften, round, distortion, strength}) {
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_EQ(probe->seen[0].context, &sc);
  }
}

}  // namespace
