#include <gtest/gtest.h>

#include "sdk/Controls.h"
#include "sdk/CoreInterface.h"
#include "sdk/DialogLayouts.h"
#include "sdk/MaterialEditor.h"
#include "sdk/UserActions.h"
#include "tests/sdk/ui/TestMap.h"
#include "tests/support/AnimateMode.h"

// A user edits a map's rollout at several times with animate mode on and off; the keys left
// are those a keyframing host leaves: with animate mode on each edit sets the key at the time
// (a first edit also keys the old value at frame 0), with it off an edit moves the whole
// animation.
namespace {

using namespace uitest;
using K = KeyInterpolation;

class AnimateModeRolloutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor.Edit(map());
    rollout = editor.FindRollout("Parameters");
    ASSERT_NE(rollout, nullptr);
    editor.OpenRollout(rollout);
  }
  void TearDown() override { GetCOREInterface()->SetTime(0); }

  TestMap* map() const { return static_cast<TestMap*>(holder.Get()); }
  IParamBlock2* block() const { return map()->block; }
  HWND item(int id) const { return GetDlgItem(rollout, id); }
  // The host moves to frame t: the rollout shows the values there.
  void goTo(TimeValue t) {
    GetCOREInterface()->SetTime(t);
    GetOpenParamMap(block())->Invalidate();
  }
  template <class T>
  std::vector<TrackKey<T>> keysOf(ParamID id) const {
    std::vector<TrackKey<T>> keys;
    EXPECT_TRUE(block()->GetKeys(id, keys));
    return keys;
  }
  float spinnerValue(int id) const {
    ISpinnerControl* spinner = GetISpinner(item(id));
    const float value = spinner->GetFVal();
    ReleaseISpinner(spinner);
    return value;
  }

  DialogLayoutRegistration layout{kTestDialog};
  ReferenceHolder holder{new TestMap};
  MaterialEditor editor;
  HWND rollout = nullptr;
};

TEST_F(AnimateModeRolloutTest, SpinnerEditsKeyTheSizeThenMoveItsAnimation) {
  {
    const AnimateModeOn animate(50);
    ASSERT_TRUE(UserSpin(item(1049), 40.0f));
    EXPECT_EQ(keysOf<float>(kSize), (std::vector<TrackKey<float>>{{0, 25.0f}, {50, 40.0f}}));
    goTo(100);
    ASSERT_TRUE(UserTypeText(item(1050), "10"));
    goTo(50);
    EXPECT_EQ(spinnerValue(1049), 40.0f);
    ASSERT_TRUE(UserSpin(item(1049), 45.0f));
    EXPECT_EQ(keysOf<float>(kSize),
              (std::vector<TrackKey<float>>{{0, 25.0f}, {50, 45.0f}, {100, 10.0f}}));
  }
  // Animate mode off at frame 100, where the size is 10: typing 20 raises every key by 10.
  goTo(100);
  ASSERT_TRUE(UserTypeText(item(1050), "20"));
  EXPECT_EQ(keysOf<float>(kSize),
            (std::vector<TrackKey<float>>{{0, 35.0f}, {50, 55.0f}, {100, 20.0f}}));
  goTo(25);
  EXPECT_EQ(spinnerValue(1049), 45.0f) << "half way from 35 to 55";
}

TEST_F(AnimateModeRolloutTest, CheckBoxKeysStepAndTurnTogetherWithoutAnimateMode) {
  {
    const AnimateModeOn animate(30);
    ASSERT_TRUE(UserClick(item(1032)));
    EXPECT_EQ(keysOf<int>(kUseCurve),
              (std::vector<TrackKey<int>>{{0, 0, K::Step}, {30, 1, K::Step}}));
  }
  goTo(10);
  EXPECT_FALSE(item(1032)->isChecked());
  ASSERT_TRUE(UserClick(item(1032)));
  EXPECT_EQ(keysOf<int>(kUseCurve),
            (std::vector<TrackKey<int>>{{0, 1, K::Step}, {30, 0, K::Step}}));
}

TEST_F(AnimateModeRolloutTest, ListChoiceKeysStepAndAnEditWithoutAnimateModeSetsEveryKey) {
  {
    const AnimateModeOn animate(30);
    ASSERT_TRUE(UserSelectItem(item(1018), 2));
    EXPECT_EQ(keysOf<int>(kMode), (std::vector<TrackKey<int>>{{0, 1, K::Step}, {30, 2, K::Step}}));
  }
  goTo(40);
  ASSERT_TRUE(UserSelectItem(item(1018), 0));
  EXPECT_EQ(keysOf<int>(kMode), (std::vector<TrackKey<int>>{{0, 0, K::Step}, {30, 0, K::Step}}));
}

TEST_F(AnimateModeRolloutTest, ColourAndWholeNumberEditsKeyThem) {
  const AnimateModeOn animate(20);
  ASSERT_TRUE(UserPickColor(item(1047), Color(1.0f, 0.0f, 0.0f)));
  ASSERT_TRUE(UserTypeText(item(1510), "8"));
  EXPECT_EQ(keysOf<Color>(kColor),
            (std::vector<TrackKey<Color>>{{0, Color(0.25f, 0.5f, 0.75f)}, {20, Color(1, 0, 0)}}));
  EXPECT_EQ(keysOf<int>(kCount), (std::vector<TrackKey<int>>{{0, 3}, {20, 8}}));
}

TEST_F(AnimateModeRolloutTest, AnEditOfAValueThatCannotAnimateOrAtFrameZeroSetsIt) {
  const AnimateModeOn animate(40);
  ASSERT_TRUE(UserClick(item(1115)));
  EXPECT_FALSE(block()->IsAnimated(kLock));
  EXPECT_EQ(block()->GetInt(kLock, 0), 0);
  goTo(0);
  ASSERT_TRUE(UserSpin(item(1049), 30.0f));
  EXPECT_FALSE(block()->IsAnimated(kSize));
  EXPECT_FLOAT_EQ(block()->GetFloat(kSize, 90), 30.0f);
}

}  // namespace
