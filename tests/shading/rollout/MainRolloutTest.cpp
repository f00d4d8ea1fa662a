/*
 * Drives the map's main rollout as a user would and checks that its controls and the main
 * parameter block agree. Open puts the map in the editor and returns the page; the tests then
 * click, select or reopen and read the block or the controls. The combo is filled when the rollout
 * starts and selected again from the block when it is shown, while control states wait for the
 * map's update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/MaterialEditor.h"
#include "sdk/UserActions.h"
#include "tests/shading/frame/FrameFixture.h"

namespace {

using namespace frametest;

class MainRolloutTest : public FrameFixture {
 protected:
  HWND Open() {
    editor.Edit(map);
    return editor.FindRollout(kMainDialog);
  }
  MaterialEditor editor;
};

TEST_F(MainRolloutTest, StartFillsCombosAndCaptionsLocks) {
  // Set before opening, and to a value other than the default, so "Style B" can only be selected
  // by reading the block.
  MainBlock()->SetValue(p_style, 0, 1);
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  HWND combo = GetDlgItem(page, kStyleCombo);
  EXPECT_EQ(combo->items(), (std::vector<std::string>{"Style A", "Style B"}));
  EXPECT_EQ(combo->selectedText(), "Style B");
  EXPECT_EQ(GetDlgItem(page, kLockButton)->text(), "L");
}

TEST_F(MainRolloutTest, ShowingAgainSelectsTheCurrentValue) {
  HWND page = Open();
  HWND combo = GetDlgItem(page, kStyleCombo);
  // An index of -1 clears the selection in the control without touching the parameter, so the text
  // seen after reopening must come from the block.
  SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  editor.CloseRollout(page);
  editor.OpenRollout(page);
  EXPECT_EQ(combo->selectedText(), "Style A");
  // The items are filled once.
  EXPECT_EQ(combo->items().size(), 2u);
}

TEST_F(MainRolloutTest, ChoosingAnEntrySetsTheParameter) {
  HWND page = Open();
  ASSERT_TRUE(UserSelectItem(GetDlgItem(page, kStyleCombo), 1));
  EXPECT_EQ(MainBlock()->GetInt(p_style), 1);
}

// The map's control states follow its parameters once it updates.
TEST_F(MainRolloutTest, ControlStatesFollowTheMapsUpdate) {
  HWND page = Open();
  // These four are grey at first and become usable after a click on control 1643 and an update.
  const int distortionControls[] = {1063, 1064, 1053, 1036};
  for (int id : distortionControls) EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, id))) << id;
  ASSERT_TRUE(UserClick(GetDlgItem(page, 1643)));
  Update();
  for (int id : distortionControls) EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, id))) << id;
}

TEST_F(MainRolloutTest, ProcedureHandlesStartAndShowOnly) {
  HWND page = Open();
  IParamMap2* rollout = GetOpenParamMap(MainBlock());
  ASSERT_NE(rollout, nullptr);
  // A second procedure object is called directly to see its return values: TRUE means that it has
  // handled the message, FALSE leaves the message to the caller.
  ZelkanDlgProc proc(map, MainLayout());
  EXPECT_EQ(proc.DlgProc(0, rollout, page, WM_SHOWWINDOW, TRUE, 0), TRUE);
  EXPECT_EQ(proc.DlgProc(0, rollout, page, WM_COMMAND, 0, 0), FALSE);
  EXPECT_EQ(proc.DlgProc(0, rollout, page, WM_DESTROY, 0, 0), FALSE);
}

}  // namespace
