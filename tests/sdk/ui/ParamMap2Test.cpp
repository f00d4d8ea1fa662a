/*
 * Follows parameter values between a map's block and the controls of its dialog, in both
 * directions. The fixture edits a test map in a material editor and opens its rollout; the tests
 * then act as the user on controls, or set the block directly, and look at the other side. A
 * dialog procedure writes its messages, its map changes and its deletion to a shared log, which
 * must be reset before a dialog is made. The last tests make parameter maps without an editor.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sdk/Controls.h"
#include "sdk/DialogLayouts.h"
#include "sdk/MaterialEditor.h"
#include "sdk/Node.h"
#include "sdk/ParamMap2.h"
#include "sdk/UserActions.h"
#include "tests/sdk/ui/TestMap.h"

namespace {

using namespace uitest;

bool contains(const std::vector<ParamID>& ids, ParamID id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Reads through the spinner interface, not the text beside it; each interface obtained is released
// again.
float spinnerValue(HWND dialog, int id) {
  ISpinnerControl* spinner = GetISpinner(GetDlgItem(dialog, id));
  const float value = spinner->GetFVal();
  ReleaseISpinner(spinner);
  return value;
}

// A map edited in the material editor, its rollout opened by the user.
class RolloutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset before Edit, because building the rollout already logs WM_INITDIALOG and the log
    // outlives each test.
    procLog() = {};
    editor.Edit(map());
    rollout = editor.FindRollout("Parameters");
    ASSERT_NE(rollout, nullptr);
    editor.OpenRollout(rollout);
  }

  TestMap* map() const { return static_cast<TestMap*>(holder.Get()); }
  HWND item(int id) const { return GetDlgItem(rollout, id); }
  // What the host does before it redraws the sample: update the map.
  void hostUpdates() {
    // Greying follows the update, not the change itself: after choosing a mode, a test calls this
    // before it looks at which controls are enabled.
    Interval valid = FOREVER;
    map()->Update(0, valid);
  }

  // Members are destroyed in reverse order, so the editor goes first, then the map's holder, and
  // the layout registration last.
  DialogLayoutRegistration layout{kTestDialog};
  ReferenceHolder holder{new TestMap};
  MaterialEditor editor;
  // The window belongs to the editor; the handle must not be used after the editor is closed.
  HWND rollout = nullptr;
};

TEST_F(RolloutTest, ControlsShowTheBlocksValues) {
  EXPECT_EQ(item(1018)->items(), (std::vector<std::string>{"Linear", "Smooth", "Wavy"}));
  EXPECT_EQ(item(1018)->selection(), 1);
  // Spinner 1049 and edit box 1050 show one parameter, as do spinner 1511 and edit box 1510.
  EXPECT_EQ(spinnerValue(rollout, 1049), 25.0f);
  EXPECT_EQ(item(1050)->text(), "25");
  EXPECT_EQ(item(1510)->text(), "3");
  EXPECT_FALSE(item(1032)->isChecked());
  EXPECT_TRUE(item(1115)->isChecked());
  // The radio buttons share one parameter, so only the button for its current value is checked.
  EXPECT_TRUE(item(1003)->isChecked());
  EXPECT_FALSE(item(1002)->isChecked());
  EXPECT_EQ(item(1059)->text(), "0,1,1");
  EXPECT_EQ(item(1051)->text(), "None");
  IColorSwatch* swatch = GetIColorSwatch(item(1047));
  EXPECT_EQ(swatch->GetColor(), Color(0.25f, 0.5f, 0.75f));
  ReleaseIColorSwatch(swatch);
  ISpinnerControl* size = GetISpinner(item(1049));
  EXPECT_EQ(size->GetMin(), 0.0f);
  EXPECT_EQ(size->GetMax(), 100.0f);
  EXPECT_EQ(size->GetEditType(), EDITTYPE_FLOAT);
  EXPECT_TRUE(size->IsAutoScale());
  ReleaseISpinner(size);
  ISpinnerControl* count = GetISpinner(item(1511));
  EXPECT_EQ(count->GetEditType(), EDITTYPE_INT);
  ReleaseISpinner(count);
}

TEST_F(RolloutTest, ProcedureHearsInitWhenInstalledAndShowWhenOpened) {
  const auto& messages = procLog().messages;
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[0], WM_INITDIALOG);
  EXPECT_EQ(messages[1], WM_SHOWWINDOW);
  EXPECT_TRUE(editor.IsOpen(rollout));
}

TEST_F(RolloutTest, ChoosingInTheComboSetsTheParameterNotifiesTheOwnerAndGreys) {
  hostUpdates();
  EXPECT_EQ(IsWindowEnabled(item(1055)), FALSE) << "phase is greyed unless mode is 2";
  EXPECT_EQ(IsWindowEnabled(item(1056)), FALSE);

  ASSERT_TRUE(UserSelectItem(item(1018), 2));
  EXPECT_EQ(map()->block->GetInt(kMode), 2);
  EXPECT_TRUE(contains(map()->changes, kMode));
  hostUpdates();
  EXPECT_EQ(IsWindowEnabled(item(1055)), TRUE);
  EXPECT_EQ(IsWindowEnabled(item(1056)), TRUE);

  ASSERT_TRUE(UserSelectItem(item(1018), 0));
  hostUpdates();
  EXPECT_EQ(IsWindowEnabled(item(1056)), FALSE);
  // Phase stays at 0, which shows that the refused input did not reach the block either.
  EXPECT_FALSE(UserSpin(item(1056), 3.0f)) << "a greyed spinner takes no input";
  EXPECT_EQ(map()->block->GetFloat(kPhase), 0.0f);
}

TEST_F(RolloutTest, SpinnerChangesSetTheParameterWithinItsRange) {
  ASSERT_TRUE(UserSpin(item(1049), 40.0f));
  EXPECT_EQ(map()->block->GetFloat(kSize), 40.0f);
  EXPECT_TRUE(contains(map()->changes, kSize));
  EXPECT_EQ(item(1050)->text(), "40");

  // 150 lies above the spinner's range of 0 to 100: the block gets 100 and the edit box is
  // rewritten to match.
  ASSERT_TRUE(UserTypeText(item(1050), "150"));
  EXPECT_EQ(map()->block->GetFloat(kSize), 100.0f) << "held at the top of the range";
  EXPECT_EQ(item(1050)->text(), "100");

  // Cleared so that the earlier changes of kSize cannot be mistaken for one caused by the bad
  // text.
  map()->changes.clear();
  ASSERT_TRUE(UserTypeText(item(1050), "twelve"));
  EXPECT_EQ(map()->block->GetFloat(kSize), 100.0f);
  EXPECT_FALSE(contains(map()->changes, kSize));
  EXPECT_EQ(item(1050)->text(), "100") << "text that is no number shows the value again";

  // 7.6 becomes 8; cutting off the fraction would give 7.
  ASSERT_TRUE(UserSpin(item(1511), 7.6f));
  EXPECT_EQ(map()->block->GetInt(kCount), 8) << "an integer spinner rounds";
}

TEST_F(RolloutTest, EveryBoundControlKindWritesItsParameter) {
  ASSERT_TRUE(UserClick(item(1032)));
  EXPECT_EQ(map()->block->GetInt(kUseCurve), 1);
  ASSERT_TRUE(UserClick(item(1115)));
  EXPECT_EQ(map()->block->GetInt(kLock), 0) << "the check button was pressed";
  // Clicking this radio button writes its value 2 to the parameter and unchecks 1003, which was
  // the checked one.
  ASSERT_TRUE(UserClick(item(1010)));
  EXPECT_EQ(map()->block->GetInt(kRandomBy), 2);
  EXPECT_FALSE(item(1003)->isChecked());
  ASSERT_TRUE(UserTypeText(item(1059), "0,1,1/.5,.5,1"));
  EXPECT_EQ(map()->block->GetStr(kPattern), "0,1,1/.5,.5,1");
  ASSERT_TRUE(UserPickColor(item(1047), Color(1.0f, 0.0f, 0.5f)));
  EXPECT_EQ(map()->block->GetColor(kColor), Color(1.0f, 0.0f, 0.5f));

  // No ReferenceHolder keeps this map, so the test does not touch the pointer again once the slot
  // has been cleared with null.
  auto* dropped = new TestMap;
  dropped->SetName("Marble");
  ASSERT_TRUE(UserDropMap(item(1051), dropped));
  EXPECT_EQ(map()->block->GetTexmap(kMap), dropped);
  EXPECT_EQ(item(1051)->text(), "Marble");
  ASSERT_TRUE(UserDropMap(item(1051), nullptr));
  EXPECT_EQ(map()->block->GetTexmap(kMap), nullptr);
  EXPECT_EQ(item(1051)->text(), "None");

  EXPECT_EQ(item(1057)->text(), "None");
  auto* node = new SceneNode(5, "Box01");
  ASSERT_TRUE(UserPickNode(item(1057), node));
  EXPECT_EQ(map()->block->GetINode(kNode), node);
  EXPECT_EQ(item(1057)->text(), "Box01");
}

TEST_F(RolloutTest, ChangesMadeElsewhereReachTheControls) {
  // Written straight to the block at time 0, with no user action; the spinner and its edit box
  // must follow at once, without a host update.
  map()->block->SetValue(kSize, 0, 12.5f);
  EXPECT_EQ(spinnerValue(rollout, 1049), 12.5f);
  EXPECT_EQ(item(1050)->text(), "12.5");
  map()->block->SetValue(kMode, 0, 0);
  EXPECT_EQ(item(1018)->selection(), 0);
}

TEST_F(RolloutTest, AnotherMapOfTheClassTakesOverTheSameRollout) {
  ReferenceHolder second(new TestMap);
  auto* other = static_cast<TestMap*>(second.Get());
  // Both values differ from those of the first map (mode 1, size 25), so a control that was not
  // refreshed would show.
  other->block->SetValue(kMode, 0, 2);
  other->block->SetValue(kSize, 0, 60.0f);

  editor.Edit(other);
  EXPECT_EQ(editor.FindRollout("Parameters"), rollout) << "the rollout stays";
  // The first Edit logs no map; only the switch to another one does, so a single entry is
  // expected.
  ASSERT_EQ(procLog().things.size(), 1u);
  EXPECT_EQ(procLog().things[0], other);
  EXPECT_EQ(spinnerValue(rollout, 1049), 60.0f);
  // No host update is run here: switching maps has to set the greying by itself.
  EXPECT_EQ(IsWindowEnabled(item(1056)), TRUE) << "greyed from the new map's values";
  // An open parameter map is found by the block it shows, so after the switch the first block has
  // none.
  EXPECT_EQ(GetOpenParamMap(map()->block), nullptr);
  EXPECT_NE(GetOpenParamMap(other->block), nullptr);

  ASSERT_TRUE(UserSpin(item(1049), 5.0f));
  EXPECT_EQ(other->block->GetFloat(kSize), 5.0f);
  EXPECT_EQ(map()->block->GetFloat(kSize), 25.0f) << "the first map is left alone";
  // Closed here because the fixture's editor outlives the local holder of the second map.
  editor.Close();
}

TEST_F(RolloutTest, OutputRolloutFollowsTheMapsOutputObject) {
  HWND output = editor.FindRollout("Output");
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(spinnerValue(output, 9102), 1.0f);
  editor.OpenRollout(output);
  ASSERT_TRUE(UserSpin(GetDlgItem(output, 9102), 0.5f));
  // The output amount lives in the block of the map's output object, not in the map's own block.
  EXPECT_EQ(map()->output->Block()->GetFloat(kOutputAmount), 0.5f);

  ReferenceHolder second(new TestMap);
  auto* other = static_cast<TestMap*>(second.Get());
  editor.Edit(other);
  // The first map's amount was set to 0.5 above, so 1 can only come from the second map's output.
  EXPECT_EQ(spinnerValue(output, 9102), 1.0f) << "shows the second map's output";
  ASSERT_TRUE(UserClick(GetDlgItem(output, 9107)));
  EXPECT_EQ(other->output->Block()->GetInt(kOutputInvert), 1);
  EXPECT_EQ(map()->output->Block()->GetInt(kOutputInvert), 0);
  editor.Close();
}

TEST_F(RolloutTest, ClosingTheEditorDestroysRolloutsAndFreesTheProcedure) {
  editor.Close();
  EXPECT_TRUE(editor.Rollouts().empty());
  // The procedure hears WM_DESTROY as its last message and is then deleted exactly once.
  EXPECT_EQ(procLog().messages.back(), WM_DESTROY);
  EXPECT_EQ(procLog().deleted, 1);
  EXPECT_EQ(GetOpenParamMap(map()->block), nullptr);
  // With no rollout open, a change refreshes nothing and breaks nothing.
  EXPECT_TRUE(map()->block->SetValue(kSize, 0, 30.0f));
}

TEST(MaterialEditorHolding, EditedObjectLivesWhileItsRolloutsAreOpen) {
  DialogLayoutRegistration layout(kTestDialog);
  procLog() = {};
  MaterialEditor editor;
  {
    // The holder ends with this scope, so from then on only the editor keeps the map alive.
    ReferenceHolder holder(new TestMap);
    editor.Edit(static_cast<TestMap*>(holder.Get()));
  }
  HWND rollout = editor.FindRollout("Parameters");
  ASSERT_NE(rollout, nullptr);
  editor.OpenRollout(rollout);
  ASSERT_TRUE(UserSpin(GetDlgItem(rollout, 1049), 9.0f));
  // The map is fetched from the editor, since the test kept no pointer of its own beyond the inner
  // scope.
  auto* shown = static_cast<TestMap*>(editor.CurrentDialog()->GetThing());
  EXPECT_EQ(shown->block->GetFloat(kSize), 9.0f) << "the map is still there to take it";
  editor.Close();
  EXPECT_EQ(procLog().deleted, 1);
}

TEST(ParamMapAlone, DialogFromLayoutWithUserProcedureAndShowMessage) {
  DialogLayoutRegistration layout(kTestDialog);
  procLog() = {};
  ReferenceHolder holder(new TestMap);
  auto* map = static_cast<TestMap*>(holder.Get());
  // The null after the block means no editor, so the map gets a window of its own. The new
  // procedure is handed over: the parameter map deletes it, and the caller must not.
  IParamMap2* paramMap = CreateMParamMap2(map->block, nullptr, nullptr, kDialogId, "Parameters", 0,
                                          new TestDlgProc(map, &procLog()));
  ASSERT_NE(paramMap, nullptr);
  HWND dialog = paramMap->GetHWnd();
  // Creation alone sends no WM_SHOWWINDOW; the test sends it by hand below.
  EXPECT_EQ(procLog().messages, std::vector<UINT>{WM_INITDIALOG});
  map->block->SetValue(kMode, 0, 2);
  // The combo is deliberately set to 0 while the block holds mode 2. When the show message brings
  // back 2, the procedure must have selected it, as the earlier refresh was overwritten.
  SendDlgItemMessage(dialog, 1018, CB_SETCURSEL, 0, 0);
  SendMessage(dialog, WM_SHOWWINDOW, TRUE, 0);
  EXPECT_EQ(GetDlgItem(dialog, 1018)->selection(), 2) << "the procedure selects on show";
  // Disabling is done by parameter id and reaches each control bound to it: the spinner and its
  // edit box.
  paramMap->Enable(kSize, FALSE);
  EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, 1049)), FALSE);
  EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, 1050)), FALSE);
  DestroyMParamMap2(paramMap);
  EXPECT_EQ(procLog().deleted, 1);
}

TEST(ParamMapAlone, MissingLayoutMakesNoRolloutAndFreesTheProcedure) {
  procLog() = {};
  ReferenceHolder holder(new TestMap);
  auto* map = static_cast<TestMap*>(holder.Get());
  // No layout has id 4711, so creation fails with null. The procedure is deleted all the same, so
  // the caller has nothing to free in either case.
  EXPECT_EQ(CreateMParamMap2(map->block, nullptr, nullptr, 4711, "Parameters", 0,
                             new TestDlgProc(map, &procLog())),
            nullptr);
  EXPECT_EQ(procLog().deleted, 1);
}

}  // namespace
