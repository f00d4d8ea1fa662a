/*
 * Checks a curve control: how it evaluates its points, which edits it limits, whom it notifies,
 * how it is cloned and how it sits in a window. The fixture makes the control through the class
 * factory, keeps it alive with a reference, and works on its first curve over the range 0 to 1. An
 * edit reads a point, changes it and writes it back with SetPoint, which applies the limits and,
 * unless told not to, notifies dependents. The later tests attach a resource maker, a dependent
 * and a dialog frame to follow what an edit, a reset or the control's end sets off.
 */
#include <gtest/gtest.h>

#include "sdk/CoreInterface.h"
#include "sdk/CurveControl.h"
#include "sdk/Window.h"
#include "tests/sdk/curve/ChangeCounter.h"

namespace {

// A curve control made through the class factory, held like a map holds its own.
class CurveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Animatable* made =
        GetCOREInterface()->CreateInstance(REF_TARGET_CLASS_ID, CURVE_CONTROL_CLASS_ID);
    ASSERT_NE(made, nullptr);
    control = static_cast<ICurveCtl*>(made);
    // This reference owns the control. Once the holder is cleared, both control and curve point at
    // deleted objects and must not be used.
    holder.Set(control);
    control->SetXRange(0.0f, 1.0f);
    control->SetYRange(0.0f, 1.0f);
    control->SetNumCurves(1);
    curve = control->GetControlCurve(0);
  }

  // GetPoint hands out a copy, so the change takes effect only through SetPoint. Starting from the
  // current point keeps its flags and handles.
  void movePoint(int i, float x, float y) {
    CurvePoint point = curve->GetPoint(0, i);
    point.p = {x, y};
    curve->SetPoint(0, i, &point);
  }

  ReferenceHolder holder;
  ICurveCtl* control = nullptr;
  ICurve* curve = nullptr;
};

TEST_F(CurveTest, FactoryMakesACurveControl) {
  EXPECT_EQ(control->ClassID(), CURVE_CONTROL_CLASS_ID);
  EXPECT_EQ(control->SuperClassID(), REF_TARGET_CLASS_ID);
}

TEST_F(CurveTest, NewCurveIsTheIdentityOnZeroToOne) {
  ASSERT_EQ(curve->GetNumPts(), 2);
  EXPECT_EQ(curve->GetPoint(0, 0).p, Point2(0.0f, 0.0f));
  EXPECT_EQ(curve->GetPoint(0, 1).p, Point2(1.0f, 1.0f));
  for (float x : {0.0f, 0.125f, 0.3f, 0.5f, 0.77f, 1.0f}) {
    Interval valid = FOREVER;
    // Direct evaluation has to return x exactly, while the lookup table only has to come within
    // 1e-6. The interval stays FOREVER because nothing about these points depends on time.
    EXPECT_EQ(curve->GetValue(0, x, valid, FALSE), x) << "x = " << x;
    EXPECT_EQ(valid, FOREVER);
    EXPECT_NEAR(curve->GetValue(0, x, valid, TRUE), x, 1e-6f) << "from the lookup table";
  }
}

TEST_F(CurveTest, SetupAsTheMapsDoItKeepsTheIdentity) {
  control->SetTitle("Function value curve");
  control->SetCCFlags(0x3FE8F);
  // The count is already 1, and the pointer fetched in SetUp is used right after this, so the call
  // has to keep the existing curve.
  control->SetNumCurves(1, TRUE);
  curve->SetNumPts(2);
  CurvePoint first = curve->GetPoint(0, 0);
  first.p.y = 0.0f;
  curve->SetPoint(0, 0, &first);
  CurvePoint last = curve->GetPoint(0, 1);
  last.p.y = 1.0f;
  curve->SetPoint(0, 1, &last);
  EXPECT_EQ(control->GetTitle(), "Function value curve");
  EXPECT_EQ(control->GetCCFlags(), 0x3FE8Fu);
  EXPECT_EQ(curve->GetValue(0, 0.4f), 0.4f);
}

TEST_F(CurveTest, MovingAPointChangesTheValueWithoutClampingAboveOne) {
  movePoint(1, 1.0f, 2.0f);
  EXPECT_EQ(curve->GetValue(0, 0.5f), 1.0f);
  EXPECT_EQ(curve->GetValue(0, 1.0f), 2.0f);
  const int middle = curve->Insert(0.5f);
  // The new point is put in order of x, so the former last point moves from index 1 to 2.
  EXPECT_EQ(middle, 1);
  movePoint(middle, 0.5f, 0.9f);
  // The points are now (0,0), (0.5,0.9) and (1,2). Half way along the first segment is 0.9 / 2 =
  // 0.45, and half way along the second is (0.9 + 2) / 2 = 1.45.
  EXPECT_FLOAT_EQ(curve->GetValue(0, 0.25f), 0.45f);
  EXPECT_FLOAT_EQ(curve->GetValue(0, 0.75f), 1.45f);
  EXPECT_EQ(curve->GetValue(0, 3.0f), 2.0f) << "beyond the last point its value holds";
  EXPECT_EQ(curve->GetValue(0, -1.0f), 0.0f);
  curve->Delete(middle);
  EXPECT_EQ(curve->GetValue(0, 0.5f), 1.0f) << "back to the straight segment";
  curve->Delete(0);
  EXPECT_EQ(curve->GetNumPts(), 2) << "a curve keeps two points";
}

