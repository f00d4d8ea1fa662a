/*
 * Drives the main rollout of the wood map through a material editor and checks it against the
 * parameter block in both directions. Choices and clicks made as a user must reach the parameters,
 * and parameter values must show in the wood type list and in which controls are enabled. Most
 * tests work on the window that Open returns for the fixture's map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/Controls.h"
#include "sdk/MaterialEditor.h"
#include "sdk/UserActions.h"
#include "tests/maps/wood/WoodFixture.h"

namespace {

using namespace woodtest;

// The controls that the grain lock and the distortion switch grey.
struct Group {
  const char* label;
  std::vector<int> controls;
};
// Live while the grain lock is off, the opposite sense to kDistortion, which is live while its
// switch is on.
const Group kGrainColour{"grain colour, map and switch", {1049, 1054, 1644}};
const Group kDistortion{"Strength:, distortion maps", {1063, 1064, 1053, 1055}};
// Controls that stay live whatever the switches say.
const Group kAlwaysLive{"colours 1 and 2, seed, samples",
                        {1047, 1051, 1640, 1048, 1052, 1641, 1015, 1017, 1067, 1068, 1643, 1646}};

class WoodDialogTest : public WoodFixture {
 protected:
  HWND Open() {
    editor.Edit(map);
    return editor.FindRollout(kMainDialog);
  }
  // The host renders the sample again after a change, updating the map.
  void Rerender() { Update(GetCOREInterface()->GetTime()); }
  static void ExpectEnabled(HWND page, const Group& group, bool enabled) {
    for (int id : group.controls) {
      // IsWindowEnabled returns an integer, so it is turned into a bool before the comparison.
      EXPECT_EQ(IsWindowEnabled(GetDlgItem(page, id)) != 0, enabled)
          << group.label << " control " << id;
    }
  }

  // As a member of the derived class the editor is destroyed before the fixture's holder, so the
  // map is still held while the editor goes away.
  MaterialEditor editor;
};

TEST_F(WoodDialogTest, WoodTypeListAndLockCaptionComeWithTheRollout) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(
      GetDlgItem(page, kWoodTypeCombo)->items(),
      (std::vector<std::string>{"Radial wood", "Perlin wood", "Simplex wood", "Linear wood"}));
  EXPECT_EQ(GetDlgItem(page, kWoodTypeCombo)->selectedText(), "Radial wood");
  ICustButton* lock = GetICustButton(GetDlgItem(page, kGrainLockButton));
  ASSERT_NE(lock, nullptr);
  char caption[8] = {};
  lock->GetText(caption, sizeof caption);
  EXPECT_STREQ(caption, "L");
  EXPECT_FALSE(lock->IsChecked());
  ReleaseICustButton(lock);
}

TEST_F(WoodDialogTest, ChoosingAWoodTypeSetsTheParameter) {
  HWND page = Open();
  // A new map has type 0, so starting at 3 and ending at 0 makes each selection a real change.
  for (int type : {3, 1, 2, 0}) {
    ASSERT_TRUE(UserSelectItem(GetDlgItem(page, kWoodTypeCombo), type));
    EXPECT_EQ(Main()->GetInt(p_woodType), type);
  }
}

TEST_F(WoodDialogTest, SwitchesGreyExactlyTheirControls) {
  struct Case {
    bool grainLock, useDistortion;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  ExpectEnabled(page, kGrainColour, true);
  ExpectEnabled(page, kDistortion, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.grainLock) + ", " + std::to_string(c.useDistortion));
    // A click toggles the switch, so it is made only when the parameter differs from the case.
    // Going from the second case to the third clicks both switches.
    if ((Main()->GetInt(p_grainLock) != 0) != c.grainLock) {
      ASSERT_TRUE(UserClick(GetDlgItem(page, kGrainLockButton)));
    }
    if ((Main()->GetInt(p_useDistortion) != 0) != c.useDistortion) {
      ASSERT_TRUE(UserClick(GetDlgItem(page, 1643)));
    }
    EXPECT_EQ(Main()->GetInt(p_grainLock) != 0, c.grainLock);
    EXPECT_EQ(Main()->GetInt(p_useDistortion) != 0, c.useDistortion);
    Rerender();
    ExpectEnabled(page, kGrainColour, !c.grainLock);
    ExpectEnabled(page, kDistortion, c.useDistortion);
    // Control 1643, the distortion switch itself, is in this group: it has to stay usable while
    // the controls it governs are grey.
    ExpectEnabled(page, kAlwaysLive, true);
  }
}

TEST_F(WoodDialogTest, RolloutsStartWithTheStatesOfTheMap) {
  // The values are set before the rollout opens and Rerender is not called, so opening alone has
  // to bring up the right states.
  Main()->SetValue(p_grainLock, 0, true);
  Main()->SetValue(p_useDistortion, 0, true);
  Main()->SetValue(p_woodType, 0, 2);
  HWND page = Open();
  ExpectEnabled(page, kGrainColour, false);
  ExpectEnabled(page, kDistortion, true);
  EXPECT_EQ(GetDlgItem(page, kWoodTypeCombo)->selectedText(), "Simplex wood");
}

TEST_F(WoodDialogTest, AnotherMapShowsItsOwnValuesAndStates) {
  HWND page = Open();
  auto* other = dynamic_cast<ZelkanWood*>(GetZelkanWoodDesc()->Create(false));
  ReferenceHolder otherHolder(other);
  other->Block(kMainBlock)->SetValue(p_woodType, 0, 3);
  other->Block(kMainBlock)->SetValue(p_grainLock, 0, true);
  editor.Edit(other);
  // The window is reused for the second map, so the handle taken for the first one now has to show
  // the other map's values.
  ASSERT_EQ(editor.FindRollout(kMainDialog), page);
  EXPECT_EQ(GetDlgItem(page, kWoodTypeCombo)->selectedText(), "Linear wood");
  ExpectEnabled(page, kGrainColour, false);
}

TEST_F(WoodDialogTest, ShowingTheRolloutSelectsTheCurrentWoodTypeAgain) {
  HWND page = Open();
  Main()->SetValue(p_woodType, 0, 1);
  editor.CloseRollout(page);
  editor.OpenRollout(page);
  EXPECT_EQ(GetDlgItem(page, kWoodTypeCombo)->selectedText(), "Perlin wood");
  // Reopening must not append the names to the list again, which would make eight.
  EXPECT_EQ(GetDlgItem(page, kWoodTypeCombo)->items().size(), 4u);
}

}  // namespace
