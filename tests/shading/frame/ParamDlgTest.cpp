/*
 * Opens the fixture's map in a material editor and checks which rollouts appear, which object each
 * one shows and when their controls are refreshed. A test starts with editor.Edit, because the
 * dialog and the rollout pages are looked up from the editor afterwards. Changes then go in
 * through the map or its parameter block, and the result is read back from the dialog, from a
 * control on the page or from the map's count of control refreshes.
 */
#include <gtest/gtest.h>

#include "sdk/Controls.h"
#include "sdk/MaterialEditor.h"
#include "sdk/ParamMap2.h"
#include "tests/shading/frame/ConstantMap.h"
#include "tests/shading/frame/FrameFixture.h"

namespace {

using namespace frametest;

class ParamDlgTest : public FrameFixture {
 protected:
  // The cast gives null both when no dialog is open and when the current one is of another kind,
  // so a test that may meet either must check before using it.
  IAutoMParamDlg* Dialog() const { return dynamic_cast<IAutoMParamDlg*>(editor.CurrentDialog()); }
  MaterialEditor editor;
};

TEST_F(ParamDlgTest, RolloutsOfEveryBlockWithUIAndTheOutput) {
  editor.Edit(map);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_NE(editor.FindRollout(kMainDialog), nullptr);
  EXPECT_NE(editor.FindRollout(kCurveDialog), nullptr);
  EXPECT_NE(editor.FindRollout(kMappingDialog), nullptr);
  ASSERT_EQ(Dialog()->NumDlgs(), 1);
  EXPECT_EQ(Dialog()->GetDlg(0)->GetThing(), map->Output());
}

TEST_F(ParamDlgTest, OnlyTheOutputRolloutTakesTheOutput) {
  editor.Edit(map);
  ParamDlg* output = Dialog()->GetDlg(0);
  // The answer tells whether the map claims the dialog as its output's. The main dialog and null
  // are both refused, so a caller can try a dialog without knowing its kind.
  EXPECT_TRUE(map->SetDlgThing(output));
  EXPECT_FALSE(map->SetDlgThing(Dialog()));
  EXPECT_FALSE(map->SetDlgThing(nullptr));
}

// The editor hands its rollouts to the next map of the class; the output rollout then shows
// that map's output.
TEST_F(ParamDlgTest, AnotherMapOfTheClassTakesOverTheOutputRollout) {
  editor.Edit(map);
  auto* other = new FrameTestMap;
  ReferenceHolder otherHolder(other);
  // Read after the map is built, so refreshes made during construction do not count.
  const int before = other->enableControlsCalls;
  editor.Edit(other);
  ASSERT_EQ(Dialog()->GetThing(), other);
  EXPECT_EQ(Dialog()->GetDlg(0)->GetThing(), other->Output());
  // The main rollout's procedure refreshes the new map's control states.
  EXPECT_GT(other->enableControlsCalls, before);
}

TEST_F(ParamDlgTest, ControlStatesAreRefreshedWhenRolloutsAreMadeAndAtUpdate) {
  const int before = map->enableControlsCalls;
  editor.Edit(map);
  EXPECT_EQ(map->enableControlsCalls, before + 1);
  MainBlock()->SetValue(p_size, 0, 2.0f);
  // The counter is read only after both steps, so the change and the update together must add
  // exactly one refresh.
  Update();
  EXPECT_EQ(map->enableControlsCalls, before + 2);
}

// A script or another editor changes the block: the rollout shows the new value.
TEST_F(ParamDlgTest, ChangedParameterIsShownAgain) {
  editor.Edit(map);
  HWND page = editor.FindRollout(kMainDialog);
  // The page is already open here, so the new value has to reach a spinner that exists.
  MainBlock()->SetValue(p_size, 0, 4.5f);
  ISpinnerControl* spinner = GetISpinner(GetDlgItem(page, 1049));
  EXPECT_EQ(spinner->GetFVal(), 4.5f);
  ReleaseISpinner(spinner);
}

TEST_F(ParamDlgTest, SetSubTexmapRefreshesTheSlotsButton) {
  editor.Edit(map);
  HWND page = editor.FindRollout(kMainDialog);
  EXPECT_EQ(GetDlgItem(page, 1052)->text(), "None");
  auto* sub = new ConstantMap;
  // The name is set before the map goes into the slot, so the button can take it at that moment.
  sub->SetName("Checker");
  map->SetSubTexmap(kSlotMap2, sub);
  EXPECT_EQ(GetDlgItem(page, 1052)->text(), "Checker");
}

}  // namespace
