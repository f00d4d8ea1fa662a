#include <gtest/gtest.h>

#include "sdk/MaterialEditor.h"
#include "sdk/UserActions.h"
#include "shading/CurveBlock.h"
#include "tests/maps/noise/NoiseFixture.h"
#include "tests/sdk/curve/CurveControlFixture.h"

namespace {

using namespace noisetest;

class NoiseCurveRolloutTest : public NoiseFixture {
 protected:
  MaterialEditor editor;
};

// The rollout shows the control with the maps' view: the end point (1, 1) at (272, 37), the
// identity at (100, 123) in the black pen. Dragging the end point 64 rows down takes it to
// y = 1 - 64 / 128 = 0.5, so the map's curve halves the noise.
TEST_F(NoiseCurveRolloutTest, DraggingTheEndPointInTheRolloutReshapesTheMap) {
  editor.Edit(map);
  HWND rollout = editor.FindRollout(kCurveDialog);
  ASSERT_NE(rollout, nullptr);
  HWND frame = GetDlgItem(rollout, kCurveFrame);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->className(), "CurveControl");
  UpdateWindow(frame);
  EXPECT_EQ(frame->pixels().at(100, 123), RGB(0, 0, 0));
  Curve()->SetValue(curve_enable, 0, true);
  Update();
  curvetest::ChangeCounter mapDependent(map);
  ASSERT_TRUE(UserMouse(frame, WM_LBUTTONDOWN, 272, 37, MK_LBUTTON));
  ASSERT_TRUE(UserMouse(frame, WM_MOUSEMOVE, 272, 101, MK_LBUTTON));
  ASSERT_TRUE(UserMouse(frame, WM_LBUTTONUP, 272, 101, 0));
  EXPECT_EQ(map->CurveControl()->GetControlCurve(0)->GetPoint(0, 1).p, Point2(1.0f, 0.5f));
  EXPECT_GE(mapDependent.changes, 1) << "the map heard the change and passed it on";
  UpdateWindow(frame);
  EXPECT_EQ(frame->pixels().at(100, 144), RGB(0, 0, 0)) << "row 165 - 64 x 84 / 256 = 144";
  Update();
  for (const Point3& p : SamplePoints(8)) {
    const float g = NoiseLib::boundedNoise(p * (1.0f / 25.0f), NewMapSettings());
    const AColor c = map->EvalColor(At(p));
    EXPECT_FLOAT_EQ(c.r, 0.5f * g);
    EXPECT_FLOAT_EQ(c.b, 0.5f * g);
  }
}

}  // namespace
