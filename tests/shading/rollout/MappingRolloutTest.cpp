/*
 * Checks the mapping rollout, whose combos, spinners and lock button edit the coordinate block.
 * The mapping type decides whether the length spinners work in world units and whether the tile
 * combos can be used, and the lock greys part of the size variance. Open unfolds the page; after a
 * change made through a control, Rerender updates the map, and the control states are read after
 * that. Spinner and Enabled read the state of one control by its id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/Controls.h"
#include "sdk/MaterialEditor.h"
#include "sdk/UserActions.h"
#include "shading/ZelkanXYZDlgProc.h"
#include "tests/shading/frame/FrameFixture.h"

namespace {

using namespace frametest;

// Edit and spinner ids of the offsets, sizes and their variance, with the lower limit each
// spinner gets.
struct LengthField {
  const char* name;
  ParamID id;
  int edit;
  int spinner;
  float minimum;
};
// Offsets may be negative and so reach down to -1000000, while sizes and all variances stop at 0.
// The row's position also serves as its test value later on, so the rows need no number of their
// own.
constexpr LengthField kLengthFields[] = {
    {"offset x", xyz_offset_x, 1072, 1073, -1000000.0f},
    {"offset y", xyz_offset_y, 1053, 1054, -1000000.0f},
    {"offset z", xyz_offset_z, 1063, 1064, -1000000.0f},
    {"size x", xyz_size_x, 1055, 1056, 0.0f},
    {"size y", xyz_size_y, 1059, 1060, 0.0f},
    {"size z", xyz_size_z, 1067, 1068, 0.0f},
    {"offset variance x", xyz_offset_x2, 1094, 1095, 0.0f},
    {"offset variance y", xyz_offset_y2, 1101, 1102, 0.0f},
    {"offset variance z", xyz_offset_z2, 1108, 1109, 0.0f},
    {"size variance x", xyz_size_x2, 1096, 1097, 0.0f},
    {"size variance y", xyz_size_y2, 1103, 1104, 0.0f},
    {"size variance z", xyz_size_z2, 1110, 1111, 0.0f},
};
// The index of an entry in this combo is the value stored in xyz_map, so entry 0 is the 2D channel
// and entry 4 is "Screen".
constexpr int kTypeCombo = 1018;
// In axis order: 1066 shows xyz_tile_y and 1071 shows xyz_tile_z.
constexpr int kTileCombos[] = {1065, 1066, 1071};
// Each click on this button flips xyz_lock between 1 and 0.
constexpr int kLock = 1115;

class MappingRolloutTest : public FrameFixture {
 protected:
  // Opens the map in the editor and unfolds the "Mapping" rollout, as a user does.
  HWND Open() {
    editor.Edit(map);
    HWND page = editor.FindRollout(kMappingDialog);
    // A rollout that was not found is returned as null, which the tests can assert on before they
    // use the page.
    if (page) editor.OpenRollout(page);
    return page;
  }
  // The host renders the sample again after a change, updating the map.
  void Rerender() { Update(GetCOREInterface()->GetTime()); }

  // A copy of what the spinner shows, so the control can be released before the values are
  // checked.
  struct SpinnerState {
    bool worldUnits;
    float value, minimum, maximum;
  };
  static SpinnerState Spinner(HWND page, int id) {
    ISpinnerControl* spinner = GetISpinner(GetDlgItem(page, id));
    // The values must stand in the order of the struct's members, since the braces fill them by
    // position.
    SpinnerState state{spinner->IsWorldUnits(), spinner->GetFVal(), spinner->GetMin(),
                       spinner->GetMax()};
    ReleaseISpinner(spinner);
    return state;
  }
  static bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != 0; }

  MaterialEditor editor;
};

TEST_F(MappingRolloutTest, CombosListTheTypesAndTileModes) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(GetDlgItem(page, kTypeCombo)->items(),
            (std::vector<std::string>{"Explicit Map Channel 2D", "Explicit Map Channel Real world",
                                      "Object XYZ", "World XYZ", "Screen"}));
  for (int id : kTileCombos) {
    EXPECT_EQ(GetDlgItem(page, id)->items(),
              (std::vector<std::string>{"Continue", "Stretch", "Tile", "Mirror", "None"}))
        << "combo " << id;
  }
  EXPECT_EQ(GetDlgItem(page, kLock)->text(), "L");
}

TEST_F(MappingRolloutTest, ScreenTypeIsSelectedAndGreysTheTileModes) {
  // Both values are set before the page exists, so they test the first fill: type 4 is the fifth
  // entry, "Screen", and tile mode 2 is the third, "Tile".
  CoordBlock()->SetValue(xyz_map, 0, 4);
  CoordBlock()->SetValue(xyz_tile_y, 0, 2);
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(GetDlgItem(page, kTypeCombo)->selectedText(), "Screen");
  EXPECT_EQ(GetDlgItem(page, 1066)->selectedText(), "Tile");
  // The tile combos still show their mode under this type but cannot be changed.
  for (int id : kTileCombos) EXPECT_FALSE(Enabled(page, id)) << "combo " << id;
}

TEST_F(MappingRolloutTest, SwitchingObjectXYZToChannel2DMakesPlainSpinnersKeepingValues) {
  CoordBlock()->SetValue(xyz_map, 0, 2);
  for (size_t i = 0; i < std::size(kLengthFields); ++i) {
    // Each field gets a number of its own, from 0.5 for offset x up to 11.5 for size variance z,
    // so a spinner tied to the wrong parameter shows. These halves are exact as floats, which
    // allows plain equality below.
    CoordBlock()->SetValue(kLengthFields[i].id, 0, 0.5f + static_cast<float>(i));
  }
  HWND page = Open();
  for (size_t i = 0; i < std::size(kLengthFields); ++i) {
    const LengthField& field = kLengthFields[i];
    const SpinnerState state = Spinner(page, field.spinner);
    EXPECT_TRUE(state.worldUnits) << field.name;
    EXPECT_EQ(state.value, 0.5f + static_cast<float>(i)) << field.name;
  }
  // Entry 0 is the 2D map channel, the one type here that has plain units and usable tile modes
  // together.
  ASSERT_TRUE(UserSelectItem(GetDlgItem(page, kTypeCombo), 0));
  EXPECT_EQ(CoordBlock()->GetInt(xyz_map), 0);
  Rerender();
  for (size_t i = 0; i < std::size(kLengthFields); ++i) {
    const LengthField& field = kLengthFields[i];
    const SpinnerState state = Spinner(page, field.spinner);
    EXPECT_FALSE(state.worldUnits) << field.name;
    EXPECT_EQ(state.value, 0.5f + static_cast<float>(i)) << field.name;
    EXPECT_EQ(state.minimum, field.minimum) << field.name;
    EXPECT_EQ(state.maximum, 1000000.0f) << field.name;
    // The block is checked as well as the spinner, because changing a spinner's units or limits
    // must not write a converted or clamped value back.
    EXPECT_EQ(CoordBlock()->GetFloat(field.id), 0.5f + static_cast<float>(i)) << field.name;
  }
  for (int id : kTileCombos) EXPECT_TRUE(Enabled(page, id)) << "combo " << id;
}

TEST_F(MappingRolloutTest, EachTypeSetsUnitsAndTileModes) {
  struct Case {
    int type;
    bool worldUnits;
    bool tiles;
  };
  // World units hold for types 1 to 3 and tile modes for type 0 alone; type 4 has neither, so one
  // answer cannot be derived from the other.
  const Case cases[] = {
      {0, false, true}, {1, true, false}, {2, true, false}, {3, true, false}, {4, false, false},
  };
  // One page serves all the types, so each case starts from the controls as the case before left
  // them, and the switch has to undo that state.
  HWND page = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    ASSERT_TRUE(UserSelectItem(GetDlgItem(page, kTypeCombo), c.type));
    Rerender();
    for (const LengthField& field : kLengthFields) {
      EXPECT_EQ(Spinner(page, field.spinner).worldUnits, c.worldUnits) << field.name;
    }
    for (int id : kTileCombos) EXPECT_EQ(Enabled(page, id), c.tiles) << "combo " << id;
  }
}

TEST_F(MappingRolloutTest, LockGreysTheYAndZSizeVariance) {
  HWND page = Open();
  // The lock is on by default, and the greyed controls checked next depend on it.
  ASSERT_EQ(CoordBlock()->GetInt(xyz_lock), 1);
  // The edit and spinner of size variance y (1103, 1104) and z (1110, 1111). The x pair, 1096 and
  // 1097, stays usable under the lock, and so does offset variance y, 1101 and 1102.
  const int locked[] = {1103, 1104, 1110, 1111};
  const int free[] = {1096, 1097, 1101, 1102, 1105, 1106};
  for (int id : locked) EXPECT_FALSE(Enabled(page, id)) << "control " << id;
  for (int id : free) EXPECT_TRUE(Enabled(page, id)) << "control " << id;

  ASSERT_TRUE(UserClick(GetDlgItem(page, kLock)));
  EXPECT_EQ(CoordBlock()->GetInt(xyz_lock), 0);
  Rerender();
  for (int id : locked) EXPECT_TRUE(Enabled(page, id)) << "control " << id;

  // The second click goes back to the locked state, to show that the controls are greyed again and
  // not just released once.
  ASSERT_TRUE(UserClick(GetDlgItem(page, kLock)));
  Rerender();
  for (int id : locked) EXPECT_FALSE(Enabled(page, id)) << "control " << id;
}

TEST_F(MappingRolloutTest, ProcedureHandlesStartAndShowOnly) {
  HWND page = Open();
  IParamMap2* rollout = GetOpenParamMap(CoordBlock());
  ASSERT_NE(rollout, nullptr);
  // This procedure is built from the map alone, without a layout, and is called directly to see
  // which messages it answers with TRUE.
  ZelkanXYZDlgProc proc(map);
  EXPECT_EQ(proc.DlgProc(0, rollout, page, WM_SHOWWINDOW, TRUE, 0), TRUE);
  EXPECT_EQ(proc.DlgProc(0, rollout, page, WM_COMMAND, 0, 0), FALSE);
  EXPECT_EQ(proc.DlgProc(0, rollout, page, WM_DESTROY, 0, 0), FALSE);
}

TEST_F(MappingRolloutTest, ShowingAgainSelectsTheBlockValues) {
  HWND page = Open();
  CoordBlock()->SetValue(xyz_tile_z, 0, 3);
  // The selection is cleared after the value is set, so "Mirror", entry 3, cannot be left over
  // from the change and must be read from the block on reopening.
  SendMessage(GetDlgItem(page, 1071), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  editor.CloseRollout(page);
  editor.OpenRollout(page);
  EXPECT_EQ(GetDlgItem(page, 1071)->selectedText(), "Mirror");
}

}  // namespace
