#include <gtest/gtest.h>

#include "sdk/DialogLayouts.h"
#include "tests/maps/tile/map/TileMapFixture.h"

namespace {

using namespace tiletest;

// The edge colour's lock sits between the "Color #2" and the "Edge" rows.
TEST(TileParametersRollout, TheEdgeLockSitsBetweenTheSecondColourAndTheEdge) {
  const DialogLayout* params = findDialogLayout(kMainDialog);
  ASSERT_NE(params, nullptr);
  auto row = [&](int id) {
    for (const DialogControl& c : params->controls) {
      if (c.id == id) return c.y;
    }
    return -1;
  };
  EXPECT_GT(row(kLockEdgeButton), row(1049));
  EXPECT_LT(row(kLockEdgeButton), row(1048));
}

}  // namespace
