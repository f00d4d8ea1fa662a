#include <gtest/gtest.h>

#include "maps/tile/pattern/TileEval.h"
#include "tests/maps/tile/TileTestParams.h"

namespace {

using tilemap::TilePoint;

struct MappedCase {
  float x, y;
  float u, v;
};

void PrintTo(const MappedCase& c, std::ostream* os) { *os << c.x << ", " << c.y; }

class BondTileMappingTest : public testing::TestWithParam<MappedCase> {};

// Stack bond 4 by 2 with gaps of 0.1 and "UV" mapping: the shrunk tile 0.05..3.95 by
// 0.05..1.95 spans 0..1 with its centre at (0.5, 0.5).
TEST_P(BondTileMappingTest, FitsTheShrunkTile) {
  const MappedCase& c = GetParam();
  const tilemap::BondPattern pattern = patternOf("0, 1, 1");
  tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.1f);
  params.mapUV = true;
  params.autoScale = tilemap::kAutoScaleUV;
  const TilePoint tile = tilemap::tileAt(Point3(c.x, c.y, 0.625f), params);
  ASSERT_EQ(tile.edge, 1.0f);
  EXPECT_NEAR(tile.uvw.x, c.u, 1e-6f);
  EXPECT_NEAR(tile.uvw.y, c.v, 1e-6f);
  EXPECT_EQ(tile.uvw.z, 0.625f);
}

INSTANTIATE_TEST_SUITE_P(Points, BondTileMappingTest,
                         testing::Values(MappedCase{2.0f, 1.0f, 0.5f, 0.5f},
                                         MappedCase{0.05f, 0.05f, 0.0f, 0.0f},
                                         MappedCase{3.95f, 1.95f, 1.0f, 1.0f},
                                         MappedCase{6.0f, -1.0f, 0.5f, 0.5f},
                                         MappedCase{1.025f, 1.0f, 0.25f, 0.5f}));

class HerringboneMappingTest : public testing::TestWithParam<MappedCase> {};

// Herringbone with tiles 4 by 2 and no gaps, "UV" mapping: u runs along each tile's length and
// v across it, so a vertical tile (4..6 x 0..4) is mapped like a horizontal one turned a
// quarter: u follows y, v follows x.
TEST_P(HerringboneMappingTest, MapsEveryTileAlongItsLength) {
  const MappedCase& c = GetParam();
  tilemap::TileParams params = herringboneParams(4.0f, 0.0f);
  params.mapUV = true;
  params.autoScale = tilemap::kAutoScaleUV;
  const TilePoint tile = tilemap::tileAt(Point3(c.x, c.y, 0.0f), params);
  ASSERT_EQ(tile.edge, 1.0f);
  EXPECT_NEAR(tile.uvw.x, c.u, 1e-6f);
  EXPECT_NEAR(tile.uvw.y, c.v, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Points, HerringboneMappingTest,
                         testing::Values(MappedCase{1.0f, 1.0f, 0.25f, 0.5f},
                                         MappedCase{3.0f, 0.5f, 0.75f, 0.25f},
                                         MappedCase{4.5f, 0.5f, 0.125f, 0.25f},
                                         MappedCase{5.5f, 3.5f, 0.875f, 0.75f},
                                         MappedCase{5.0f, 2.0f, 0.5f, 0.5f}));

// Without per-tile mapping the coordinates are those on the tile, whatever the auto scale.
TEST(TileMapping, OffLeavesTheCoordinatesOnTheTile) {
  const tilemap::BondPattern pattern = patternOf("0, 1, 1");
  tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.0f);
  params.autoScale = tilemap::kAutoScaleNone;
  const TilePoint tile = tilemap::tileAt(Point3(1.0f, 1.5f, 0.5f), params);
  EXPECT_EQ(tile.uvw, Point3(0.25f, 0.75f, 0.0f));
}

}  // namespace
