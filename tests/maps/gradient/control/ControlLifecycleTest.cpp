/*
 * Follows the gradient control from class registration to the closing of its rollout, including
 * greying and the hand-over to a second map. The link under test is the binding that map->Editor()
 * returns, which the control's window keeps in its user-data slot. One test swaps in a recording
 * window procedure to look at that slot during destruction.
 */
#include <gtest/gtest.h>

#include "maps/gradient/GradientControl.h"
#include "maps/gradient/IGradient.h"
#include "tests/maps/gradient/control/ControlFixture.h"

namespace {

using namespace controltest;

// What the control's user-data slot held when its procedure heard WM_DESTROY.
LONG_PTR userDataAtDestroy = -1;
int destroyMessages = 0;
// Reads the slot before forwarding, so the recorded value is what the control held on entering
// WM_DESTROY. Forwarding each message keeps the control's own behaviour unchanged.
LRESULT RecordingControlProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DESTROY) {
    ++destroyMessages;
    userDataAtDestroy = GetWindowLongPtrA(window, GWLP_USERDATA);
  }
  return gradientmap::gradientControlProc(window, msg, wParam, lParam);
}

TEST(GradientControlClass, IsRegisteredOnceTheDescriptorExists) {
  AttachLibrary();
  GetZelkanGradientDesc();
  HWND window = CreateWindowA("CustGradient", "", 0, 0, 0, 20, 10, nullptr, 1, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->className(), "CustGradient");
  const WNDCLASSA again{&gradientmap::gradientControlProc, nullptr, "CustGradient"};
  // Windows refuses a second registration under a name already taken, so FALSE shows the class was
  // there before.
  EXPECT_EQ(RegisterClassA(&again), FALSE);
  DestroyWindow(window);
}

TEST_F(GradientControlTest, ClosingTheRolloutClearsTheUserDataBeforeTheWindowGoes) {
  // The recorders are globals, so they are set to values the test cannot mistake for a result: -1
  // differs from the 0 of a cleared slot.
  userDataAtDestroy = -1;
  destroyMessages = 0;
  // Swapped in after the rollout is open, so the window has its binding by now and the closing is
  // what gets recorded.
  control->setClassProcedure("CustGradient", &RecordingControlProc);
  editor.Close();
  EXPECT_EQ(destroyMessages, 1);
  EXPECT_EQ(userDataAtDestroy, 0);
  EXPECT_EQ(map->Keys().window, nullptr);
  EXPECT_EQ(map->Editor(), nullptr);
  map->addKey(0.5f);  // a repaint request must find no window
  EXPECT_EQ(keyCount(*Main()), 3);
}

// The control greys and comes back as the other custom controls do; greyed, it takes no clicks.
TEST_F(GradientControlTest, GreyedTheControlTakesNoClicks) {
  gradientmap::IGradient* binding = map->Editor();
  ASSERT_NE(binding, nullptr);
  EXPECT_TRUE(binding->IsEnabled());
  binding->Disable();
  EXPECT_FALSE(binding->IsEnabled());
  EXPECT_FALSE(IsWindowEnabled(control));
  // Alt is held, so a press that got through would add a key at 0.5 and the count would be 3.
  EXPECT_FALSE(UserMouse(control, WM_LBUTTONDOWN, 159, kBandRow, MK_LBUTTON, true));
  EXPECT_EQ(keyCount(*Main()), 2);
  binding->Enable();
  EXPECT_TRUE(binding->IsEnabled());
  EXPECT_TRUE(IsWindowEnabled(control));
  AltClick(159, kBandRow);
  EXPECT_EQ(keyCount(*Main()), 3);
}

// Without a window there is nothing to grey and nothing live.
TEST(GradientControlBinding, WithoutAWindowIsNeverEnabled) {
  gradientmap::IGradient binding(nullptr, nullptr);
  binding.Enable();
  EXPECT_FALSE(binding.IsEnabled());
}

TEST_F(GradientControlTest, AfterTheHandOverTheControlShowsAndEditsTheOtherMap) {
  auto* other = dynamic_cast<ZelkanGradient*>(GetZelkanGradientDesc()->Create(false));
  ReferenceHolder otherHolder(other);
  IParamBlock2* otherMain = other->Block(kMainBlock);
  otherMain->SetValue(p_colors, 0, kGreen, 0);
  editor.Edit(other);
  // The window is the same one as before: the open rollout is handed over, not rebuilt, so the
  // control has to be tied to the new map.
  ASSERT_EQ(GetDlgItem(editor.FindRollout(kGradientDialog), kGradientEditorControl), control);
  Interval valid = FOREVER;
  other->Update(0, valid);
  // Green to white at 0.25: 0.75 of green, 0.25 of white.
  EXPECT_EQ(Pixel(82, kBandRow), RGB(64, 255, 64));
  AltClick(159, kBandRow);
  // Checking both blocks shows that the edit went to the new map and did not leak into the old
  // one.
  EXPECT_EQ(keyCount(*otherMain), 3);
  EXPECT_EQ(keyCount(*Main()), 2);
  EXPECT_EQ(other->Keys().selected, 2);
  // Column 159 is (159 - 5) / 308 = 0.5, and the new key's marker covers columns 155 to 163, so
  // 155 is its left frame.
  EXPECT_EQ(Pixel(155, kMarkerRow), kSelectedFrame);
}

}  // namespace
