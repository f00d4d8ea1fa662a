/*
 * These tests pin down how a colour slot chooses between its plain colour and its sub-map. For
 * colour the map needs to be both assigned and switched on, while for bumps being assigned is
 * enough. Parameters are written to the block first and take effect in shading after Update.
 */
#include <gtest/gtest.h>

#include "tests/shading/frame/ConstantMap.h"
#include "tests/shading/frame/FrameFixture.h"

namespace {

using namespace frametest;

constexpr AColor kMapColor{0.9f, 0.8f, 0.7f, 0.6f};

class ColorSlotTest : public FrameFixture {};

// At u = 0 the pattern shows colour slot 1 alone.
TEST_F(ColorSlotTest, SlotShowsItsMapOnlyWhenAssignedAndOn) {
  struct Case {
    bool assigned;
    bool enabled;
    AColor expected;
  };
  const Case cases[] = {
      {true, true, kMapColor},
      {true, false, AColor(0.1f, 0.2f, 0.3f, 1.0f)},
      {false, true, AColor(0.1f, 0.2f, 0.3f, 1.0f)},
      {false, false, AColor(0.1f, 0.2f, 0.3f, 1.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "assigned " << c.assigned << ", on " << c.enabled);
    MainBlock()->SetValue(p_color1, 0, Color(0.1f, 0.2f, 0.3f));
    map->SetSubTexmap(kSlotMap1, c.assigned ? new ConstantMap(kMapColor) : nullptr);
    MainBlock()->SetValue(p_map1Enabled, 0, c.enabled);
    Update();
    // All cases share one context, and its cache would otherwise answer with the colour of the
    // case before.
    sc.ResetCache();
    EXPECT_EQ(map->EvalColor(At(0.0f)), c.expected);
  }
}

TEST_F(ColorSlotTest, ColoursAreClampedWhenCached) {
  MainBlock()->SetValue(p_color1, 0, Color(1.5f, -0.5f, 0.25f));
  MainBlock()->SetValue(p_color2, 0, Color(2.0f, 0.5f, -1.0f));
  Update();
  // At u = 0 only colour 1 counts: 1.5 is cut to 1, -0.5 is raised to 0 and 0.25 stays.
  EXPECT_EQ(map->EvalColor(At(0.0f)), AColor(1.0f, 0.0f, 0.25f, 1.0f));
  sc.ResetCache();
  EXPECT_EQ(map->EvalColor(At(1.0f)), AColor(1.0f, 0.5f, 0.0f, 1.0f));
  // The parameters keep what was entered.
  EXPECT_EQ(MainBlock()->GetColor(p_color1), Color(1.5f, -0.5f, 0.25f));
}

// For bumps an assigned map counts whatever its switch says.
TEST_F(ColorSlotTest, BumpSlotUsesAssignedMapEvenWhenOff) {
  MainBlock()->SetValue(p_color1, 0, Color(0.3f, 0.6f, 0.9f));
  Update();
  float mono = -1.0f;
  // Neither starting value is a possible answer here, so both outputs must be written even with no
  // map assigned. The mono answer is the mean of the colour, about 0.6, and the bump is zero.
  Point3 bump(9.0f, 9.0f, 9.0f);
  map->SlotMonoBump(At(0.5f), 0, mono, bump);
  EXPECT_FLOAT_EQ(mono, (0.3f + 0.6f + 0.9f) * 0.33333334f);
  EXPECT_EQ(bump, Point3(0.0f, 0.0f, 0.0f));

  map->SetSubTexmap(kSlotMap1, new ConstantMap(kMapColor, 0.25f, Point3(1.0f, 2.0f, 3.0f)));
  MainBlock()->SetValue(p_map1Enabled, 0, false);
  Update();
  map->SlotMonoBump(At(0.5f), 0, mono, bump);
  EXPECT_EQ(mono, 0.25f);
  EXPECT_EQ(bump, Point3(1.0f, 2.0f, 3.0f));
}

}  // namespace
