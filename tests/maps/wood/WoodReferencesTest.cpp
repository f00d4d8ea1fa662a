#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "maps/wood/WoodTables.h"
#include "tests/maps/wood/WoodFixture.h"
#include "tests/support/FixedSubMap.h"

namespace {

using namespace woodtest;

using WoodReferencesTest = WoodFixture;

// Every change makes the next update read the blocks again.
TEST_F(WoodReferencesTest, ChangesOfEveryBlockAreSeenAtTheNextUpdate) {
  const Point3 P(4.0f, 1.0f, 2.0f);
  Update();
  const AColor before = map->EvalColor(At(P));
  ParamMaps()->SetValue(ParamMapEnabledID(kSizeMap), 0, false);
  map->SetSubTexmap(kSlotFirstParamMap + kSizeMap, new FixedSubMap(0.5f));
  Update();
  EXPECT_EQ(map->EvalColor(At(P)), before);  // the size map is switched off
  ParamMaps()->SetValue(ParamMapEnabledID(kSizeMap), 0, true);
  Update();
  EXPECT_NE(map->EvalColor(At(P)), before);
}

// A clone takes clones of the coordinate block, the output, the main block, the curve control,
// the curve block and the per-parameter block, in this order, before its sub-maps.
TEST_F(WoodReferencesTest, CloneOrderOfTheReferences) {
  const std::span<const int> order = WoodMapTables().cloneOrder;
  EXPECT_EQ(std::vector<int>(order.begin(), order.end()), (std::vector<int>{0, 23, 1, 25, 24, 26}));
}

// The update does nothing while the curve block is missing.
TEST_F(WoodReferencesTest, UpdateWaitsForTheCurveBlock) {
  const Point3 P(4.0f, 1.0f, 2.0f);
  Update();
  const AColor before = map->EvalColor(At(P));
  map->DeleteReference(kRefCurveBlock);
  Main()->SetValue(p_size, 0, 7.0f);
  Update();
  EXPECT_EQ(map->EvalColor(At(P)), before);
}

}  // namespace
