#include <gtest/gtest.h>

#include "sdk/MaterialEditor.h"
#include "sdk/UserActions.h"
#include "tests/maps/noise/NoiseFixture.h"
#include "tests/support/AnimateMode.h"

// The noise size keyed by a user in the rollout with animate mode on: the map shades each
// time with the size keyed for it, and holds still where the size does.
namespace {

using namespace noisetest;

constexpr int kSizeEdit = 1050;

class NoiseAnimateModeTest : public NoiseFixture {
 protected:
  MaterialEditor editor;
};

TEST_F(NoiseAnimateModeTest, ASizeKeyedInTheRolloutAnimatesTheMap) {
  {
    const AnimateModeOn animate(1600);
    editor.Edit(map);
    ASSERT_TRUE(UserTypeText(GetDlgItem(editor.FindRollout(kMainDialog), kSizeEdit), "50"));
  }
  std::vector<TrackKey<float>> keys;
  ASSERT_TRUE(Main()->GetKeys(p_size, keys));
  EXPECT_EQ(keys, (std::vector<TrackKey<float>>{{0, 25.0f}, {1600, 50.0f}}));

  // Half way, at 800, the map is the map of size 37.5; at 0 it is another.
  auto* still = dynamic_cast<ZelkanNoise*>(GetZelkanNoiseDesc()->Create(false));
  ReferenceHolder holdStill(still);
  still->Block(kMainBlock)->SetValue(p_size, 0, 37.5f);
  Interval stillValid = FOREVER;
  still->Update(800, stillValid);
  const Point3 p(3.7f, -1.2f, 8.9f);
  const AColor halfWay = still->EvalColor(At(p));
  Update(800);
  EXPECT_EQ(map->EvalColor(At(p)), halfWay);
  Update(0);
  EXPECT_NE(map->EvalColor(At(p)), halfWay);

  Interval after = FOREVER;
  map->Update(2000, after);
  EXPECT_EQ(after, Interval(1600, TIME_PosInfinity));
}

}  // namespace
