/*
 * Drives the tile map's "Parameters" rollout through a simulated material editor and checks both
 * directions of the link between controls and map. Simulated clicks, picks, typing and map drops
 * must reach the parameter block and, after an update, the pattern and colours; values set
 * directly on the block must show up in the lists, spinners and greying. Each test opens the
 * rollout first, because the control lookups need its window. Tests that change a value and then
 * look at greying, units or the rendered result call Rerender in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/Controls.h"
#include "sdk/MaterialEditor.h"
#include "sdk/UserActions.h"
#include "tests/maps/tile/map/TestMaps.h"
#include "tests/maps/tile/map/TileMapFixture.h"

namespace {

using namespace tiletest;

// Controls of the "Parameters" rollout, by what greys them.
struct Group {
  // Printed with the control's id when a check fails, since the bare numbers say little.
  const char* label;
  std::vector<int> controls;
};
const Group kSoftenRadius{"Soften radius:", {1069, 1070}};
const Group kRoundRadius{"Round radius:", {1071, 1072}};
const Group kBondOnly{"tile height, width and height variation",
                      {1024, 1025, 1036, 1043, 1038, 1044}};
// Live whenever tile mapping is on. The Y scale and the random angle are kept out of this group
// because each needs a second condition as well.
const Group kTileMapping{
    "tile mapping controls",
    {1073, 1074, 1039, 1037, 1094, 1095, 1101, 1102, 1096, 1097, 1115, 1078, 1651}};
// Needs tile mapping on and uniform scale off; either one alone leaves it grey.
const Group kYScale{"+Y:", {1103, 1104}};
// Needs tile mapping on and the rotation list at "Random".
const Group kRandomAngle{"random rotation spinner", {1105, 1106}};
const Group kCentreChannel{"centre channel", {1075, 1076}};
// Greyed while the edge lock is on, which is how a new map starts.
const Group kColour2{"Color #2 swatch, map, switch", {1049, 1054, 1644}};
const Group kDistortion{"Strength:, distortion maps", {1063, 1064, 1053, 1055}};
// These must stay live in every state tried here. The group includes the switches that
// SwitchesGreyTheirControls clicks, such as 1647 and 1648, so greying one would also cut the user
// off from turning it back.
const Group kAlwaysLive{
    "size, widths, colours 1 and edge, switches, pattern",
    {1018, 1020, 1022, 1021, 1023, 1026, 1027, 1028, 1029, 1040, 1045, 1041, 1042, 1019,
     1647, 1047, 1051, 1640, 1048, 1052, 1641, 1056, 1648, 1649, 1653, 1643, 1059}};

class TileDialogTest : public TileMapFixture {
 protected:
  HWND Open() {
    editor.Edit(map);
    return editor.FindRollout(kMainDialog);
  }
  // The host renders the sample again after a change, updating the map.
  void Rerender() { Update(GetCOREInterface()->GetTime()); }
  // IsWindowEnabled returns any nonzero value for an enabled window, so it is reduced to a bool
  // before the comparison.
  static void ExpectEnabled(HWND page, const Group& group, bool enabled) {
    for (int id : group.controls) {
      EXPECT_EQ(IsWindowEnabled(GetDlgItem(page, id)) != 0, enabled)
          << group.label << " control " << id;
    }
  }
  static float SpinnerValue(HWND page, int id) {
    ISpinnerControl* spinner = GetISpinner(GetDlgItem(page, id));
    // A fatal ASSERT cannot be used in a function that returns a value, so a missing spinner is
    // recorded here and the early return avoids the null pointer. The -1 lies below the spinners'
    // minimum of 0.
    EXPECT_NE(spinner, nullptr) << id;
    if (!spinner) return -1.0f;
    const float value = spinner->GetFVal();
    ReleaseISpinner(spinner);
    return value;
  }
  static bool WorldUnits(HWND page, int id) {
    ISpinnerControl* spinner = GetISpinner(GetDlgItem(page, id));
    EXPECT_NE(spinner, nullptr) << id;
    if (!spinner) return false;
    const bool world = spinner->IsWorldUnits();
    // Each interface obtained with GetISpinner is given back, so the answer is copied out before
    // the release.
    ReleaseISpinner(spinner);
    return world;
  }

  // As a member of the derived class, the editor is destroyed before the base fixture's members.
  MaterialEditor editor;
};

TEST_F(TileDialogTest, ListsAndLockCaptionsComeWithTheRollout) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(GetDlgItem(page, kStyleList)->items(),
            (std::vector<std::string>{"Custom (See the text field below)", "Herringbone",
                                      "Stack Bond", "Stretcher Bond", "Flemish Stretcher Bond",
                                      "Common Bond", "Flemish Bond", "Monk Bond",
                                      "Flemish Garden Wall Bond", "English Bond",
                                      "English Cross Bond", "Double English Cross Bond"}));
  EXPECT_EQ(GetDlgItem(page, kSoftenList)->items(),
            (std::vector<std::string>{"None", "Linear", "Round", "Smooth"}));
  EXPECT_EQ(GetDlgItem(page, kRotationList)->items(),
            (std::vector<std::string>{"None", "180 Degrees", "90 Degrees", "Random\u00b0"}));
  EXPECT_EQ(GetDlgItem(page, kAutoScaleList)->items(),
            (std::vector<std::string>{"No auto scale", "UV", "UV Fit", "UV Fit Keep aspect",
                                      "UV Normalized", "UV Normalized Keep aspect"}));
  // Both locks start checked, which is why the second colour and the Y scale begin greyed.
  for (int id : {kLockEdgeButton, kUniformScaleButton}) {
    ICustButton* lock = GetICustButton(GetDlgItem(page, id));
    ASSERT_NE(lock, nullptr) << id;
    char caption[8] = {};
    lock->GetText(caption, sizeof caption);
    EXPECT_STREQ(caption, "L") << id;
    EXPECT_TRUE(lock->IsChecked()) << id;
    ReleaseICustButton(lock);
  }
}

// A new map greys the controls its switches turn off.
TEST_F(TileDialogTest, ANewMapGreysWhatItsSwitchesTurnOff) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  // No update runs between opening and these checks, so the greying has to be right as soon as the
  // rollout appears.
  ExpectEnabled(page, kRandomAngle, false);
  ExpectEnabled(page, kTileMapping, false);
  ExpectEnabled(page, kColour2, false);
  ExpectEnabled(page, kDistortion, false);
  ExpectEnabled(page, kAlwaysLive, true);
}

// Each switch greys exactly its own controls; the others stay as they are.
TEST_F(TileDialogTest, SwitchesGreyTheirControls) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  // The steps run in order on one map and each builds on the state left by those before it. "Tile
  // mapping on" leaves the Y scale grey because uniform scale is still locked, and the random
  // angle grey because no rotation is chosen yet. "Tile mapping off" comes when both of those
  // conditions are met, so it shows that the tile mapping switch overrides them.
  struct Step {
    const char* action;
    int control;
    int item;  // list item to pick, or -1 to click
    std::vector<std::pair<const Group*, bool>> expected;
  } steps[] = {
      {"Herringbone", kStyleList, 1, {{&kBondOnly, false}}},
      {"Monk Bond", kStyleList, 7, {{&kBondOnly, true}}},
      {"soften None", kSoftenList, 0, {{&kSoftenRadius, false}}},
      {"soften Smooth", kSoftenList, 3, {{&kSoftenRadius, true}}},
      {"round corners off", 1647, -1, {{&kRoundRadius, false}}},
      {"tile mapping on",
       1648,
       -1,
       {{&kTileMapping, true}, {&kYScale, false}, {&kRandomAngle, false}}},
      {"uniform scale off", kUniformScaleButton, -1, {{&kYScale, true}}},
      {"rotation Random", kRotationList, 3, {{&kRandomAngle, true}}},
      {"rotation 90", kRotationList, 2, {{&kRandomAngle, false}}},
      {"rotation Random again", kRotationList, 3, {{&kRandomAngle, true}}},
      {"tile mapping off",
       1648,
       -1,
       {{&kTileMapping, false}, {&kYScale, false}, {&kRandomAngle, false}}},
      {"centre mapping on", 1649, -1, {{&kCentreChannel, true}}},
      {"lock off", kLockEdgeButton, -1, {{&kColour2, true}}},
      {"lock on", kLockEdgeButton, -1, {{&kColour2, false}}},
      {"distortion on", 1643, -1, {{&kDistortion, true}}},
  };
  ExpectEnabled(page, kCentreChannel, false);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action);
    HWND control = GetDlgItem(page, step.control);
    // A failed action ends the test, since the later expectations would start from the wrong
    // state.
    ASSERT_TRUE(step.item >= 0 ? UserSelectItem(control, step.item) : UserClick(control));
    Rerender();
    for (const auto& [group, enabled] : step.expected) ExpectEnabled(page, *group, enabled);
    ExpectEnabled(page, kAlwaysLive, true);
  }
  // The values left by the last action on each control: item 7 is "Monk Bond", 3 is "Smooth" and
  // "Random". The greyed tile mapping controls keep their values, so rotation stays 3 and the
  // uniform scale lock stays 0.
  EXPECT_EQ(Main()->GetInt(p_style), 7);
  EXPECT_EQ(Main()->GetInt(p_soften), 3);
  EXPECT_EQ(Main()->GetInt(p_rotUV), 3);
  EXPECT_EQ(Main()->GetInt(p_lock), 0);
  EXPECT_EQ(Main()->GetInt(p_lockEdge), 1);
}

// Mapping types that measure in scene units give the six length spinners world units.
TEST_F(TileDialogTest, LengthSpinnersFollowTheMappingType) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  const int lengths[] = {1023, 1025, 1027, 1029, 1070, 1072};
  const int plain[] = {1022, 1043, 1106, 1064};
  Set(p_tileWidth, 3.5f);
  // The order crosses between the two kinds of unit several times: 1 and 2 are world, 4 is not, 3
  // is again, 0 is not. A spinner that only ever switched one way would fail.
  for (int type : {1, 2, 4, 3, 0}) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(Coords()->SetValue(xyz_map, 0, type));
    Rerender();
    const bool world = type != 0 && type != 4;
    for (int id : lengths) {
      EXPECT_EQ(WorldUnits(page, id), world) << id;
      ISpinnerControl* spinner = GetISpinner(GetDlgItem(page, id));
      EXPECT_EQ(spinner->GetMin(), 0.0f);
      EXPECT_EQ(spinner->GetMax(), 1000000.0f);
      ReleaseISpinner(spinner);
    }
    for (int id : plain) EXPECT_FALSE(WorldUnits(page, id)) << id;
    // Changing the unit must not convert or reset the stored width.
    EXPECT_FLOAT_EQ(SpinnerValue(page, 1023), 3.5f);
  }
}

// The user picks "Custom" and types a pattern: the next render lays it.
TEST_F(TileDialogTest, TypedPatternRebuildsThePattern) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(UserSelectItem(GetDlgItem(page, kStyleList), 0));
  ASSERT_TRUE(UserTypeText(GetDlgItem(page, kPatternEdit), "0, 1, 2, 1 / 0.5, 0.5, 3"));
  EXPECT_EQ(Main()->GetStr(p_pattern), "0, 1, 2, 1 / 0.5, 0.5, 3");
  Rerender();
  const BondPattern& pattern = map->Pattern();
  ASSERT_EQ(pattern.rows.size(), 2u);
  EXPECT_EQ(pattern.rows[0].widths, (std::vector<float>{2.0f, 1.0f}));
  // The second number of a row is its height and the widths start at the third: 1 + 0.5 = 1.5.
  EXPECT_EQ(pattern.rows[1].widths, (std::vector<float>{3.0f}));
  EXPECT_EQ(pattern.totalHeight, 1.5f);

  BondPattern expected;
  setPatternText(expected, "0, 1, 2, 1 / 0.5, 0.5, 3");
  TileParams params = NewMapParams(expected);
  // NewMapParams describes a new map's settings, so the style has to be changed to "Custom" (0) to
  // match what was picked.
  params.style = 0;
  int differs = 0;
  BondPattern stretcher = StretcherBond();
  const TileParams before = NewMapParams(stretcher);
  for (int i = 0; i < 300; ++i) {
    const Point3 p(static_cast<float>(i) * 0.113f - 15.0f, static_cast<float>(i) * 0.057f - 8.0f,
                   0.0f);
    const float e = tileAt(p, params).edge;
    // A negative edge factor means the gap, which is black; on a tile the factor itself is the
    // grey between white and black.
    const float grey = e < 0.0f ? 0.0f : e;
    EXPECT_EQ(ColorAt(p), AColor(grey, grey, grey, 1.0f)) << p.x << ", " << p.y;
    if (tileAt(p, before).edge != e) ++differs;
  }
  // Without a point where the two patterns differ, the loop above would also pass if the typed
  // text had no effect.
  EXPECT_GT(differs, 0);

  // Typing a broken pattern leaves the rows before the broken one; nothing breaks.
  ASSERT_TRUE(UserTypeText(GetDlgItem(page, kPatternEdit), "0,1,1/0.5,1/garbage\xff,,1e999"));
  Rerender();
  EXPECT_EQ(map->Pattern().rows.size(), 1u);
  for (int i = 0; i < 50; ++i) {
    const AColor c = ColorAt(Point3(static_cast<float>(i) * 0.7f, 1.0f, 0.0f));
    EXPECT_GE(c.r, 0.0f);
    EXPECT_LE(c.r, 1.0f);
  }
}

// A style set outside the list (by a script) shows no selection; the map keeps its pattern.
TEST_F(TileDialogTest, StyleOutsideTheListShowsNoSelection) {
  HWND page = Open();
  // Lays the new map's two-row pattern before the style goes out of range, so there is a pattern
  // to keep.
  Rerender();
  Set(p_style, 12);
  // Closing and reopening makes the lists select from the block again.
  editor.CloseRollout(page);
  editor.OpenRollout(page);
  EXPECT_EQ(GetDlgItem(page, kStyleList)->selectedText(), "");
  Rerender();
  EXPECT_EQ(map->Pattern().rows.size(), 2u);
}

TEST_F(TileDialogTest, ShowingTheRolloutSelectsTheCurrentValuesAgain) {
  HWND page = Open();
  Main()->SetValue(p_style, 0, 1);
  Main()->SetValue(p_soften, 0, 0);
  Main()->SetValue(p_rotUV, 0, 1);
  Main()->SetValue(p_auto, 0, 5);
  editor.CloseRollout(page);
  editor.OpenRollout(page);
  EXPECT_EQ(GetDlgItem(page, kStyleList)->selectedText(), "Herringbone");
  EXPECT_EQ(GetDlgItem(page, kSoftenList)->selectedText(), "None");
  EXPECT_EQ(GetDlgItem(page, kRotationList)->selectedText(), "180 Degrees");
  EXPECT_EQ(GetDlgItem(page, kAutoScaleList)->selectedText(), "UV Normalized Keep aspect");
  // Reopening must not append the entries a second time.
  EXPECT_EQ(GetDlgItem(page, kStyleList)->items().size(), 12u);
}

TEST_F(TileDialogTest, AnotherMapShowsItsOwnValuesAndStates) {
  HWND page = Open();
  auto* other = dynamic_cast<ZelkanTile*>(GetZelkanTileDesc()->Create(false));
  ReferenceHolder otherHolder(other);
  other->Block(kMainBlock)->SetValue(p_style, 0, 1);
  other->Block(kMainBlock)->SetValue(p_lockEdge, 0, false);
  editor.Edit(other);
  // The same window is reused for the second map, so its lists and greying must be refreshed
  // rather than built anew.
  ASSERT_EQ(editor.FindRollout(kMainDialog), page);
  EXPECT_EQ(GetDlgItem(page, kStyleList)->selectedText(), "Herringbone");
  ExpectEnabled(page, kBondOnly, false);
  ExpectEnabled(page, kColour2, true);
}

// Dropping a map on the "Edge" row's button fills the gap colour's slot.
TEST_F(TileDialogTest, ColourRowsTakeTheirMaps) {
  HWND page = Open();
  const AColor green(0.0f, 1.0f, 0.0f, 1.0f);
  ASSERT_TRUE(UserDropMap(GetDlgItem(page, 1052), new FixedMap(green)));
  Rerender();
  // x = 0.02 lies in the vertical gap, which ends at 0.05, so the dropped map's colour appears
  // unmixed.
  EXPECT_EQ(ColorAt({0.02f, 1.0f, 0.0f}), green);
}

}  // namespace
