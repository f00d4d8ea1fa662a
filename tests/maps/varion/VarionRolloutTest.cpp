#include <gtest/gtest.h>

#include <vector>

#include "maps/varion/VarionDlgProc.h"
#include "sdk/Controls.h"
#include "sdk/MaterialEditor.h"
#include "sdk/ParamMap2.h"
#include "sdk/UserActions.h"
#include "sdk/WindowMessages.h"
#include "tests/maps/varion/VarionFixture.h"

namespace {

using namespace variontest;

class VarionRolloutTest : public VarionFixture {
 protected:
  VarionRolloutTest() { editor.Edit(map); }
  HWND Page() const { return editor.FindRollout(kMainDialog); }
  HWND Control(int id) const { return GetDlgItem(Page(), id); }
  MaterialEditor editor;
};

TEST_F(VarionRolloutTest, OneParametersRolloutWithTheCommandProcedure) {
  ASSERT_EQ(editor.Rollouts().size(), 1u);
  EXPECT_EQ(editor.Rollouts()[0].title, "Parameters");
  EXPECT_EQ(editor.Rollouts()[0].dialogId, 114);
  EXPECT_TRUE(editor.Rollouts()[0].open);
  IParamMap2* rollout = GetOpenParamMap(Block());
  ASSERT_NE(rollout, nullptr);
  EXPECT_NE(dynamic_cast<VarionDlgProc*>(rollout->GetUserDlgProc()), nullptr);
}

// "Open files" asks with the rollout as owner and fills the list.
TEST_F(VarionRolloutTest, OpenFilesButton) {
  ScriptedChooser chooser(FileSelection{"/maps", {"a.png", "c.png"}});
  ASSERT_TRUE(UserClick(Control(kOpenFilesButton)));
  ASSERT_EQ(chooser.requests.size(), 1u);
  EXPECT_EQ(chooser.requests[0].owner, Page());
  ASSERT_EQ(map->NumSubTexmaps(), 2);
  EXPECT_EQ(Entry(1)->FileName(), "/maps/c.png");
}

TEST_F(VarionRolloutTest, ReloadFilesButton) {
  OpenPictures();
  ASSERT_TRUE(UserClick(Control(kReloadFilesButton)));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Entry(i)->reloads, 1);
}

TEST_F(VarionRolloutTest, BannerClickOpensTheMakersPage) {
  std::vector<ShellRequest> requests;
  ShellHandler previous = InstallShellHandler([&](const ShellRequest& r) {
    requests.push_back(r);
    return true;
  });
  const bool clicked = UserClick(Control(kBanner));
  InstallShellHandler(std::move(previous));
  ASSERT_TRUE(clicked);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].owner, Page());
  EXPECT_EQ(requests[0].verb, "open");
  EXPECT_EQ(requests[0].file, "https://zelkan.example/pellion/");
}

// Every command is answered as handled, whatever its control; other messages are not. The
// parameter map still takes the radio buttons and spinners.
TEST_F(VarionRolloutTest, CommandsAnsweredAsHandled) {
  IParamMap2* rollout = GetOpenParamMap(Block());
  ParamMap2UserDlgProc* proc = rollout->GetUserDlgProc();
  EXPECT_EQ(proc->DlgProc(0, rollout, Page(), WM_COMMAND, MAKEWPARAM(1003, BN_CLICKED), 0), TRUE);
  EXPECT_EQ(proc->DlgProc(0, rollout, Page(), WM_COMMAND, MAKEWPARAM(4321, 0), 0), TRUE);
  EXPECT_EQ(proc->DlgProc(0, rollout, Page(), WM_INITDIALOG, 0, 0), FALSE);
  EXPECT_EQ(proc->DlgProc(0, rollout, Page(), WM_SHOWWINDOW, TRUE, 0), FALSE);
  const struct {
    int radio;
    ParamID param;
    int value;
  } radios[] = {{1003, p_rnd_by, 1},
                {1010, p_rnd_by, 2},
                {1002, p_rnd_by, 0},
                {1009, p_filtering, 2},
                {1008, p_filtering, 1}};
  for (const auto& r : radios) {
    ASSERT_TRUE(UserClick(Control(r.radio)));
    EXPECT_EQ(Block()->GetInt(r.param), r.value) << r.radio;
  }
  EXPECT_EQ(SendMessage(Control(1003), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(Control(1002), BM_GETCHECK, 0, 0), BST_CHECKED);
  ASSERT_TRUE(UserTypeText(Control(1015), "777"));
  EXPECT_EQ(Block()->GetInt(p_seed), 777);
  ASSERT_TRUE(UserTypeText(Control(1510), "3.5"));
  EXPECT_EQ(Block()->GetFloat(p_blur), 3.5f);
}

// Editing another map of the class hands it the rollout and its commands.
TEST_F(VarionRolloutTest, AnotherMapTakesTheRollout) {
  ReferenceHolder other(dynamic_cast<ReferenceTarget*>(GetVarionDesc()->Create(false)));
  auto* second = dynamic_cast<Varion*>(other.Get());
  editor.Edit(second);
  ScriptedChooser chooser(FileSelection{"/maps", {"b.png"}});
  ASSERT_TRUE(UserClick(Control(kOpenFilesButton)));
  EXPECT_EQ(second->NumSubTexmaps(), 1);
  EXPECT_EQ(map->NumSubTexmaps(), 0);
}

}  // namespace
