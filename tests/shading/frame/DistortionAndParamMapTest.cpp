/*
 * The tests drive the map's distortion and its per-parameter size map through tables of switch
 * settings. Colours 1 and 2 keep their black and white defaults, so the red channel of the result
 * is the pattern value itself and can be compared with plain arithmetic.
 */
#include <gtest/gtest.h>

#include "tests/shading/frame/ConstantMap.h"
#include "tests/shading/frame/FrameFixture.h"

namespace {

using namespace frametest;

class DistortionAndParamMapTest : public FrameFixture {};

// The pattern value is the mapped U after distortion: u + strength * w * bump.x.
TEST_F(DistortionAndParamMapTest, DistortionMovesThePointAlongTheBump) {
  struct Case {
    bool on;
    bool distortionMap;
    bool strengthMap;
    float expected;
  };
  // With no strength map the weight w is 1, giving 0.3 + 0.2 * 0.5 = 0.4. A strength map answering
  // 0.25 reduces the shift to 0.025, giving 0.325. Without the switch or the distortion map the
  // point stays at 0.3.
  const Case cases[] = {
      {false, true, true, 0.3f},
      {true, false, true, 0.3f},
      {true, true, false, 0.3f + 0.2f * 0.5f},
      {true, true, true, 0.3f + 0.2f * 0.25f * 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "on " << c.on << ", map " << c.distortionMap
                                    << ", strength map " << c.strengthMap);
    MainBlock()->SetValue(p_useDistortion, 0, c.on);
    MainBlock()->SetValue(p_distortionStr, 0, 0.2f);
    map->SetSubTexmap(kSlotDistortion, c.distortionMap
                                           ? new ConstantMap(AColor(), 0.0f, Point3(0.5f, 0, 0))
                                           : nullptr);
    // Passing null empties the slot again, so no case inherits a map from the one before.
    map->SetSubTexmap(kSlotStrength, c.strengthMap ? new ConstantMap(AColor(), 0.25f) : nullptr);
    Update();
    sc.ResetCache();
    EXPECT_FLOAT_EQ(map->EvalColor(At(0.3f)).r, c.expected);
  }
}

// "size" 2 divides the value; a size map answering 0.5 makes the divisor 1.
TEST_F(DistortionAndParamMapTest, ParameterIsScaledByItsMapWhenAssignedAndOn) {
  struct Case {
    bool assigned;
    bool on;
    float expected;
  };
  // At u = 0.6 the plain divisor 2 gives 0.3, and the scaled divisor 2 * 0.5 = 1 gives 0.6.
  const Case cases[] = {
      {false, true, 0.3f},
      {true, false, 0.3f},
      {true, true, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "assigned " << c.assigned << ", on " << c.on);
    MainBlock()->SetValue(p_size, 0, 2.0f);
    map->SetSubTexmap(kSlotSizeMap, c.assigned ? new ConstantMap(AColor(), 0.5f) : nullptr);
    ParamMapBlock()->SetValue(p_sizeMapEnabled, 0, c.on);
    Update();
    sc.ResetCache();
    EXPECT_FLOAT_EQ(map->EvalColor(At(0.6f)).r, c.expected);
    EXPECT_EQ(map->useParamMaps(), c.assigned && c.on);
  }
}

}  // namespace
