/*
 * Opens the distortion map in the material editor and checks its rollouts as a user meets them:
 * which parameter maps carry a dialog procedure, what the mapping list offers, and whether a click
 * and typed text reach the main parameter block. Each test calls editor.Edit(map) before it looks
 * up parameter maps or windows, since those belong to the open dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/Controls.h"
#include "sdk/MaterialEditor.h"
#include "sdk/ParamMap2.h"
#include "sdk/UserActions.h"
#include "shading/ZelkanXYZDlgProc.h"
#include "tests/maps/distortion/DistortionFixture.h"

namespace {

using namespace distortiontest;

class DistortionRolloutTest : public DistortionFixture {
 protected:
  IAutoMParamDlg* Dialog() const { return dynamic_cast<IAutoMParamDlg*>(editor.CurrentDialog()); }
  HWND Page() const { return editor.FindRollout(kMainDialog); }
  MaterialEditor editor;
};

// The main rollout works from its table alone; the mapping rollout has its own procedure.
TEST_F(DistortionRolloutTest, OnlyTheMappingRolloutHasAUserProcedure) {
  editor.Edit(map);
  IParamMap2* main = GetOpenParamMap(Main());
  IParamMap2* coords = GetOpenParamMap(Coords());
  ASSERT_NE(main, nullptr);
  ASSERT_NE(coords, nullptr);
  EXPECT_EQ(main->GetUserDlgProc(), nullptr);
  // The cast also gives null for a missing procedure, so this one check covers both absence and a
  // procedure of another class.
  EXPECT_NE(dynamic_cast<ZelkanXYZDlgProc*>(coords->GetUserDlgProc()), nullptr);
  const std::vector<std::string> types = {"Explicit Map Channel 2D",
                                          "Explicit Map Channel Real world", "Object XYZ",
                                          "World XYZ", "Screen"};
  EXPECT_EQ(GetDlgItem(editor.FindRollout(kMappingDialog), 1018)->items(), types);
}

TEST_F(DistortionRolloutTest, UserSetsTheDistortionInput) {
  editor.Edit(map);
  ASSERT_NE(Page(), nullptr);
  ASSERT_TRUE(UserClick(GetDlgItem(Page(), kUseDistortionCheck)));
  EXPECT_EQ(Main()->GetInt(p_useDistortion), 1);
  // 0.25 has an exact binary form, so the typed text can be compared without a tolerance.
  ASSERT_TRUE(UserTypeText(GetDlgItem(Page(), kStrengthEdit), "0.25"));
  EXPECT_EQ(Main()->GetFloat(p_distortionStr), 0.25f);
  ISpinnerControl* spinner = GetISpinner(GetDlgItem(Page(), kStrengthSpinner));
  EXPECT_EQ(spinner->GetMin(), 0.0f);
  EXPECT_EQ(spinner->GetMax(), 1000.0f);
  EXPECT_EQ(spinner->GetScale(), 0.001f);
  ReleaseISpinner(spinner);
}

}  // namespace
