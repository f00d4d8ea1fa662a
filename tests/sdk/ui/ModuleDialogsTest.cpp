/*
 * Checks how a dialog id is resolved when several modules bring layouts of their own. Registration
 * ties a list of layouts to a module handle; a lookup tries the module's own list first and then
 * the shipped layouts. The same rule is followed through plain dialogs, material editor rollouts
 * and parameter maps made without an editor. The registry is global, so the fixture registers two
 * modules in its constructor and withdraws them in its destructor.
 */
#include <gtest/gtest.h>

#include "resources/NoiseDialogs.h"
#include "sdk/DialogLayouts.h"
#include "sdk/MaterialEditor.h"
#include "sdk/ParamMap2.h"
#include "sdk/Reference.h"
#include "sdk/Window.h"
#include "tests/sdk/ui/TestMap.h"

namespace {

using K = DialogControlKind;

// Two libraries that both have a dialog 9301 (and one of them a dialog 101) of their own.
constexpr int kSharedId = 9301;
// Each layout has one control with an id of its own, so finding 1111, 2222 or 3333 in a window
// tells which layout it was built from.
constexpr DialogControl kFirstControls[] = {{1111, K::Button, "First", 4, 4, 60, 14}};
constexpr DialogControl kSecondControls[] = {{2222, K::Check, "Second", 4, 4, 60, 10}};
constexpr DialogControl kOwn101Controls[] = {{3333, K::Edit, "", 4, 4, 30, 12}};
constexpr DialogLayout kFirstLayout{kSharedId, 100, 30, kFirstControls};
constexpr DialogLayout kSecondLayout{kSharedId, 100, 30, kSecondControls};
constexpr DialogLayout kOwn101Layout{101, 100, 30, kOwn101Controls};

// Only the addresses of these variables matter: three distinct objects give three distinct module
// handles.
char firstTag;
char secondTag;
char thirdTag;
HINSTANCE const kFirst = &firstTag;
HINSTANCE const kSecond = &secondTag;
HINSTANCE const kWithoutDialogs = &thirdTag;

class ModuleDialogs : public ::testing::Test {
 protected:
  ModuleDialogs() {
    // The arrays are local to the constructor, but the layouts they point to are static. The tests
    // compare lookup results with the addresses of those layouts.
    const DialogLayout* first[] = {&kFirstLayout, &kOwn101Layout};
    const DialogLayout* second[] = {&kSecondLayout};
    RegisterModuleDialogs(kFirst, first);
    RegisterModuleDialogs(kSecond, second);
  }
  ~ModuleDialogs() override {
    UnregisterModuleDialogs(kFirst);
    UnregisterModuleDialogs(kSecond);
  }
};

TEST_F(ModuleDialogs, EachModuleFindsItsOwnLayoutUnderOneId) {
  EXPECT_EQ(findDialogLayout(kFirst, kSharedId), &kFirstLayout);
  EXPECT_EQ(findDialogLayout(kSecond, kSharedId), &kSecondLayout);
  // No shipped layout has id 9301, so a module without dialogs and a lookup without a module both
  // get null, not another module's layout.
  EXPECT_EQ(findDialogLayout(kWithoutDialogs, kSharedId), nullptr);
  EXPECT_EQ(findDialogLayout(kSharedId), nullptr);

  HWND first = CreateDialogParamA(kFirst, kSharedId, nullptr, nullptr, 0);
  HWND second = CreateDialogParamA(kSecond, kSharedId, nullptr, nullptr, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(GetDlgItem(first, 1111), nullptr);
  EXPECT_EQ(GetDlgItem(first, 2222), nullptr);
  EXPECT_NE(GetDlgItem(second, 2222), nullptr);
  EXPECT_EQ(GetDlgItem(second, 1111), nullptr);
  DestroyWindow(first);
  DestroyWindow(second);
}

// The shipped noise rollout 101 stays what every other module and a module-less lookup see.
TEST_F(ModuleDialogs, AModuleWithoutItsOwnGetsTheShippedLayout) {
  // A module's own 101 hides the shipped one for that module alone.
  EXPECT_EQ(findDialogLayout(kFirst, 101), &kOwn101Layout);
  EXPECT_EQ(findDialogLayout(kSecond, 101), &kNoiseParamsDialog);
  EXPECT_EQ(findDialogLayout(kWithoutDialogs, 101), &kNoiseParamsDialog);
  EXPECT_EQ(findDialogLayout(nullptr, 101), &kNoiseParamsDialog);
  EXPECT_EQ(findDialogLayout(101), &kNoiseParamsDialog);
}

TEST_F(ModuleDialogs, RolloutsAreBuiltFromTheLayoutOfTheirModule) {
  MaterialEditor editor;
  HWND own = editor.AddRollupPage(kFirst, 101, {}, "Own");
  HWND shipped = editor.AddRollupPage(kSecond, 101, {}, "Shipped");
  ASSERT_NE(own, nullptr);
  ASSERT_NE(shipped, nullptr);
  // One child is the single edit control of the module's own 101. The other page is checked
  // against the shipped layout's control count.
  EXPECT_EQ(own->children().size(), 1u);
  EXPECT_NE(GetDlgItem(own, 3333), nullptr);
  EXPECT_EQ(shipped->children().size(), kNoiseParamsDialog.controls.size());
  EXPECT_EQ(GetDlgItem(shipped, 3333), nullptr);
}

// A parameter map made as a window of its own, with no editor, also looks in its module.
TEST_F(ModuleDialogs, AParamMapWithoutEditorUsesItsModulesLayout) {
  const DialogLayout* own[] = {&uitest::kTestDialog};
  // The test dialog is registered for the first module only, so the attempt with kSecond below
  // finds no layout and returns null.
  RegisterModuleDialogs(kFirst, own);
  ReferenceHolder holder(new uitest::TestMap);
  // The block is borrowed from the map, which the holder keeps alive until the test ends, after
  // the parameter map has been destroyed.
  IParamBlock2* block = static_cast<uitest::TestMap*>(holder.Get())->block;
  EXPECT_EQ(CreateMParamMap2(block, nullptr, kSecond, uitest::kDialogId, "Parameters", 0), nullptr);
  IParamMap2* paramMap =
      CreateMParamMap2(block, nullptr, kFirst, uitest::kDialogId, "Parameters", 0);
  ASSERT_NE(paramMap, nullptr);
  EXPECT_EQ(paramMap->GetHWnd()->children().size(), uitest::kTestDialog.controls.size());
  DestroyMParamMap2(paramMap);
}

TEST_F(ModuleDialogs, WithdrawingOrReplacingAModulesLayouts) {
  // The fixture's destructor withdraws this module again, so a second withdrawal has to be
  // harmless.
  UnregisterModuleDialogs(kFirst);
  EXPECT_EQ(findDialogLayout(kFirst, kSharedId), nullptr);
  EXPECT_EQ(findDialogLayout(kFirst, 101), &kNoiseParamsDialog);
  EXPECT_EQ(findDialogLayout(kSecond, kSharedId), &kSecondLayout);

  const DialogLayout* replacement[] = {&kFirstLayout};
  // Registering a module that is already known makes its new layout win for the same id.
  RegisterModuleDialogs(kSecond, replacement);
  EXPECT_EQ(findDialogLayout(kSecond, kSharedId), &kFirstLayout);
}

}  // namespace
