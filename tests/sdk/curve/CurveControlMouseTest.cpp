/*
 * Drives the curve control with mouse messages at fixed pixels and checks the points, handles,
 * selection and change messages that result. The fixture's view fixes the arithmetic: a pixel maps
 * to a curve position, and a drag's pixel distance to a shift of the point. Most tests insert
 * points on the identity curve, press at their known pixels, move and release. Loops over cases
 * reset the curves first, since one control serves the whole test.
 */
#include <functional>
#include <vector>

#include "tests/sdk/curve/CurveControlFixture.h"

namespace {

using namespace curvetest;

std::vector<Point2> PointsOf(const ICurve& c) {
  std::vector<Point2> points;
  for (int i = 0; i < c.GetNumPts(); ++i) points.push_back(c.GetPoint(0, i).p);
  return points;
}

// A pixel of the mouse is 1/256 in x and 1/128 in y; up is +y.
TEST_F(CurveControlTest, DraggingAPointMovesItByTheMouseWithinItsNeighbours) {
  struct Case {
    int dx, dy;
    Point2 expected;
  };
  // Moving 32 right and 16 up adds 32 / 256 = 0.125 to x and 16 / 128 = 0.125 to y. A move of 200
  // pixels would add 0.78 to x and is cut off at the neighbour's x of 1.
  const Case cases[] = {
      {32, -16, {0.625f, 0.625f}}, {-64, 32, {0.25f, 0.25f}},
      {200, 0, {1.0f, 0.5f}},   // no further right than point 2
      {-200, 0, {0.0f, 0.5f}},  // no further left than point 0
      {0, -100, {0.5f, 1.0f}},  // y stays within the Y range
      {0, 80, {0.5f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "move " << c.dx << ", " << c.dy);
    // Leaves just the two end points, so the inserted point gets index 1 and the count of 3 below
    // holds for each case.
    control->ResetCurves();
    const int middle = curve->Insert(0.5f);  // at (144, 101)
    // Made after the insertion, so that only the drag's changes are counted.
    ChangeCounter owner(control);
    Drag(144, 101, 144 + c.dx, 101 + c.dy);
    EXPECT_EQ(At(middle), c.expected);
    // Where the point shares its x with an end point, the curve jumps there.
    if (c.expected.x > 0.0f && c.expected.x < 1.0f) {
      EXPECT_EQ(curve->GetValue(0, c.expected.x), c.expected.y);
    }
    EXPECT_GE(owner.changes, 1) << "the owner hears the change";
    EXPECT_EQ(curve->GetNumPts(), 3);
  }
}

TEST_F(CurveControlTest, PointFollowsTheMouseDuringTheDrag) {
  curve->Insert(0.5f);
  Press(144, 101);
  MoveTo(176, 85);
  EXPECT_EQ(At(1), Point2(0.625f, 0.625f));
  MoveTo(144, 101);
  EXPECT_EQ(At(1), Point2(0.5f, 0.5f));
  // Measured from the press at (144, 101): 32 left and 16 down take 0.125 off both coordinates of
  // the starting point.
  Release(112, 117);
  EXPECT_EQ(At(1), Point2(0.375f, 0.375f)) << "the release is the drag's last position";
  MoveTo(150, 60);
  EXPECT_EQ(At(1), Point2(0.375f, 0.375f)) << "the drag has ended";
}

TEST_F(CurveControlTest, EndPointsStayWithinTheXRange) {
  struct Case {
    int point;
    int fromX, fromY, dx, dy;
    Point2 expected;
  };
  // The first two cases push an end point outwards in x, where it stays put while y still follows.
  // The third shows that an end point may move inwards: 64 / 256 = 0.25.
  const Case cases[] = {
      {0, 16, 165, -20, -32, {0.0f, 0.25f}},
      {1, 272, 37, 20, 64, {1.0f, 0.5f}},
      {0, 16, 165, 64, 0, {0.25f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "point " << c.point);
    control->ResetCurves();
    Drag(c.fromX, c.fromY, c.fromX + c.dx, c.fromY + c.dy);
    EXPECT_EQ(At(c.point), c.expected);
  }
}

// Point 1 at (0.5, 1.2) is at row 165 - 153.6 = 11.
TEST_F(CurveControlTest, PointBeyondTheYRangeIsNotPushedFurtherOut) {
  struct Case {
    int dy;
    float expected;
  };
  // Ten pixels up would give 1.278, but the point stays at 1.2 and is not pulled back to the
  // range's edge at 1. Moving 64 down takes off 0.5 and gives 0.7.
  for (const Case& c : {Case{-10, 1.2f}, Case{64, 0.7f}}) {
    control->ResetCurves();
    curve->Insert(0.5f);
    // Set through the curve's own interface, because a drag would stop at the top of the Y range.
    SetY(1, 1.2f);
    Drag(144, 11, 144, 11 + c.dy);
    EXPECT_FLOAT_EQ(At(1).y, c.expected) << "move " << c.dy;
  }
}

// Points 1 at (0.25, 0.25), pixel (80, 133), and 2 at (0.75, 0.75), pixel (208, 69).
TEST_F(CurveControlTest, CtrlAddsToTheSelectionAndTheSelectionMovesTogether) {
  curve->Insert(0.25f);
  curve->Insert(0.75f);
  Click(80, 133);
  EXPECT_TRUE(curve->IsSelected(1));
  // This one press both adds point 2 to the selection and starts the drag of both points.
  Press(208, 69, MK_CONTROL);
  EXPECT_TRUE(curve->IsSelected(1));
  EXPECT_TRUE(curve->IsSelected(2));
  // 16 right and 8 up add 0.0625 to both coordinates of each selected point. Ctrl counts at the
  // press only; the move is sent without it.
  MoveTo(224, 61);
  Release(224, 61);
  EXPECT_EQ(At(1), Point2(0.3125f, 0.3125f));
  EXPECT_EQ(At(2), Point2(0.8125f, 0.8125f));
  // Now at (96, 125) and (224, 61).
  Click(100, 190);
  EXPECT_FALSE(curve->IsSelected(1)) << "a press on nothing clears the selection";
  EXPECT_FALSE(curve->IsSelected(2));
  Click(96, 125);
  Click(100, 190, MK_CONTROL);
  EXPECT_TRUE(curve->IsSelected(1)) << "unless Ctrl is held";
  Click(224, 61);
  EXPECT_FALSE(curve->IsSelected(1)) << "a press without Ctrl selects the point alone";
  EXPECT_TRUE(curve->IsSelected(2));
}

// Both points selected move by one shift in x: right by at most 0.25 (point 2 to the end point
// at 1), left by at most 0.25 (point 1 to the end point at 0), however far the mouse goes.
TEST_F(CurveControlTest, SelectionStopsAsOneAtItsNeighbours) {
  curve->Insert(0.25f);
  curve->Insert(0.75f);
  Click(80, 133);
  Click(208, 69, MK_CONTROL);
  // Pressed without Ctrl, yet both points stay selected because point 1 already was. Pressing an
  // unselected point would select it alone.
  Press(80, 133);
  // 100 pixels would be 0.39, but point 2 meets the end point after 0.25, and point 1 must stop
  // with it to keep their distance.
  MoveTo(180, 133);
  EXPECT_EQ(PointsOf(*curve),
            (std::vector<Point2>{{0.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 0.75f}, {1.0f, 1.0f}}));
  // The drag goes on outside the window. The shift is again measured from the points' places at
  // the press, not from where the last move left them.
  MoveTo(-20, 133);
  EXPECT_EQ(PointsOf(*curve),
            (std::vector<Point2>{{0.0f, 0.0f}, {0.0f, 0.25f}, {0.5f, 0.75f}, {1.0f, 1.0f}}));
  Release(-20, 133);
}

// Adds a smooth point whose handles have known end pixels, for tests that drag the handles instead
// of the point.
class CurveHandleTest : public CurveControlTest {
 protected:
  // Point 1 at (0.5, 0.5), smooth, with flat handles a quarter of its neighbours away.
  void InsertSmoothMiddle() {
    curve->Insert(0.5f);
    CurvePoint point = curve->GetPoint(0, 1);
    point.flags = CURVEP_BEZIER;
    point.in = {-0.125f, 0.0f};
    point.out = {0.125f, 0.0f};
    curve->SetPoint(0, 1, &point);
  }
};

// Point 1 at (0.5, 0.5) smooth, selected, its handles (-0.125, 0) and (0.125, 0) ending at
// (112, 101) and (176, 101). Dragging an end 16 pixels turns its handle by 0.125 in y; the
// other handle turns opposite and keeps its length 0.125: 0.125 / sqrt 2 = 0.0883883 each way.
TEST_F(CurveHandleTest, DraggingAHandleTurnsASmoothPointsHandles) {
  struct Case {
    const char* name;
    int fromX, dy;
    Point2 in, out;
  };
  const Case cases[] = {
      {"out handle up", 176, -16, {-0.0883883f, -0.0883883f}, {0.125f, 0.125f}},
      {"in handle down", 112, 16, {-0.125f, -0.125f}, {0.0883883f, 0.0883883f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control->ResetCurves();
    InsertSmoothMiddle();
    // Needed for the drag to work: only a selected point's handles can be taken.
    curve->SetSelected(1, true);
    ChangeCounter owner(control);
    Drag(c.fromX, 101, c.fromX, 101 + c.dy);
    const CurvePoint after = curve->GetPoint(0, 1);
    EXPECT_EQ(after.p, Point2(0.5f, 0.5f)) << "the point stays";
    EXPECT_NEAR(after.in.x, c.in.x, 1e-6f);
    EXPECT_NEAR(after.in.y, c.in.y, 1e-6f);
    EXPECT_NEAR(after.out.x, c.out.x, 1e-6f);
    EXPECT_NEAR(after.out.y, c.out.y, 1e-6f);
    EXPECT_GE(owner.changes, 1);
  }
}

TEST_F(CurveHandleTest, HandlesOfUnselectedPointsAreNotTaken) {
  InsertSmoothMiddle();
  ChangeCounter owner(control);
  // The same drag as the "out handle up" case; without a selection it changes nothing and sends no
  // message.
  Drag(176, 101, 176, 85);
  EXPECT_EQ(curve->GetPoint(0, 1).out, Point2(0.125f, 0.0f));
  EXPECT_EQ(owner.changes, 0);
}

// The identity passes (80, 133): x = 64 / 256 = 0.25.
TEST_F(CurveControlTest, DoubleClickOnTheCurveInsertsAPoint) {
  struct Case {
    int x, y;
    bool inserts;
  };
  // Clicks two rows below and three rows above the curve still count as on it, while 17 rows below
  // do not. The new point takes its y from the curve, so all three hits give (0.25, 0.25).
  const Case cases[] = {
      {80, 133, true},  {80, 135, true}, {80, 130, true}, {80, 150, false},  // well below the curve
      {16, 165, false},                                                      // on point 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    control->ResetCurves();
    ChangeCounter owner(control);
    DoubleClick(c.x, c.y);
    if (c.inserts) {
      ASSERT_EQ(curve->GetNumPts(), 3);
      EXPECT_EQ(At(1), Point2(0.25f, 0.25f));
      EXPECT_TRUE(curve->IsSelected(1));
      EXPECT_GE(owner.changes, 1);
    } else {
      EXPECT_EQ(curve->GetNumPts(), 2);
      EXPECT_EQ(owner.changes, 0);
    }
  }
}

TEST_F(CurveControlTest, TheInsertedPointFollowsTheButtonStillHeld) {
  Click(80, 133);
  // Sent by hand because the fixture's DoubleClick releases the button at once, and here it must
  // stay down.
  Mouse(WM_LBUTTONDBLCLK, 80, 133, MK_LBUTTON);
  MoveTo(96, 117);
  Release(96, 117);
  ASSERT_EQ(curve->GetNumPts(), 3);
  // The new point starts at (0.25, 0.25); 16 pixels right add 0.0625 and 16 up add 0.125.
  EXPECT_EQ(At(1), Point2(0.3125f, 0.375f));
}

TEST_F(CurveControlTest, RightClickDeletesAPointButNotTheEnds) {
  curve->Insert(0.5f);
  ChangeCounter owner(control);
  for (const Spot& end : {Spot{16, 165}, Spot{272, 37}}) {
    RightClick(end.x, end.y);
    EXPECT_EQ(curve->GetNumPts(), 3);
  }
  RightClick(100, 190);
  EXPECT_EQ(curve->GetNumPts(), 3);
  EXPECT_EQ(owner.changes, 0);
  RightClick(144, 101);
  EXPECT_EQ(PointsOf(*curve), (std::vector<Point2>{{0.0f, 0.0f}, {1.0f, 1.0f}}));
  // Exactly one message: the refused clicks on the ends and on empty space sent none, and the
  // deletion sends a single one.
  EXPECT_EQ(owner.changes, 1);
}

// Messages sent straight to the window, past the refusal of UserMouse.
TEST_F(CurveControlTest, InactiveOrGreyedControlIgnoresTheMouse) {
  struct Case {
    const char* name;
    std::function<void(bool)> set;
    // What UserMouse should return. An inactive control still sits in an enabled window, so the
    // user's press arrives and the control itself must ignore it; a greyed frame or rollout stops
    // it earlier.
    bool userCanAct;
  };
  const Case cases[] = {
      {"inactive", [&](bool off) { control->SetActive(off ? FALSE : TRUE); }, true},
      {"frame greyed", [&](bool off) { EnableWindow(frame, off ? FALSE : TRUE); }, false},
      {"rollout greyed", [&](bool off) { EnableWindow(dialog, off ? FALSE : TRUE); }, false},
  };
  curve->Insert(0.5f);
  const std::vector<Point2> before = PointsOf(*curve);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(true);
    ChangeCounter owner(control);
    const auto send = [&](UINT message, int x, int y, WPARAM keys) {
      // SendMessage reaches the window procedure even when the window is disabled, so the
      // control's own check is tested.
      SendMessage(frame, message, keys, MAKELPARAM(x, y));
    };
    // A full drag of the middle point, a double click on the curve and a right-button release on
    // the point: move, insert and delete are all tried.
    send(WM_LBUTTONDOWN, 144, 101, MK_LBUTTON);
    send(WM_MOUSEMOVE, 176, 85, MK_LBUTTON);
    send(WM_LBUTTONUP, 176, 85, 0);
    send(WM_LBUTTONDBLCLK, 80, 133, MK_LBUTTON);
    send(WM_RBUTTONUP, 144, 101, 0);
    EXPECT_EQ(UserMouse(frame, WM_LBUTTONDOWN, 144, 101, MK_LBUTTON), c.userCanAct);
    EXPECT_EQ(PointsOf(*curve), before);
    EXPECT_FALSE(curve->IsSelected(1));
    EXPECT_EQ(owner.changes, 0);
    // Switches the control back on, so that the next case tests its own cause alone.
    c.set(false);
  }
}

TEST_F(CurveControlTest, DragEndsWhenTheControlGoesInactive) {
  curve->Insert(0.5f);
  Press(144, 101);
  MoveTo(176, 85);
  // Deactivating in mid-drag keeps the position reached so far; the point does not return to where
  // the press found it.
  control->SetActive(FALSE);
  MoveTo(200, 60);
  control->SetActive(TRUE);
  // The button still counts as held, but reactivation does not resume the drag. If it did, this
  // move would take the point back to (0.5, 0.5).
  MoveTo(144, 101);
  Release(144, 101);
  EXPECT_EQ(At(1), Point2(0.625f, 0.625f));
}

}  // namespace
