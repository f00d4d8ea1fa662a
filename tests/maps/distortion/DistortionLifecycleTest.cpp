/*
 * Checks how parameter values reach evaluation through Update: keyed strength is sampled at the
 * update's time, a later edit is picked up by another Update, and a clone carries its own
 * settings. The tests set parameters, call Update, then evaluate at a fixed point, because
 * evaluation uses what the last Update read.
 */
#include <gtest/gtest.h>

#include "tests/maps/distortion/DistortionFixture.h"

namespace {

using namespace distortiontest;

class DistortionLifecycleTest : public DistortionFixture {};

// Update reads at its time, updates every sub-map, and does nothing again while valid.
TEST_F(DistortionLifecycleTest, UpdateReadsTheStrengthAtItsTime) {
  auto* distortion = Assign(kSlotDistortion, new ProbeMap(AColor(), 0.0f, Point3(1, 0, 0)));
  auto* strength = Assign(kSlotStrength, new ProbeMap(AColor(), 1.0f));
  auto* distorted = Assign(kSlotDistorted, new ProbeMap);
  Main()->SetValue(p_useDistortion, 0, true);
  // With a unit bump along x and a strength map answering 1, x moves by exactly the keyed
  // strength: at 25 it is 0.25, so 0.5 becomes 0.75.
  Main()->SetKey(p_distortionStr, 0, 0.0f);
  Main()->SetKey(p_distortionStr, 100, 1.0f);
  Interval valid = FOREVER;
  map->Update(25, valid);
  EXPECT_EQ(valid, Interval(25, 25)) << "an animated strength holds at its instant only";
  EXPECT_EQ(distortion->updates, 1);
  EXPECT_EQ(strength->updates, 1);
  EXPECT_EQ(distorted->updates, 1);
  sc.SetUVW(1, Point3(0.5f, 0.5f, 0.5f));
  map->EvalColor(sc);
  EXPECT_EQ(distorted->Last().uvw1, Point3(0.75f, 0.5f, 0.5f));

  Interval again = FOREVER;
  map->Update(25, again);
  EXPECT_EQ(distorted->updates, 1) << "still valid at 25";
  EXPECT_EQ(again, Interval(25, 25));
  // Time 50 lies outside the interval (25, 25), so the sub-maps are updated again and x becomes
  // 0.5 + 0.5.
  Update(50);
  EXPECT_EQ(distorted->updates, 2);
  map->EvalColor(sc);
  EXPECT_EQ(distorted->Last().uvw1, Point3(1.0f, 0.5f, 0.5f));
}

TEST_F(DistortionLifecycleTest, ConstantParametersHoldForever) {
  Assign(kSlotDistorted, new ProbeMap);
  EXPECT_EQ(map->Validity(0), FOREVER);
  Coords()->SetValue(xyz_offset_x, 0, 0.25f);
  EXPECT_EQ(map->Validity(0), FOREVER);
}

// A change of the coordinate block is read at the next update.
TEST_F(DistortionLifecycleTest, ACoordinateChangeIsReadAtTheNextUpdate) {
  Assign(kSlotDistorted, new EchoMap);
  // This first update makes the map valid, so the second one at the same time rereads only if the
  // edit invalidated it.
  Update();
  Coords()->SetValue(xyz_offset_x, 0, 0.25f);
  Update();
  sc.SetUVW(1, Point3(0.25f, 0.5f, 0.0f));
  EXPECT_FLOAT_EQ(map->EvalMono(sc), 0.5f) << "the new offset is read";
}

// A clone distorts as its original: real-world channel coordinates (0.25, 0.5, 0) + offset
// (0, 2, 0) + 0.25 x (0.5, 0, 0).
TEST_F(DistortionLifecycleTest, ACloneDistortsAsItsOriginal) {
  Assign(kSlotDistortion, new ProbeMap(AColor(), 0.0f, Point3(0.5f, 0, 0)));
  Assign(kSlotDistorted, new EchoMap);
  Distort(0.25f);
  Coords()->SetValue(xyz_map, 0, 1);
  // This takes y to 2.5, which the default "Stretch" mapping would clamp to 1, so a clone losing
  // the mapping type would show.
  Coords()->SetValue(xyz_offset_y, 0, 2.0f);
  ReferenceHolder copyHolder(CloneRefHierarchy(map));
  auto* copy = dynamic_cast<ZelkanDistortion*>(copyHolder.Get());
  ASSERT_NE(copy, nullptr);
  Update();
  Interval valid = FOREVER;
  copy->Update(0, valid);
  sc.SetUVW(1, Point3(0.25f, 0.5f, 0.0f));
  const Point3 expected(0.375f, 2.5f, 0.0f);
  EXPECT_EQ(map->EvalNormalPerturb(sc), expected);
  EXPECT_EQ(copy->EvalNormalPerturb(sc), expected);
}

}  // namespace
