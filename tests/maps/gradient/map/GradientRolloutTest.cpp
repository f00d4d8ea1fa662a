/*
 * Drives the gradient map's rollout as a user would and checks that the controls, the stored
 * parameters and the runtime keys stay in step. A test opens the map in a material editor, works a
 * control found by its dialog id, then reads back the parameter block, Keys() or the enabled state
 * of other controls. Edits in the rollout go to the selected key, and a new selection flows back
 * into the parameters the rollout shows. Open() and its null check come before any control is
 * touched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maps/gradient/GradientParams.h"
#include "maps/gradient/IGradient.h"
#include "resources/GradientDialog.h"
#include "sdk/MaterialEditor.h"
#include "sdk/UserActions.h"
#include "sdk/Window.h"
#include "tests/maps/gradient/map/GradientMapFixture.h"

namespace {

using namespace gradienttest;

// The user data the editor control holds when it hears WM_DESTROY.
LONG_PTR userDataAtDestroy = -1;
// The variable starts at -1, so a 0 found later can only have been read from the window during
// WM_DESTROY.
LRESULT RecordUserDataAtDestroy(HWND window, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_DESTROY) userDataAtDestroy = GetWindowLongPtrA(window, GWLP_USERDATA);
  return 0;
}

class GradientRolloutTest : public GradientMapTest {
 protected:
  HWND Open() {
    editor.Edit(map);
    return editor.FindRollout(kGradientDialog);
  }
  void Rerender() { Update(GetCOREInterface()->GetTime()); }
  static bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != 0; }

  MaterialEditor editor;
};

TEST_F(GradientRolloutTest, CombosAreFilledInOrderAndShowTheValues) {
  // Set before the page opens, so the combo has to show a value the map already holds: index 4 of
  // the ten names is "Pong".
  Main()->SetValue(p_gradientUVW, 0, 4);
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(
      GetDlgItem(page, 1050)->items(),
      (std::vector<std::string>{"UVW / XYZ", "Normal", "Distance", "Lighting (shadow/light)", "Map",
                                "Random", "Particle Age", "Particle Speed", "Particle Size"}));
  EXPECT_EQ(GetDlgItem(page, 1054)->items(),
            (std::vector<std::string>{"Linear", "Smooth", "Solid - Nearest", "Solid - Left",
                                      "Solid - Right"}));
  EXPECT_EQ(GetDlgItem(page, 1058)->items(),
            (std::vector<std::string>{"Linear", "Radial", "Rectangle", "Diagonal", "Pong", "Spiral",
                                      "Sweep", "Tartan", "Spherical", "Box"}));
  EXPECT_EQ(GetDlgItem(page, 1059)->items(),
            (std::vector<std::string>{"View", "Local X", "Local Y", "Local Z", "World X", "World Y",
                                      "World Z", "Camera X", "Camera Y", "Camera Z", "To Object",
                                      "Object Z"}));
  EXPECT_EQ(GetDlgItem(page, 1060)->items(),
            (std::vector<std::string>{"Perpendicular / Parallel", "Towards / Away", "Fresnel"}));
  EXPECT_EQ(GetDlgItem(page, 1077)->items(),
            (std::vector<std::string>{"Stretch", "Tile", "Mirror", "None"}));
  EXPECT_EQ(GetDlgItem(page, 1058)->selectedText(), "Pong");
  EXPECT_EQ(GetDlgItem(page, 1050)->selectedText(), "UVW / XYZ");
}

// Each row gives type, axis and function, then the control groups that must be enabled. The ior
// controls need type 1 together with function 2, so type 2 with function 2 leaves them off. The
// node control needs axis 10 or 11 and a type that uses the normal: type 4 with axis 10 keeps it
// disabled.
TEST_F(GradientRolloutTest, TheTypeEnablesExactlyItsControls) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  struct Case {
    int type, normalType, normalFunction;
    bool uvw, normal, function, ior, node, map, random;
  };
  const Case cases[] = {
      {0, 0, 0, true, false, false, false, false, false, false},
      {1, 0, 0, false, true, true, false, false, false, false},
      {1, 0, 2, false, true, true, true, false, false, false},
      {1, 10, 1, false, true, true, false, true, false, false},
      {2, 11, 2, false, true, false, false, true, false, false},
      {2, 9, 0, false, true, false, false, false, false, false},
      {4, 10, 2, false, false, false, false, false, true, false},
      {5, 0, 0, false, false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(UserSelectItem(GetDlgItem(page, 1050), c.type));
    Main()->SetValue(p_normalType, 0, c.normalType);
    Main()->SetValue(p_normalFunction, 0, c.normalFunction);
    Rerender();
    SCOPED_TRACE(testing::Message() << "type " << c.type << " axis " << c.normalType << " function "
                                    << c.normalFunction);
    EXPECT_EQ(Enabled(page, 1058), c.uvw);
    EXPECT_EQ(Enabled(page, 1059), c.normal);
    EXPECT_EQ(Enabled(page, 1060), c.function);
    EXPECT_EQ(Enabled(page, 1019), c.ior);
    EXPECT_EQ(Enabled(page, 1055), c.ior);
    EXPECT_EQ(Enabled(page, 1057), c.node);
    EXPECT_EQ(Enabled(page, 1056), c.map);
    for (int id : {1015, 1017, 1051, 1033, 1034, 1035}) EXPECT_EQ(Enabled(page, id), c.random);
  }
}

TEST_F(GradientRolloutTest, TheDistortionSwitchAndTheSelectionEnableTheirControls) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  for (int id : {1020, 1062, 1061}) EXPECT_FALSE(Enabled(page, id));
  ASSERT_TRUE(UserClick(GetDlgItem(page, 1063)));
  Rerender();
  for (int id : {1020, 1062, 1061}) EXPECT_TRUE(Enabled(page, id));
  for (int id : {1044, 1046, 1047, 1045}) EXPECT_TRUE(Enabled(page, id));
  // -1 means that no key is selected. Assigning the field does not refresh the page, so
  // EnableControls() is called directly.
  map->Keys().selected = -1;
  map->EnableControls();
  for (int id : {1044, 1046, 1047, 1045}) EXPECT_FALSE(Enabled(page, id));
}

// The two end keys are numbers 0 and 1, so the added ones become 2 and 3. A typed number is held
// to 0..3: 7 ends at 3 and -2 at 0. The position and colour of the chosen key must then appear in
// the parameters for the shown key.
TEST_F(GradientRolloutTest, TypingANumberSelectsTheNearestKey) {
  AddStored(0.25f, AColor(1, 0, 0, 1));
  AddStored(0.75f, AColor(0, 0, 1, 1));
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  Rerender();
  ASSERT_TRUE(UserTypeText(GetDlgItem(page, 1048), "7"));
  EXPECT_EQ(map->Keys().selected, 3);
  EXPECT_EQ(Main()->GetInt(p_keyNum, 0), 3);
  EXPECT_EQ(Main()->GetFloat(p_keyPos, 0), 0.75f);
  EXPECT_EQ(Main()->GetColor(p_keyCol, 0), Color(0, 0, 1));
  ASSERT_TRUE(UserTypeText(GetDlgItem(page, 1048), "-2"));
  EXPECT_EQ(map->Keys().selected, 0);
}

TEST_F(GradientRolloutTest, PositionAndColourEditsGoToTheSelectedKey) {
  AddStored(0.25f, AColor(1, 0, 0, 0.5f));
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  Rerender();
  map->Keys().selected = 2;
  ASSERT_TRUE(UserSpin(GetDlgItem(page, 1047), 0.6f));
  EXPECT_EQ(Main()->GetFloat(p_positions, 0, 2), 0.6f);
  // The picked colour carries no alpha, so the key's own 0.5 must survive the change.
  ASSERT_TRUE(UserPickColor(GetDlgItem(page, 1045), Color(0, 1, 0)));
  EXPECT_EQ(Main()->GetAColor(p_colors, 0, 2), AColor(0, 1, 0, 0.5f));
  ExpectColorNear(map->EvalColor(At(0.6f)), AColor(0, 1, 0, 0.5f));
  // Key 0 takes the position but stays at 0.
  map->Keys().selected = 0;
  ASSERT_TRUE(UserSpin(GetDlgItem(page, 1047), 0.3f));
  EXPECT_EQ(Main()->GetFloat(p_positions, 0, 0), 0.3f);
  EXPECT_EQ(map->Keys().positions[0], 0.0f);
  // Without a selection nothing is stored.
  map->Keys().selected = -1;
  ASSERT_TRUE(UserSpin(GetDlgItem(page, 1047), 0.9f));
  // Positions are listed by key number, not sorted: key 0 holds 0.3, key 1 its 1.0 and key 2 the
  // 0.6 from the first spin. The 0.9 appears nowhere.
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.3f, 1.0f, 0.6f}));
}

// Handing the editor another map keeps the control and its binding object and exchanges the keys
// behind them. The first map must let go of both, or later changes to its keys would reach a
// control that shows another map.
TEST_F(GradientRolloutTest, TheEditorControlShowsTheKeysOfTheMapItIsHandedTo) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  HWND control = GetDlgItem(page, kGradientEditorControl);
  ASSERT_NE(control, nullptr);
  IGradient* binding = map->Editor();
  ASSERT_NE(binding, nullptr);
  EXPECT_EQ(GetWindowLongPtrA(control, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(binding));
  EXPECT_EQ(map->Keys().window, control);
  EXPECT_EQ(map->Keys().width, control->width());
  EXPECT_EQ(binding->Keys(), &map->Keys());

  auto* other = dynamic_cast<ZelkanGradient*>(GetZelkanGradientDesc()->Create(false));
  ReferenceHolder otherHolder(other);
  editor.Edit(other);
  EXPECT_EQ(map->Keys().window, nullptr);
  EXPECT_EQ(map->Editor(), nullptr);
  EXPECT_EQ(other->Keys().window, control);
  EXPECT_EQ(other->Editor(), binding);
  EXPECT_EQ(binding->Keys(), &other->Keys());
}

TEST_F(GradientRolloutTest, ClosingTheRolloutClearsTheUserDataBeforeTheWindowGoes) {
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  HWND control = GetDlgItem(page, kGradientEditorControl);
  userDataAtDestroy = -1;
  // From here the recorder hears the control's messages, so it sees the user data as it stands
  // while the window is being destroyed. A 0 proves that the link to the binding was cut earlier.
  control->setClassProcedure(kGradientEditorClass, &RecordUserDataAtDestroy);
  editor.Close();
  EXPECT_EQ(userDataAtDestroy, 0);
  EXPECT_EQ(map->Keys().window, nullptr);
  EXPECT_EQ(map->Editor(), nullptr);
  map->addKey(0.5f);  // a repaint request must find no window
  EXPECT_EQ(map->Keys().count(), 3);
}

}  // namespace

namespace {

using namespace gradienttest;

// Showing a key writes its number, position and colour into parameters of the map itself. If those
// writes left the map invalid, the next rerender would update it again, and the key's texture with
// it. The texture's update counter therefore has to stand still over two rerenders.
TEST_F(GradientRolloutTest, ShowingTheSelectedKeyLeavesTheMapValidAfterOneUpdate) {
  auto* keyMap = new FixedMap(AColor(0, 1, 0, 1));
  AddStored(0.5f, AColor(1, 0, 0, 1), keyMap);
  HWND page = Open();
  ASSERT_NE(page, nullptr);
  Rerender();
  map->Keys().selected = 2;
  map->UpdateAfterEdit(0);
  EXPECT_EQ(Main()->GetInt(p_keyNum, 0), 2);
  EXPECT_EQ(Main()->GetFloat(p_keyPos, 0), 0.5f);
  EXPECT_EQ(Main()->GetColor(p_keyCol, 0), Color(1, 0, 0));
  // Taken after UpdateAfterEdit(), so an update made while showing the selection is not held
  // against the map.
  const int updates = keyMap->updates;
  Rerender();
  Rerender();
  EXPECT_EQ(keyMap->updates, updates);
}

}  // namespace
