#pragma once

#include <gtest/gtest.h>

#include "sdk/CoreInterface.h"
#include "sdk/DialogLayouts.h"
#include "sdk/Reference.h"
#include "tests/shading/frame/FrameTestMap.h"
#include "tests/support/TestShadeContext.h"

// A new test map held as the host holds a map, the strings and main layout registered, and a
// shading context on channel 1 at (u, v).
class FrameFixture : public ::testing::Test {
 protected:
  FrameFixture() : layout_(frametest::MainDialog()) {
    frametest::RegisterStrings();
    GetCOREInterface()->SetTime(0);
    map = new frametest::FrameTestMap;
    holder.Set(map);
  }

  IParamBlock2* MainBlock() const { return map->Block(frametest::kMainBlock); }
  IParamBlock2* CoordBlock() const { return map->Block(frametest::kCoordBlock); }
  IParamBlock2* CurveBlock() const { return map->Block(kCurveBlockID); }
  IParamBlock2* ParamMapBlock() const { return map->Block(frametest::kParamMapBlock); }

  void Update(TimeValue t = 0) {
    Interval valid = FOREVER;
    map->Update(t, valid);
  }

  // A shading point whose pattern value (channel 1's U) is u.
  TestShadeContext& At(float u, float v = 0.5f) {
    sc.SetUVW(1, Point3(u, v, 0.0f));
    return sc;
  }

  DialogLayoutRegistration layout_;
  ReferenceHolder holder;
  frametest::FrameTestMap* map = nullptr;
  TestShadeContext sc;
};
