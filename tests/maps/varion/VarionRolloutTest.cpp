#include <gtest/gtest.h>

#include <vector>

#include "sdk/MaterialEditor.h"
#include "sdk/UserActions.h"
#include "sdk/WindowMessages.h"
#include "tests/maps/varion/VarionFixture.h"

namespace {

using namespace variontest;

class VarionRolloutTest : public VarionFixture {
 protected:
  VarionRolloutTest() { editor.Edit(map); }
  // Looked up anew on each call, so it follows the editor when another map takes the rollout.
  HWND Page() const { return editor.FindRollout(kMainDialog); }
  HWND Control(int id) const { return GetDlgItem(Page(), id); }
  MaterialEditor editor;
};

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
  // The former handler goes back before the assertions: a failed ASSERT leaves the test at once,
  // and the lambda refers to the local vector.
  InstallShellHandler(std::move(previous));
  ASSERT_TRUE(clicked);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].owner, Page());
  EXPECT_EQ(requests[0].verb, "open");
  EXPECT_EQ(requests[0].file, "https://zelkan.example/pellion/");
}

// The radio buttons show the choice; the spinners take typed values.
TEST_F(VarionRolloutTest, RadioButtonsShowTheChoiceAndSpinnersTakeTypedValues) {
  // After the click on 1003, the click on 1002 has to move the check mark, whichever button was on
  // at the start.
  ASSERT_TRUE(UserClick(Control(1003)));
  ASSERT_TRUE(UserClick(Control(1002)));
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