TEST_F(CurveTest, HandlesShapeTheSegment) {
  CurvePoint first = curve->GetPoint(0, 0);
  // Handles are offsets from their point, so with the one below the segment's control points lie
  // at x = 0, 1/3, 2/3 and 1. At x = 0.25 the curve gives 0.1875 - 0.03125 = 0.15625, where the
  // straight line would give 0.25.
  first.out = {1.0f / 3.0f, 0.0f};
  curve->SetPoint(0, 0, &first);
  CurvePoint last = curve->GetPoint(0, 1);
  last.in = {-1.0f / 3.0f, 0.0f};
  curve->SetPoint(0, 1, &last);
  // Flat handles a third of the way in: x runs evenly, y = 3s^2 - 2s^3.
  for (float x : {0.25f, 0.5f, 0.9f}) {
    EXPECT_NEAR(curve->GetValue(0, x), 3 * x * x - 2 * x * x * x, 1e-5f) << "x = " << x;
  }
}

TEST_F(CurveTest, SmoothPointKeepsItsHandlesInLine) {
  curve->Insert(0.5f);
  CurvePoint point = curve->GetPoint(0, 1);
  point.flags = CURVEP_BEZIER;
  point.out = {0.2f, 0.1f};
  // SetPoint does not keep this zero: for a smooth point it derives the incoming handle by
  // mirroring the outgoing one.
  point.in = {};
  curve->SetPoint(0, 1, &point);
  EXPECT_FLOAT_EQ(curve->GetPoint(0, 1).in.x, -0.2f);
  EXPECT_FLOAT_EQ(curve->GetPoint(0, 1).in.y, -0.1f);
}

TEST_F(CurveTest, RangeCheckKeepsPointsInOrder) {
  curve->Insert(0.5f);
  // The point is stopped at its neighbour instead of changing places with it, so an index keeps
  // meaning the same point.
  movePoint(1, 1.5f, 0.5f);
  EXPECT_EQ(curve->GetPoint(0, 1).p.x, 1.0f) << "not past its right neighbour";
  movePoint(0, -2.0f, 0.0f);
  EXPECT_EQ(curve->GetPoint(0, 0).p.x, 0.0f) << "not out of the X range";
}

TEST_F(CurveTest, RescalingTheXRangeMovesThePoints) {
  // The points stretch with the range by default, so x = 5 is now half way. With FALSE below, the
  // range grows to 20 and the last point stays at 10.
  control->SetXRange(0.0f, 10.0f);
  EXPECT_EQ(curve->GetPoint(0, 1).p.x, 10.0f);
  EXPECT_EQ(curve->GetValue(0, 5.0f), 0.5f);
  control->SetXRange(0.0f, 20.0f, FALSE);
  EXPECT_EQ(curve->GetPoint(0, 1).p.x, 10.0f);
}

TEST_F(CurveTest, PensDefaultToBlackAndGrey) {
  // The expected black, width and style are all zero, so starting from 1 shows that each output is
  // really written.
  COLORREF color = 1;
  int width = 1;
  int style = 1;
  curve->GetPenProperty(color, width, style);
  EXPECT_EQ(color, RGB(0, 0, 0));
  EXPECT_EQ(width, 0);
  EXPECT_EQ(style, PS_SOLID);
  curve->GetDisabledPenProperty(color, width, style);
  EXPECT_EQ(color, RGB(128, 128, 128));
  curve->SetPenProperty(RGB(255, 0, 0), 2, PS_DASH);
  curve->GetPenProperty(color, width, style);
  EXPECT_EQ(color, RGB(255, 0, 0));
  EXPECT_EQ(width, 2);
  EXPECT_EQ(style, PS_DASH);
}

// A map's callback and the small resource maker that hands it to the control.
struct RecordingCallback : ResourceMakerCallback {
  std::vector<int> created, reset;
  void NewCurveCreatedCallback(int i, ICurveCtl*) override { created.push_back(i); }
  void ResetCallback(int i, ICurveCtl* ctl) override {
    reset.push_back(i);
    CurvePoint last = ctl->GetControlCurve(i)->GetPoint(0, 1);
    last.p.y = 0.5f;
    // The final FALSE keeps this write from notifying dependents while the reset is still running.
    ctl->GetControlCurve(i)->SetPoint(0, 1, &last, TRUE, FALSE);
  }
};

