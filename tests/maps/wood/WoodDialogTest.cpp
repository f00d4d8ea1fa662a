#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maps/wood/ZelkanWoodDlgProc.h"
#include "sdk/Controls.h"
#include "sdk/MaterialEditor.h"
#include "sdk/UserActions.h"
#include "tests/maps/wood/SubMap.h"
#include "tests/maps/wood/WoodFixture.h"

namespace {

using namespace woodtest;

// The controls that the grain lock and the distortion switch grey.
struct Group {
  const char* label;
  std::vector<int> controls;
};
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
      EXPECT_EQ(IsWindowEnabled(GetDlgItem(page, id)) != 0, enabled)
          << group.label << " control " << id;
    }
  }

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
    ExpectEnabled(page, kAlwaysLive, true);
  }
}

TEST_F(WoodDialogTest, RolloutsStartWithTheStatesOfTheMap) {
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
  EXPECT_EQ(GetDlgItem(page, kWoodTypeCombo)->items().size(), 4u);
}

TEST_F(WoodDialogTest, ProcedureHandlesStartAndShowOnly) {
  HWND page = Open();
  IParamMap2* rollout = GetOpenParamMap(Main());
  ASSERT_NE(rollout, nullptr);
  ZelkanWoodDlgProc proc(map);
  EXPECT_EQ(proc.DlgProc(0, rollout, page, WM_SHOWWINDOW, TRUE, 0), TRUE);
  EXPECT_EQ(proc.DlgProc(0, rollout, page, WM_COMMAND, 0, 0), FALSE);
  EXPECT_EQ(proc.DlgProc(0, rollout, page, WM_DESTROY, 0, 0), FALSE);
}

TEST_F(WoodDialogTest, EditorShowsEveryRolloutOfTheMap) {
  Open();
  for (int dialog : {102, 104, 105, 112}) EXPECT_NE(editor.FindRollout(dialog), nullptr) << dialog;
  EXPECT_TRUE(editor.IsOpen(editor.FindRollout(102)));
  EXPECT_FALSE(editor.IsOpen(editor.FindRollout(105)));
  EXPECT_FALSE(editor.IsOpen(editor.FindRollout(104)));
  EXPECT_FALSE(editor.IsOpen(editor.FindRollout(112)));
  auto* dialog = dynamic_cast<IAutoMParamDlg*>(editor.CurrentDialog());
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->NumDlgs(), 1);
  EXPECT_EQ(dialog->GetDlg(0)->GetThing(), map->Output());
}

// Dropping a map on a row of the "Map parameters" rollout puts it in that row's slot.
TEST_F(WoodDialogTest, MapParameterRowsTakeTheirMaps) {
  Open();
  HWND page = editor.FindRollout(kParamMapDialog);
  ASSERT_NE(page, nullptr);
  editor.OpenRollout(page);
  auto* sub = new FixedSubMap(0.5f);
  ReferenceHolder subHolder(sub);
  ASSERT_TRUE(UserDropMap(GetDlgItem(page, 1047), sub));  // "Grain strength"
  EXPECT_EQ(map->GetSubTexmap(kSlotFirstParamMap + kGrainAmountMap), sub);
  ASSERT_TRUE(UserClick(GetDlgItem(page, 1654)));
  EXPECT_EQ(ParamMaps()->GetInt(ParamMapEnabledID(kGrainAmountMap)), 0);
}

// What the user sees in the "Parameters" rollout of a new map.
TEST_F(WoodDialogTest, NewMapShowsItsValuesInTheRollout) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  struct Spinner {
    int id;
    const char* label;
    float value;
  };
  const Spinner spinners[] = {
      {1017, "Seed:", 12.345f},   {1014, "Size:", 3},      {1060, "Low:", 0.3f},
      {1062, "High:", 1},         {1074, "Skew:", 0.75f},  {1058, "Width Var:", 0.5f},
      {1066, "Gain Var:", 0.75f}, {1010, "Strength:", 1},  {1012, "Freq:", 0.04f},
      {1081, "Strength:", 0.25f}, {1083, "Freq:", 0.1f},   {1089, "Z Freq:", 0.01f},
      {1085, "Strength:", 0.1f},  {1087, "Freq:", 1},      {1095, "Radius:", 15},
      {1091, "Amount:", 0.2f},    {1093, "Frequency:", 5}, {1064, "Strength:", 0.1f},
  };
  for (const Spinner& s : spinners) {
    ISpinnerControl* spinner = GetISpinner(GetDlgItem(page, s.id));
    ASSERT_NE(spinner, nullptr) << s.label;
    EXPECT_FLOAT_EQ(spinner->GetFVal(), s.value) << s.label << " " << s.id;
    ReleaseISpinner(spinner);
  }
  ISpinnerControl* samples = GetISpinner(GetDlgItem(page, 1068));
  ASSERT_NE(samples, nullptr);
  EXPECT_EQ(samples->GetIVal(), 4);
  ReleaseISpinner(samples);
  for (auto [id, color] :
       {std::pair{1047, Color(0.768f, 0.568f, 0.25f)}, std::pair{1048, Color(0.392f, 0.243f, 0.0f)},
        std::pair{1049, Color(0.549f, 0.337f, 0.0f)}}) {
    IColorSwatch* swatch = GetIColorSwatch(GetDlgItem(page, id));
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->GetColor(), color);
    ReleaseIColorSwatch(swatch);
  }
}

}  // namespace
