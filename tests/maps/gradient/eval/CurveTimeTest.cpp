#include <gtest/gtest.h>

#include "maps/gradient/GradientEval.h"
#include "sdk/CoreInterface.h"
#include "sdk/CurveControl.h"
#include "sdk/Reference.h"
#include "shading/ResponseCurve.h"
#include "tests/support/TestShadeContext.h"

namespace {

// The position passes through the response curve at the shading point's time, whatever time
// the host shows: the curve's end point keyed from y = 1 at time 0 to y = 0.5 at time 4800.
TEST(GradientCurve, IsReadAtTheShadingPointsTime) {
  auto* control = new ICurveCtl;
  ReferenceHolder holder(control);
  setupCurve(control);
  ICurve* curve = control->GetControlCurve(0);
  const CurvePoint end = curve->GetPoint(0, 1);
  ASSERT_TRUE(curve->SetPointKeys(1, {{.time = 0, .value = {end.p, end.in, end.out}},
                                      {.time = 4800, .value = {{1.0f, 0.5f}, end.in, end.out}}}));
  gradientmap::GradientSettings settings;
  settings.curve = control;
  GetCOREInterface()->SetTime(0);
  const struct {
    TimeValue t;
    float position;  // of 1 after the curve: the end point's y at t
  } cases[] = {{0, 1.0f}, {2400, 0.75f}, {4800, 0.5f}, {9600, 0.5f}};
  TestShadeContext sc;
  for (const auto& c : cases) {
    sc.SetTime(c.t);
    float s = 1.0f;
    ASSERT_TRUE(gradientmap::finishPosition(sc, settings, s));
    EXPECT_NEAR(s, c.position, 1e-5f) << "at " << c.t;
  }
}

}  // namespace
