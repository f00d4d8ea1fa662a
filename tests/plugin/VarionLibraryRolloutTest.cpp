/*
 * Opens the multi-texture map from its own library in a material editor and checks that rollout
 * 101 is built from that library's dialog. The noise map linked into this program has a rollout
 * 101 as well, so the tests compare control lists to tell which dialog was used.
 * LinkedNoiseLibrary attaches the noise map's strings and module for as long as it lives. The last
 * test follows the dialog lookup across the unloading of a library.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "maps/LibraryModule.h"
#include "maps/noise/ZelkanNoiseClassDesc.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/NoiseDialogs.h"
#include "resources/NoiseStrings.h"
#include "resources/VarionDialog.h"
#include "sdk/ClassDesc.h"
#include "sdk/DialogLayouts.h"
#include "sdk/MaterialEditor.h"
#include "sdk/ParamBlock2Desc.h"
#include "sdk/Reference.h"
#include "sdk/RolloutLayoutCheck.h"
#include "sdk/StringTable.h"
#include "sdk/Texmap.h"
#include "sdk/Window.h"
#include "tests/plugin/PluginModule.h"

namespace {

using Control = std::pair<int, DialogControlKind>;

// The order of the children is kept, so comparing two lists checks the order of the controls as
// well as their ids and kinds.
std::vector<Control> shownControls(HWND page) {
  std::vector<Control> controls;
  for (const auto& child : page->children()) controls.emplace_back(child->id(), child->kind());
  return controls;
}

// The multi-texture map's dialog 114, with the seed spinner moved to 1508/1509.
std::vector<Control> libraryControls() {
  std::vector<Control> controls;
  for (const DialogControl& c : kVarionParamsDialog.controls) {
    const int id = c.id == 1015 ? 1508 : c.id == 1017 ? 1509 : c.id;
    controls.emplace_back(id, c.kind);
  }
  return controls;
}

// The ids are taken as they stand here, without the renumbering that libraryControls() does.
std::vector<Control> noiseControls() {
  std::vector<Control> controls;
  for (const DialogControl& c : kNoiseParamsDialog.controls) controls.emplace_back(c.id, c.kind);
  return controls;
}

// The noise map linked into this program, as its own library would attach it.
class LinkedNoiseLibrary {
 public:
  // The strings are registered under the address of tag_, and the module is attached under the
  // same address, which ties the two together.
  LinkedNoiseLibrary() {
    table_.assign(FrameStrings().begin(), FrameStrings().end());
    table_.insert(table_.end(), MappingStrings().begin(), MappingStrings().end());
    table_.insert(table_.end(), NoiseStrings().begin(), NoiseStrings().end());
    RegisterModuleStrings(&tag_, table_);
    AttachLibraryModule(&tag_);
  }
  // Undoes the constructor in reverse: the module is detached before its strings are withdrawn.
  ~LinkedNoiseLibrary() {
    AttachLibraryModule(nullptr);
    UnregisterModuleStrings(&tag_);
  }
  // A copy would have a tag_ at another address, which was never registered, and its destructor
  // would detach the module while the original is still in use.
  LinkedNoiseLibrary(const LinkedNoiseLibrary&) = delete;
  LinkedNoiseLibrary& operator=(const LinkedNoiseLibrary&) = delete;

 private:
  // Only the address counts: it serves as a module handle that no other live object shares.
  char tag_ = 0;
  std::vector<StringResource> table_;
};

class VarionLibraryRolloutTest : public ::testing::Test {
 protected:
  VarionLibraryRolloutTest() {
    // An early return leaves desc null and the editor without a map, which the tests catch with
    // their first assertion. The load is tested first, so that a missing entry point isn't called.
    if (!library.loaded() || (desc = library.classDesc(0)) == nullptr) return;
    map.Set(dynamic_cast<Texmap*>(desc->Create(false)));
    editor.Edit(static_cast<Texmap*>(map.Get()));
  }

  // Declared first and so destroyed last: the editor and the map go while the library's code and
  // descriptor are still there.
  PluginModule library{ZELKAN_MODULE_Varion12000};
  ClassDesc2* desc = nullptr;
  ReferenceHolder map;
  MaterialEditor editor;
};

TEST_F(VarionLibraryRolloutTest, Rollout101ShowsTheLibrarysControls) {
  ASSERT_NE(desc, nullptr);
  ASSERT_EQ(editor.Rollouts().size(), 1u);
  EXPECT_EQ(editor.Rollouts()[0].title, "Parameters");
  HWND page = editor.FindRollout(101);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(shownControls(page), libraryControls());
  // The seed spinner is bound: its field shows the default seed.
  EXPECT_EQ(GetDlgItem(page, 1508)->text(), "12345");
  // Looked up by the library's module handle, since the id 101 alone doesn't say whose dialog is
  // meant.
  const DialogLayout* own = findDialogLayout(desc->HInstance(), 101);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(CheckRolloutLayout(*desc->GetParamBlockDesc(0), *own), std::vector<std::string>{});
}

// Both maps show a rollout 101 at once; each is built from its own library's dialog.
TEST_F(VarionLibraryRolloutTest, NoiseRollout101KeepsTheNoiseControls) {
  ASSERT_NE(editor.FindRollout(101), nullptr);
  // Attached before the noise map is created, and destroyed after the noise map and its editor.
  LinkedNoiseLibrary linked;
  ReferenceHolder noise(dynamic_cast<Texmap*>(GetZelkanNoiseDesc()->Create(false)));
  MaterialEditor noiseEditor;
  noiseEditor.Edit(static_cast<Texmap*>(noise.Get()));
  HWND page = noiseEditor.FindRollout(101);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(shownControls(page), noiseControls());
  // The first editor's page is read again, to show that opening the second one left it alone.
  EXPECT_EQ(shownControls(editor.FindRollout(101)), libraryControls());
  // Without a module handle, the id leads to the noise dialog.
  EXPECT_EQ(findDialogLayout(101), &kNoiseParamsDialog);
}

TEST(VarionLibraryDialogs, UnloadingWithdrawsTheLibrarysDialog) {
  HINSTANCE module = nullptr;
  {
    PluginModule library{ZELKAN_MODULE_Varion9000};
    ASSERT_TRUE(library.loaded());
    module = library.classDesc(0)->HInstance();
    ASSERT_NE(module, nullptr);
    // For a module without a dialog of its own the lookup answers the noise dialog, as the last
    // line of this test shows. A different answer here therefore means that the library's dialog
    // was found.
    EXPECT_NE(findDialogLayout(module, 101), &kNoiseParamsDialog);
  }
  EXPECT_EQ(findDialogLayout(module, 101), &kNoiseParamsDialog);
}

}  // namespace
