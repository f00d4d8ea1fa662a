/*
 * Opens a map's curve rollout in a material editor and checks when the curve control is embedded
 * in the rollout's frame and when it is let go. An embedded control has the frame as its window
 * and is active. The control belongs to the map and not to the rollout, so it outlives closing and
 * can be embedded again. Most tests act through the editor, while the last calls the dialog
 * procedure directly.
 */
#include <gtest/gtest.h>

#include "sdk/MaterialEditor.h"
#include "shading/CurveBlock.h"
#include "shading/ZelkanCurveDlgProc.h"
#include "tests/shading/frame/FrameFixture.h"

namespace {

using namespace frametest;

class CurveRolloutTest : public FrameFixture {
 protected:
  // Looked up on each call, so that a test which closes and reopens the rollout compares with the
  // current window. Null when no rollout is found.
  HWND Frame() const {
    HWND rollout = editor.FindRollout(kCurveDialog);
    return rollout ? GetDlgItem(rollout, kCurveFrame) : nullptr;
  }
  // Takes positions at time 0 in index order, without the tangents.
  static std::vector<Point2> Points(ICurveCtl& control) {
    std::vector<Point2> points;
    ICurve* curve = control.GetControlCurve(0);
    for (int i = 0; i < curve->GetNumPts(); ++i) points.push_back(curve->GetPoint(0, i).p);
    return points;
  }
  MaterialEditor editor;
};

TEST_F(CurveRolloutTest, OpeningEmbedsTheControlInItsFrame) {
  editor.Edit(map);
  ICurveCtl* control = map->CurveControl();
  ASSERT_NE(Frame(), nullptr);
  EXPECT_EQ(control->GetHWND(), Frame());
  EXPECT_TRUE(control->IsActive());
  EXPECT_TRUE(control->IsDrawing());
  EXPECT_TRUE(control->GetDisplayMode()[0]);
  EXPECT_EQ(control->GetZoomValues(), Point2(256.0f, 128.0f));
  EXPECT_EQ(control->GetScrollValues(), IPoint2(-16, -45));
}

TEST_F(CurveRolloutTest, ClosingLetsTheControlGo) {
  editor.Edit(map);
  editor.Close();
  // The map still has its control after closing; only its tie to the window has ended.
  ICurveCtl* control = map->CurveControl();
  EXPECT_FALSE(control->IsActive());
  EXPECT_FALSE(control->IsDrawing());
}

TEST_F(CurveRolloutTest, ReopeningReembedsTheSameControlWithTheSamePoints) {
  editor.Edit(map);
  ICurveCtl* control = map->CurveControl();
  ICurve* curve = control->GetControlCurve(0);
  const int added = curve->Insert(0.4f);
  // This is a copy, so the new height counts only once SetPoint writes it back. The extra point
  // makes the curve differ from a new one, which would expose a control rebuilt on reopening.
  CurvePoint point = curve->GetPoint(0, added);
  point.p.y = 0.9f;
  curve->SetPoint(0, added, &point);
  const std::vector<Point2> before = Points(*control);
  editor.Close();
  editor.Edit(map);
  EXPECT_EQ(map->CurveControl(), control);
  EXPECT_EQ(control->GetHWND(), Frame());
  EXPECT_TRUE(control->IsActive());
  EXPECT_EQ(Points(*control), before);
}

// The user folds the rollout away and opens it again.
TEST_F(CurveRolloutTest, ShowingTheRolloutAgainReembeds) {
  editor.Edit(map);
  HWND rollout = editor.FindRollout(kCurveDialog);
  ICurveCtl* control = map->CurveControl();
  // Takes the frame away by hand, so that finding it again below proves the reopening set it and
  // it was not left over from Edit.
  control->SetCustomParentWnd(nullptr);
  editor.OpenRollout(rollout);
  EXPECT_EQ(control->GetHWND(), Frame());
}

TEST_F(CurveRolloutTest, AnotherMapsControlTakesTheFrame) {
  editor.Edit(map);
  auto* other = new FrameTestMap;
  ReferenceHolder otherHolder(other);
  editor.Edit(other);
  EXPECT_FALSE(map->CurveControl()->IsActive());
  // The next message the rollout receives embeds the new map's control.
  HWND rollout = editor.FindRollout(kCurveDialog);
  editor.OpenRollout(rollout);
  EXPECT_EQ(other->CurveControl()->GetHWND(), Frame());
  EXPECT_TRUE(other->CurveControl()->IsActive());
}

TEST_F(CurveRolloutTest, ProcedureAnswersItsTwoMessagesAndDestroy) {
  editor.Edit(map);
  // A second procedure on the same map, called directly so that its answers can be seen. It gets
  // no parameter map, so these messages must work without one.
  ZelkanCurveDlgProcNOISE proc(map);
  HWND rollout = editor.FindRollout(kCurveDialog);
  struct Case {
    UINT msg;
    INT_PTR answer;
  };
  for (const Case& c : {Case{WM_INITDIALOG, TRUE}, Case{WM_SHOWWINDOW, TRUE},
                        Case{WM_COMMAND, FALSE}, Case{WM_PAINT, FALSE}}) {
    EXPECT_EQ(proc.DlgProc(0, nullptr, rollout, c.msg, 0, 0), c.answer) << c.msg;
  }
  // Kept out of the loop and sent last, because it lets go of the control that the earlier
  // messages embedded.
  EXPECT_EQ(proc.DlgProc(0, nullptr, rollout, WM_DESTROY, 0, 0), TRUE);
  EXPECT_FALSE(map->CurveControl()->IsActive());
}

}  // namespace
