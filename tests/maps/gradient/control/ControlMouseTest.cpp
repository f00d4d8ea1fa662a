#include <gtest/gtest.h>

#include <vector>

#include "sdk/Controls.h"
#include "sdk/KeyState.h"
#include "tests/maps/gradient/control/ControlFixture.h"

namespace {

using namespace controltest;

const AColor kYellow(1.0f, 1.0f, 0.0f, 1.0f);

// Two keys between the red and blue ends: number 2 (green) at 0.25 in column 82, and
// number 3 (yellow) at 0.75 in column 236.
class ControlMouseTest : public GradientControlTest {
 protected:
  ControlMouseTest() {
    AddStored(0.25f, kGreen);
    AddStored(0.75f, kYellow);
    Rerender();
  }
  int SpinnerNumber() const {
    ISpinnerControl* spinner = GetISpinner(GetDlgItem(page, 1049));
    const int value = spinner->GetIVal();
    ReleaseISpinner(spinner);
    return value;
  }
};

TEST_F(ControlMouseTest, ClickingAMarkerSelectsItsKeyAndTheGroupShowsIt) {
  struct Case {
    int x, y, number;
    float position;
    Color color;
  };
  const Case cases[] = {
      {82, kMarkerRow, 2, 0.25f, Color(0, 1, 0)},  {236, 60, 3, 0.75f, Color(1, 1, 0)},
      {86, 53, 2, 0.25f, Color(0, 1, 0)},          {78, 62, 2, 0.25f, Color(0, 1, 0)},
      {313, kMarkerRow, 1, 1.0f, Color(0, 0, 1)},  {1, kMarkerRow, 0, 0.0f, Color(1, 0, 0)},
      {240, kMarkerRow, 3, 0.75f, Color(1, 1, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "click at " << c.x << ", " << c.y);
    Click(c.x, c.y);
    EXPECT_EQ(Selected(), c.number);
    EXPECT_EQ(Main()->GetInt(p_keyNum, 0), c.number);
    EXPECT_EQ(SpinnerNumber(), c.number);
    EXPECT_EQ(Main()->GetFloat(p_keyPos, 0), c.position);
    EXPECT_EQ(Main()->GetColor(p_keyCol, 0), c.color);
    const int centre = c.number == 0 ? 5 : c.number == 1 ? 313 : c.number == 2 ? 82 : 236;
    EXPECT_EQ(Pixel(centre - 4, kMarkerRow), kSelectedFrame);
  }
}

TEST_F(ControlMouseTest, ClicksBesideTheMarkersSelectNothingNew) {
  Click(82, kMarkerRow);
  ASSERT_EQ(Selected(), 2);
  const POINT misses[] = {{87, kMarkerRow},  {77, kMarkerRow}, {82, 52},        {82, 63},
                          {159, kMarkerRow}, {236, kBandRow},  {10, kMarkerRow}};
  for (const POINT& p : misses) {
    Click(p.x, p.y);
    EXPECT_EQ(Selected(), 2) << p.x << ", " << p.y;
  }
  EXPECT_EQ(keyCount(*Main()), 4);
}

TEST_F(ControlMouseTest, OfOverlappingMarkersTheNearestIsHitAndAtATieTheTopOne) {
  // Number 4 at 80/308: column 85, its marker over 81 to 89, overlapping key 2's.
  AddStored(80.0f / 308.0f, kBlue);
  Rerender();
  Click(83, kMarkerRow);
  EXPECT_EQ(Selected(), 2);
  Click(84, kMarkerRow);
  EXPECT_EQ(Selected(), 4);
  // Number 5 shares key 2's column: of the two unselected keys the later entry is on top.
  AddStored(0.25f, kRed);
  Rerender();
  Click(82, kMarkerRow);
  EXPECT_EQ(Selected(), 5);
  TypeNumber(2);
  Click(82, kMarkerRow);
  EXPECT_EQ(Selected(), 2) << "the selected key is on top";
}

TEST_F(ControlMouseTest, DraggingAMarkerMovesItsKeyToTheMousePosition) {
  struct Case {
    int from, to;
    float position;  // (to - grab offset - 5) / 308, limited to 0..1
    int column;
  };
  const Case cases[] = {
      {82, 236, 0.75f, 236}, {82, 159, 0.5f, 159}, {84, 238, 0.75f, 236}, {80, 157, 0.5f, 159},
      {82, 400, 1.0f, 313},  {82, -20, 0.0f, 5},   {82, 313, 1.0f, 313},  {82, 5, 0.0f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "drag from " << c.from << " to " << c.to);
    Main()->SetValue(p_positions, 0, 0.25f, 2);
    Rerender();
    Drag(c.from, c.to);
    EXPECT_EQ(Main()->GetFloat(p_positions, 0, 2), c.position);
    EXPECT_EQ(Main()->GetFloat(p_positions, 0, 3), 0.75f) << "the other key stays";
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(Main()->GetFloat(p_keyPos, 0), c.position);
    EXPECT_EQ(Pixel(c.column, kMarkerRow), RGB(0, 255, 0));
  }
}

TEST_F(ControlMouseTest, ADraggedKeyStaysInHandWhenItPassesAnother) {
  Press(82, kMarkerRow);
  for (int x : {150, 240, 280}) {
    ASSERT_TRUE(UserMouse(control, WM_MOUSEMOVE, x, kMarkerRow, MK_LBUTTON));
  }
  Release(290, kMarkerRow);
  // Key 2 went past key 3 and on: 285 / 308 of the way.
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f, 285.0f / 308.0f, 0.75f}));
  EXPECT_EQ(map->Keys().numbers, (std::vector<int>{0, 3, 2, 1}));
}

