#include <gtest/gtest.h>

#include "shading/CurveBlock.h"
#include "shading/ResponseCurve.h"
#include "tests/shading/frame/FrameFixture.h"

namespace {

using namespace frametest;

// The test map mixes black into white by its pattern value, so red shows the value after the
// curve.
class CurveEvaluationTest : public FrameFixture {
 protected:
  void CurveOn() {
    CurveBlock()->SetValue(curve_enable, 0, true);
    Update();
  }
  float Shown(float u) {
    sc.ResetCache();
    return map->EvalColor(At(u)).r;
  }
  // What a user does when dragging point i of the curve to (x, y).
  void Drag(int i, float x, float y) {
    ICurve* curve = map->CurveControl()->GetControlCurve(0);
    CurvePoint point = curve->GetPoint(0, i);
    point.p = Point2(x, y);
    curve->SetPoint(0, i, &point);
  }
};

TEST_F(CurveEvaluationTest, NewCurveIsTheIdentity) {
  CurveOn();
  for (float u : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
    EXPECT_NEAR(Shown(u), u, 1e-5f) << "u = " << u;
  }
}

TEST_F(CurveEvaluationTest, CurveOffLeavesTheValue) {
  Drag(1, 1.0f, 0.5f);
  Update();
  EXPECT_EQ(Shown(0.75f), 0.75f);
}

// The end point dragged to y = 1.5: the value is not clamped and the mix extrapolates.
TEST_F(CurveEvaluationTest, CurveAboveOneYieldsValuesAboveOne) {
  Drag(1, 1.0f, 1.5f);
  CurveOn();
  EXPECT_NEAR(Shown(1.0f), 1.5f, 1e-5f);
  EXPECT_GT(Shown(0.9f), 1.0f);
}

TEST_F(CurveEvaluationTest, ValueIsReadAtTheShadingTime) {
  ICurveCtl* control = map->CurveControl();
  ASSERT_NE(control, nullptr);
  EXPECT_NEAR(CurveValue(*control, 0, 0.3f), 0.3f, 1e-5f);
  EXPECT_NEAR(CurveValue(*control, 4800, 0.3f), 0.3f, 1e-5f);
}

// The end point keyed from y = 1 at time 0 to y = 0.5 at time 4800: the value shown is the
// curve at the shading point's time, whatever time the host shows.
TEST_F(CurveEvaluationTest, TheCurveIsReadAtTheShadingPointsTime) {
  ICurve* curve = map->CurveControl()->GetControlCurve(0);
  const CurvePoint end = curve->GetPoint(0, 1);
  ASSERT_TRUE(curve->SetPointKeys(1, {{.time = 0, .value = {end.p, end.in, end.out}},
                                      {.time = 4800, .value = {{1.0f, 0.5f}, end.in, end.out}}}));
  CurveOn();
  const struct {
    TimeValue t;
    float shown;  // at u = 1: the end point's y at t
  } cases[] = {{0, 1.0f}, {2400, 0.75f}, {4800, 0.5f}, {9600, 0.5f}};
  GetCOREInterface()->SetTime(0);
  for (const auto& c : cases) {
    sc.SetTime(c.t);
    EXPECT_NEAR(Shown(1.0f), c.shown, 1e-5f) << "at " << c.t;
  }
}

TEST_F(CurveEvaluationTest, DraggingThePointInvalidatesTheMap) {
  CurveOn();
  EXPECT_EQ(map->Validity(0), FOREVER);
  Drag(0, 0.0f, 0.5f);
  EXPECT_NEAR(Shown(0.0f), 0.5f, 1e-5f);
}

}  // namespace
