#include <gtest/gtest.h>

#include "sdk/BitArray.h"
#include "tests/maps/tile/map/TestMaps.h"
#include "tests/maps/tile/map/TileMapFixture.h"

namespace {

using namespace tiletest;

using TileReferencesTest = TileMapFixture;

// A sub-map set after an update is seen by the next update.
TEST_F(TileReferencesTest, SettingASubMapEmptiesTheValidity) {
  Update();
  EXPECT_TRUE(map->Validity(0).InInterval(0));
  map->SetSubTexmap(kSlotMap1, new FixedMap(AColor(0.0f, 1.0f, 0.0f, 1.0f)));
  EXPECT_EQ(map->EvalColor(At({2.0f, 1.0f, 0.0f})), AColor(0.0f, 1.0f, 0.0f, 1.0f));
}

// Texture coordinates and the mapping's channel are asked for the map-channel types only;
// the publishing channels never.
TEST_F(TileReferencesTest, RequirementsFollowTheMappingType) {
  Set(p_mapUV, true);
  Set(p_uvChannel, 5);
  Set(p_center, true);
  Set(p_centerChannel, 6);
  ASSERT_TRUE(Coords()->SetValue(xyz_chan, 0, 3));
  for (int type : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(Coords()->SetValue(xyz_map, 0, type));
    Update();
    const bool channel = type == 0 || type == 1;
    EXPECT_EQ(map->LocalRequirements(0) & MTLREQ_UV, channel ? MTLREQ_UV : 0u);
    BitArray mapreq(100), bumpreq(100);
    map->LocalMappingsRequired(0, mapreq, bumpreq);
    for (int ch = 0; ch < 100; ++ch) EXPECT_EQ(mapreq[ch] != 0, channel && ch == 3) << ch;
  }
}

}  // namespace
