/*
 * Follows one dialog frame through its ties to curve controls: attached, drawn into, let go,
 * destroyed and taken over. The frame's class name, the control's GetHWND and the repaint count
 * show from both sides whether the two are linked. Drags in frame pixels then show which control's
 * curve, if any, receives the mouse. A control stays usable as a curve after it loses its window,
 * so several tests go on editing it.
 */
#include <functional>

#include "tests/sdk/curve/CurveControlFixture.h"

namespace {

using namespace curvetest;

// The identity in the default black pen passes (100, 123).
constexpr COLORREF kPen = RGB(0, 0, 0);

TEST_F(CurveControlTest, DrawingFrameIsAPictureOfTheCurveControl) {
  EXPECT_EQ(frame->className(), "CurveControl");
  EXPECT_EQ(control->GetHWND(), frame);
  EXPECT_EQ(Pixel(0, 0), kBackground) << "drawn, not the model's black";
  EXPECT_EQ(Pixel(100, 123), kPen);
  HWND label = GetDlgItem(dialog, 1032);
  EXPECT_EQ(label->className(), "") << "the rollout's other windows stay plain";
}

TEST_F(CurveControlTest, DrawingAgainRoutesTheFrameAgain) {
  control->EnableDraw(FALSE);
  EXPECT_EQ(frame->className(), "");
  control->EnableDraw(TRUE);
  EXPECT_EQ(frame->className(), "CurveControl");
  curve->Insert(0.5f);
  // A curve point (x, y) lies at pixel (16 + 256x, 165 - 128y). The drag starts on the inserted
  // point (0.5, 0.5) and goes 32 columns right and 16 rows up, which adds 0.125 to both
  // coordinates.
  Drag(144, 101, 176, 85);
  EXPECT_EQ(At(1), Point2(0.625f, 0.625f));
}

// After each way of letting go the frame is a plain window again: no class, its messages
// reach no control, WM_PAINT leaves its last picture.
TEST_F(CurveControlTest, LettingGoLeavesTheFrameInert) {
  struct Case {
    const char* name;
    // Takes the holder rather than the control because the deletion case works by dropping the
    // reference.
    std::function<void(ReferenceHolder&)> letGo;
    // Whether GetHWND still answers the frame afterwards. Switching drawing off keeps the link so
    // that it can be switched on again; the other two cases must also clear the frame's state.
    bool keepsWindow;
  };
  const Case cases[] = {
      {"drawing off",
       [](ReferenceHolder& h) { static_cast<ICurveCtl*>(h.Get())->EnableDraw(FALSE); }, true},
      {"parent cleared",
       [](ReferenceHolder& h) { static_cast<ICurveCtl*>(h.Get())->SetCustomParentWnd(nullptr); },
       false},
      {"control deleted", [](ReferenceHolder& h) { h.Set(nullptr); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own control, since the last one destroys it.
    ICurveCtl* own = NewCurveControl();
    ReferenceHolder holding(own);
    own->SetNumCurves(1);
    own->GetControlCurve(0)->Insert(0.5f);
    Attach(*own);
    ASSERT_EQ(Pixel(100, 123), kPen);
    ASSERT_EQ(frame->className(), "CurveControl");
    c.letGo(holding);
    EXPECT_EQ(frame->className(), "");
    // In the deletion case the holder is empty and own dangles, so nothing in this block may run.
    if (holding.Get() != nullptr) {
      EXPECT_EQ(own->GetHWND(), c.keepsWindow ? frame : nullptr);
      ChangeCounter owner(own);
      // Taken before the mouse messages and compared after the point edit below, so neither may
      // ask for a repaint.
      const int repaints = frame->repaintRequests();
      // The same drag moves the point to (0.625, 0.625) while the frame is routed; here it must
      // stay at (0.5, 0.5).
      SendMessage(frame, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(144, 101));
      SendMessage(frame, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(176, 85));
      SendMessage(frame, WM_LBUTTONUP, 0, MAKELPARAM(176, 85));
      SendMessage(frame, WM_RBUTTONUP, 0, MAKELPARAM(144, 101));
      EXPECT_EQ(own->GetControlCurve(0)->GetPoint(0, 1).p, Point2(0.5f, 0.5f));
      EXPECT_EQ(own->GetControlCurve(0)->GetNumPts(), 3);
      EXPECT_EQ(owner.changes, 0);
      CurvePoint end = own->GetControlCurve(0)->GetPoint(0, 2);
      end.p.y = 0.5f;
      own->GetControlCurve(0)->SetPoint(0, 2, &end);
      EXPECT_EQ(frame->repaintRequests(), repaints) << "edits no longer repaint the frame";
    }
    if (!c.keepsWindow) {
      EXPECT_EQ(frame->state(), nullptr) << "no link is left behind";
    }
    InvalidateRect(frame, nullptr, TRUE);
    EXPECT_EQ(Pixel(100, 123), kPen) << "the last picture stays";
  }
}

TEST_F(CurveControlTest, WindowDestroyedFirstLetsTheControlGo) {
  DestroyWindow(dialog);
  // The handle is dead once the dialog is destroyed, so the fixture's copy must not be used again.
  dialog = nullptr;
  EXPECT_EQ(control->GetHWND(), nullptr);
  // Without a window the edit still counts and the calls after it must simply return. The curve
  // now runs from (0, 0) to (1, 0.5), which gives 0.25 at x = 0.5.
  SetY(1, 0.5f);
  control->ZoomExtents();
  control->EnableDraw(FALSE);
  control->EnableDraw(TRUE);
  control->Redraw();
  EXPECT_EQ(curve->GetValue(0, 0.5f), 0.25f);
}

TEST_F(CurveControlTest, AnotherControlTakesTheFrameOver) {
  ICurveCtl* other = NewCurveControl();
  ReferenceHolder holding(other);
  other->SetNumCurves(1);
  ICurve* otherCurve = other->GetControlCurve(0);
  otherCurve->Insert(0.5f);
  // Both curves get a point at the same pixel, so a drag there moves the point of whichever
  // control the frame is routed to.
  curve->Insert(0.5f);
  Attach(*other);
  EXPECT_EQ(other->GetHWND(), frame);
  EXPECT_EQ(control->GetHWND(), nullptr);
  EXPECT_EQ(frame->className(), "CurveControl");
  const int repaints = frame->repaintRequests();
  // After the insertion index 2 is the end point, so this is a real edit of the first curve.
  SetY(2, 0.5f);
  EXPECT_EQ(frame->repaintRequests(), repaints) << "the first control no longer repaints it";
  Drag(144, 101, 176, 85);
  EXPECT_EQ(otherCurve->GetPoint(0, 1).p, Point2(0.625f, 0.625f));
  EXPECT_EQ(At(1), Point2(0.5f, 0.5f));
  // The first control comes back as the maps' rollout brings it back.
  Attach(*control);
  EXPECT_EQ(other->GetHWND(), nullptr);
  // Starts where the other control's point was left. The first control has no point there, so
  // neither curve changes, and the next drag still finds its point at (144, 101).
  Drag(176, 85, 144, 101);
  EXPECT_EQ(otherCurve->GetPoint(0, 1).p, Point2(0.625f, 0.625f));
  Drag(144, 101, 112, 117);
  EXPECT_EQ(At(1), Point2(0.375f, 0.375f));
}

constexpr DialogControl kOtherControls[] = {
    {1008, DialogControlKind::Custom, "", 6, 14, 206, 130, "SomeoneElsesControl"},
};
constexpr DialogLayout kOtherLayout{104, 217, 148, kOtherControls};

// A frame that already carries a foreign class is refused and keeps that class. The refusal does
// not restore the previous link: the control ends up with no window at all.
TEST_F(CurveControlTest, WindowOfAnotherClassIsNotTaken) {
  HWND otherDialog = CreateDialogFromLayout(kOtherLayout, nullptr, nullptr, 0);
  HWND taken = GetDlgItem(otherDialog, 1008);
  control->SetCustomParentWnd(taken);
  EXPECT_EQ(control->GetHWND(), nullptr);
  EXPECT_EQ(taken->className(), "SomeoneElsesControl");
  EXPECT_EQ(frame->className(), "") << "the control let its old window go";
  DestroyWindow(otherDialog);
}

}  // namespace