TEST_F(ControlMouseTest, AClickWithoutMovingLeavesThePositionAsStored) {
  // 0.3 lies between columns (92.4 of 308): a drag would store a column's position instead.
  Main()->SetValue(p_positions, 0, 0.3f, 2);
  Rerender();
  Click(97, kMarkerRow);
  EXPECT_EQ(Selected(), 2);
  EXPECT_EQ(Main()->GetFloat(p_positions, 0, 2), 0.3f);
}

TEST_F(ControlMouseTest, MovesWithoutTheButtonDragNothing) {
  ASSERT_TRUE(UserMouse(control, WM_MOUSEMOVE, 150, kMarkerRow, 0));
  ASSERT_TRUE(UserMouse(control, WM_MOUSEMOVE, 160, kMarkerRow, MK_LBUTTON));
  Press(82, kMarkerRow);
  // The button was let go outside the control: the drag ends there.
  ASSERT_TRUE(UserMouse(control, WM_MOUSEMOVE, 120, kMarkerRow, 0));
  ASSERT_TRUE(UserMouse(control, WM_MOUSEMOVE, 200, kMarkerRow, MK_LBUTTON));
  Release(210, kMarkerRow);
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f, 0.25f, 0.75f}));
}

TEST_F(ControlMouseTest, TheEndKeysAreSelectedButNotDragged) {
  for (int from : {5, 313}) {
    Drag(from, 159);
    EXPECT_EQ(Selected(), from == 5 ? 0 : 1);
    EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f, 0.25f, 0.75f}));
  }
}

TEST_F(ControlMouseTest, AltClickBesideTheMarkersAddsAKeyThereAndSelectsIt) {
  const float left = 38.0f / 308.0f;   // between red at 0 and green at 0.25
  const float right = 82.0f / 308.0f;  // between green at 0.25 and yellow at 0.75
  struct Case {
    int x, y;
    float position;
    AColor color;  // of the gradient there
  };
  const Case cases[] = {
      {159, kBandRow, 0.5f, AColor(0.5f, 1.0f, 0.0f, 1.0f)},
      {159, kMarkerRow, 0.5f, AColor(0.5f, 1.0f, 0.0f, 1.0f)},
      {43, 10, left, AColor(1.0f - left * 4.0f, left * 4.0f, 0.0f, 1.0f)},
      {87, kMarkerRow, right, AColor((right - 0.25f) * 2.0f, 1.0f, 0.0f, 1.0f)},
      {313, kBandRow, 1.0f, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "alt + click at " << c.x << ", " << c.y);
    AltClick(c.x, c.y);
    ASSERT_EQ(keyCount(*Main()), 5);
    EXPECT_EQ(Main()->GetFloat(p_positions, 0, 4), c.position);
    ExpectColorNear(Main()->GetAColor(p_colors, 0, 4), c.color);
    EXPECT_EQ(Selected(), 4);
    EXPECT_EQ(Main()->GetInt(p_keyNum, 0), 4);
    EXPECT_EQ(Pixel(c.x - 4, kMarkerRow), kSelectedFrame) << "its marker is in the column";
    map->removeKey(4);
  }
}

TEST_F(ControlMouseTest, AltClickOnAKeyRemovesItAndTheSelectionFollowsItsKey) {
  Click(236, kMarkerRow);
  ASSERT_EQ(Selected(), 3);
  AltClick(82, kMarkerRow);
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f, 0.75f}));
  EXPECT_EQ(Selected(), 2) << "the yellow key, renumbered";
  EXPECT_EQ(Main()->GetInt(p_keyNum, 0), 2);
  EXPECT_EQ(Main()->GetColor(p_keyCol, 0), Color(1, 1, 0));
  EXPECT_EQ(Pixel(82, kMarkerRow), kBackground);
  // Red at 0 to yellow at 0.75: a third of the way at 0.25.
  EXPECT_EQ(Pixel(82, kBandRow), RGB(255, 85, 0));
}

TEST_F(ControlMouseTest, RemovingTheSelectedKeyLeavesNoSelection) {
  Click(82, kMarkerRow);
  ASSERT_EQ(Selected(), 2);
  AltClick(82, kMarkerRow);
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f, 0.75f}));
  EXPECT_EQ(Selected(), -1);
  for (int id : {1044, 1045, 1046, 1047}) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_EQ(Pixel(232, kMarkerRow), kFrame) << "no marker is framed in yellow";
}

// Alt is read from the keyboard as the press arrives, not from the message: a press with the
// middle button's bit is a plain press, and a press while the keyboard holds Alt is an Alt press.
TEST_F(ControlMouseTest, AltIsTheKeyboardsStateNotABitOfTheMessage) {
  ASSERT_TRUE(UserMouse(control, WM_LBUTTONDOWN, 159, kBandRow, MK_LBUTTON | MK_MBUTTON));
  Release(159, kBandRow);
  EXPECT_EQ(keyCount(*Main()), 4);
  SetKeyDown(VK_MENU, true);
  ASSERT_TRUE(UserMouse(control, WM_LBUTTONDOWN, 159, kBandRow, MK_LBUTTON));
  SetKeyDown(VK_MENU, false);
  Release(159, kBandRow);
  ASSERT_EQ(keyCount(*Main()), 5);
  EXPECT_EQ(Main()->GetFloat(p_positions, 0, 4), 0.5f);
}

TEST_F(ControlMouseTest, AltClickOnAnEndKeyChangesNothing) {
  for (int x : {5, 313}) {
    AltClick(x, kMarkerRow);
    EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f, 0.25f, 0.75f}));
    EXPECT_EQ(Selected(), 0);
  }
}

}  // namespace
