/*
 * Checks which source answers a UVW query once prepareTileContext has set up the shading context
 * for a tile. Every case switches some of the three overrides on, picks their channels and asks
 * for one channel; the answer must come from the tile number, the per-tile coordinates, the tile
 * centre or the host. The host and the tile are filled with values that differ from each other, so
 * the answer reveals its source.
 */
#include <gtest/gtest.h>

#include "maps/tile/TileContext.h"
#include "tests/support/TestShadeContext.h"

namespace {

using tilemap::prepareTileContext;

enum class Source { kHost, kTileUVW, kCentre, kTileNumber };

struct OverrideCase {
  const char* name;
  bool mapUV, centerMapping, publishId;
  int uvChannel, centerChannel;
  int query;
  Source answer;
};

void PrintTo(const OverrideCase& c, std::ostream* os) { *os << c.name; }

// Gives each channel its own value, channel 5 for instance (5, 0.5, -5), so an answer taken from
// the wrong host channel is noticed. None of them equals the tile's coordinates or centre used
// below.
Point3 hostUVW(int channel) {
  return Point3(static_cast<float>(channel), 0.5f, -static_cast<float>(channel));
}

class TileContextTest : public testing::TestWithParam<OverrideCase> {};

// A UVW query is answered by the tile number on 99 first, then by the per-tile coordinates on
// their channel, then by the centre on its channel, and otherwise by the host.
TEST_P(TileContextTest, AnswersUVWQueriesInPrecedenceOrder) {
  const OverrideCase& c = GetParam();
  TestShadeContext host;
  // Fills every channel up to 99, so that a query that falls through to the host has a known
  // answer there too.
  for (int channel = 1; channel <= 99; ++channel) host.SetUVW(channel, hostUVW(channel));
  tilemap::TilePoint tile;
  tile.edge = 1.0f;
  tile.uvw = Point3(0.5f, 0.25f, 0.75f);
  tile.centre = Point3(10.0f, 20.0f, 30.0f);
  // Small enough to be exact as a float, so the tile number can be compared for equality after
  // conversion; it is expected in all three coordinates.
  tile.id = -101000;
  tilemap::TileParams params;
  params.mapUV = c.mapUV;
  params.centerMapping = c.centerMapping;
  params.publishId = c.publishId;

  ZelkanSC sc(host);
  prepareTileContext(sc, tile, params, c.uvChannel, c.centerChannel);
  const Point3 expected = c.answer == Source::kHost      ? hostUVW(c.query)
                          : c.answer == Source::kTileUVW ? tile.uvw
                          : c.answer == Source::kCentre
                              ? tile.centre
                              : Point3(-101000.0f, -101000.0f, -101000.0f);
  EXPECT_EQ(sc.UVW(c.query), expected);
  // Positions are not substituted.
  EXPECT_EQ(sc.P(), host.P());
  EXPECT_EQ(sc.PObj(), host.PObj());
}

using S = Source;

// Where two overrides share a channel the stronger one must win, as on channel 3 or 99. The cases
// ending in WithoutNumber repeat the clash on 99 with the tile number off, and the weaker override
// then answers.
INSTANTIATE_TEST_SUITE_P(
    Overrides, TileContextTest,
    testing::Values(
        OverrideCase{"NothingOn", false, false, false, 1, 2, 1, S::kHost},
        OverrideCase{"NothingOnChannel99", false, false, false, 1, 2, 99, S::kHost},
        OverrideCase{"TileUVW", true, false, false, 1, 2, 1, S::kTileUVW},
        OverrideCase{"TileUVWOtherChannel", true, false, false, 1, 2, 2, S::kHost},
        OverrideCase{"TileUVWOnChannel5", true, false, false, 5, 2, 5, S::kTileUVW},
        OverrideCase{"Centre", false, true, false, 1, 2, 2, S::kCentre},
        OverrideCase{"CentreOnly", false, true, false, 1, 2, 1, S::kHost},
        OverrideCase{"BothOnTheirChannels", true, true, false, 1, 2, 2, S::kCentre},
        OverrideCase{"SameChannelTileUVWWins", true, true, false, 3, 3, 3, S::kTileUVW},
        OverrideCase{"TileNumber", false, false, true, 1, 2, 99, S::kTileNumber},
        OverrideCase{"TileNumberLeavesChannel1", false, false, true, 1, 2, 1, S::kHost},
        OverrideCase{"TileNumberOverTileUVW", true, false, true, 99, 2, 99, S::kTileNumber},
        OverrideCase{"TileUVWOn99WithoutNumber", true, false, false, 99, 2, 99, S::kTileUVW},
        OverrideCase{"TileNumberOverCentre", false, true, true, 1, 99, 99, S::kTileNumber},
        OverrideCase{"CentreOn99WithoutNumber", false, true, false, 1, 99, 99, S::kCentre}));

}  // namespace
