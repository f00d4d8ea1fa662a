#include <gtest/gtest.h>

#include "tests/maps/distortion/DistortionFixture.h"

namespace {

using namespace distortiontest;

class DistortionTablesTest : public DistortionFixture {};

// The map needs its channel's coordinates for the two map-channel types only.
TEST_F(DistortionTablesTest, RequirementsFollowTheMappingType) {
  Update();
  EXPECT_EQ(map->LocalRequirements(0), MTLREQ_UV);
  Coords()->SetValue(xyz_map, 0, 2);
  Update();
  EXPECT_EQ(map->LocalRequirements(0), 0u);
}

}  // namespace