// Created with new and handed to the control, which deletes it through DeleteThis. The callback
// and the counter belong to the test and must outlive it.
struct CallbackMaker : ReferenceMaker {
  CallbackMaker(ResourceMakerCallback* cb, int* deleted) : callback(cb), deleted(deleted) {}
  void* GetInterface(uint32_t id) override {
    // The pointer leaves as void*, so it has to be exactly a ResourceMakerCallback* for the
    // receiver to cast it back.
    return id == RESOURCE_MAKER_CALLBACK_INTERFACE_ID ? callback : ReferenceMaker::GetInterface(id);
  }
  void DeleteThis() override {
    ++*deleted;
    delete this;
  }
  ResourceMakerCallback* callback;
  int* deleted;
};

TEST_F(CurveTest, ResourceMakerHearsNewAndResetCurvesAndGoesWithTheControl) {
  RecordingCallback callback;
  int deleted = 0;
  control->RegisterResourceMaker(new CallbackMaker(&callback, &deleted));
  control->SetNumCurves(3);
  // Curve 0 existed before the maker was registered, so only the two added curves are reported.
  EXPECT_EQ(callback.created, (std::vector<int>{1, 2}));
  movePoint(1, 1.0f, 3.0f);
  control->ResetCurves();
  EXPECT_EQ(callback.reset, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(curve->GetNumPts(), 2);
  // The reset first restores the default curve and then calls back, so the callback's 0.5 replaces
  // the default end value of 1.
  EXPECT_EQ(curve->GetValue(0, 1.0f), 0.5f) << "the callback's point stands";
  // Dropping the reference deletes the control, and the maker with it, exactly once.
  holder.Set(nullptr);
  EXPECT_EQ(deleted, 1);
}

using curvetest::ChangeCounter;

TEST_F(CurveTest, EditsNotifyDependentsUnlessAskedNot) {
  ChangeCounter dependent(control);
  movePoint(1, 1.0f, 0.5f);
  EXPECT_EQ(dependent.changes, 1);
  CurvePoint point = curve->GetPoint(0, 1);
  curve->SetPoint(0, 1, &point, TRUE, FALSE);
  EXPECT_EQ(dependent.changes, 1);
}

TEST_F(CurveTest, CloneKeepsThePointsAndOutlivesTheOriginal) {
  movePoint(1, 1.0f, 1.5f);
  control->SetTitle("Function value curve");
  ReferenceHolder copyHolder(CloneRefHierarchy(control));
  auto* copy = static_cast<ICurveCtl*>(copyHolder.Get());
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, control);
  // The original goes before the copy is read, so points shared between the two would show up
  // here.
  holder.Set(nullptr);
  ICurve* copied = copy->GetControlCurve(0);
  EXPECT_EQ(copy->GetTitle(), "Function value curve");
  EXPECT_FLOAT_EQ(copied->GetValue(0, 0.5f), 0.75f);
  CurvePoint point = copied->GetPoint(0, 1);
  point.p.y = 1.0f;
  copied->SetPoint(0, 1, &point);
  EXPECT_EQ(copied->GetValue(0, 0.5f), 0.5f);
}

constexpr DialogControl kFrame[] = {
    {1008, DialogControlKind::Static, "", 4, 14, 206, 130},
};
constexpr DialogLayout kCurveRollout{104, 217, 148, kFrame};

TEST_F(CurveTest, EmbedsInAFrameAndKeepsItsView) {
  HWND dialog = CreateDialogFromLayout(kCurveRollout, nullptr, nullptr, 0);
  HWND frame = GetDlgItem(dialog, 1008);
  control->SetCustomParentWnd(frame);
  BitArray shown(1);
  shown.Set(0);
  control->SetDisplayMode(shown);
  control->EnableDraw(TRUE);
  control->SetActive(TRUE);
  control->SetZoomValues(256.0f, 128.0f);
  control->SetScrollValues(-16, -45);
  EXPECT_EQ(control->GetHWND(), frame);
  EXPECT_EQ(control->GetDisplayMode(), shown);
  EXPECT_TRUE(control->IsActive());
  EXPECT_EQ(control->GetZoomValues(), Point2(256.0f, 128.0f));
  EXPECT_EQ(control->GetScrollValues(), IPoint2(-16, -45));
  const int before = frame->repaintRequests();
  movePoint(1, 1.0f, 0.5f);
  EXPECT_EQ(frame->repaintRequests(), before + 1) << "an edit redraws the control";
  control->ZoomExtents();
  // A frame unit is 1.5 pixels wide and 1.625 high: 206 gives 309, and 130 gives 211.25, rounded
  // to 211. Both ranges are one unit long, so these sizes are also the zoom values.
  EXPECT_EQ(control->GetZoomValues(), Point2(309.0f, 211.0f)) << "206 x 130 units in pixels";
  EXPECT_EQ(control->GetScrollValues(), IPoint2(0, 0));
  control->SetActive(FALSE);
  control->EnableDraw(FALSE);
  EXPECT_FALSE(control->IsActive());
  EXPECT_FALSE(control->IsDrawing());
  // The control outlives the dialog, so it has to let go of the frame before that window is
  // destroyed.
  control->SetCustomParentWnd(nullptr);
  DestroyWindow(dialog);
}

}  // namespace
