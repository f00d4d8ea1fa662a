/*
 * Checks curves whose points carry keys over time. Keys come from SetPointKeys or from moving a
 * point in animate mode, and GetValue and GetPoint then answer for the time they are given, with
 * the interval over which the answer holds. The fixture supplies a two-point identity curve, and
 * its holder counts the change notifications. The later tests cover refused keys, cloning,
 * rescaling and reads from two threads.
 */
#include <gtest/gtest.h>

#include <thread>

#include "sdk/CoreInterface.h"
#include "sdk/CurveControl.h"
#include "tests/sdk/curve/ChangeCounter.h"
#include "tests/support/AnimateMode.h"

// Curve points that move over time: the curve answers at the time it is asked.
namespace {

using curvetest::ChangeCounter;

CurvePointKey keyAt(TimeValue t, float x, float y) { return {t, {{x, y}, {}, {}}}; }

// The identity curve over 0..1 of a control made through the class factory.
class CurvePointKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    control = static_cast<ICurveCtl*>(
        GetCOREInterface()->CreateInstance(REF_TARGET_CLASS_ID, CURVE_CONTROL_CLASS_ID));
    // A fatal failure in SetUp keeps the test body from running, so the tests use control and
    // curve without checking them.
    ASSERT_NE(control, nullptr);
    holder.Set(control);
    control->SetXRange(0.0f, 1.0f);
    control->SetYRange(0.0f, 1.0f);
    control->SetNumCurves(1);
    curve = control->GetControlCurve(0);
  }

  // GetValue takes the validity by reference, so a caller that does not ask for it gets a
  // throwaway interval. It is local to the call, which also keeps the threads in the last test
  // from sharing one.
  float valueAt(TimeValue t, float x, Interval* valid = nullptr) const {
    Interval unused = FOREVER;
    return curve->GetValue(t, x, valid != nullptr ? *valid : unused);
  }

  ChangeCounter holder;
  ICurveCtl* control = nullptr;
  ICurve* curve = nullptr;
};

// The end point (1, 0) at 0 rises to (1, 1) at 100: half way, at 50, the curve runs from
// (0, 0) to (1, 0.5), so it is 0.25 at x = 0.5.
TEST_F(CurvePointKeysTest, TheCurveJoinsThePointsWhereTheyAreAtTheTimeAsked) {
  ASSERT_TRUE(curve->SetPointKeys(1, {keyAt(0, 1, 0), keyAt(100, 1, 1)}));
  EXPECT_TRUE(curve->IsAnimated());
  // Two keys set in one call give a single notification.
  EXPECT_EQ(holder.changes, 1);
  EXPECT_FLOAT_EQ(valueAt(0, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(valueAt(50, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(valueAt(100, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(valueAt(50, 0.5f), 0.25f) << "asked again at an earlier time";
  Interval valid = FOREVER;
  EXPECT_EQ(curve->GetPoint(50, 1, &valid).p, Point2(1.0f, 0.5f));
  // Between its keys the point is moving, so the answer holds for that instant alone.
  EXPECT_EQ(valid, Interval(50, 50));
}

TEST_F(CurvePointKeysTest, ValidityIsWhereEveryPointHolds) {
  curve->SetPointKeys(0, {keyAt(0, 0, 0), keyAt(40, 0, 0.5f)});
  curve->SetPointKeys(1, {keyAt(20, 1, 1), keyAt(60, 1, 0.5f)});
  struct Case {
    TimeValue t;
    Interval expected;
  };
  // Point 0 moves during 0..40 and point 1 during 20..60. At -10 both hold still, and the earlier
  // first key ends that at 0. At 10 only point 0 moves and at 50 only point 1, yet one moving
  // point is enough to shrink the validity to an instant. From 60 on both are past their last
  // keys.
  for (const Case& c : {Case{-10, {TIME_NegInfinity, 0}}, Case{10, {10, 10}}, Case{50, {50, 50}},
                        Case{60, {60, TIME_PosInfinity}}}) {
    Interval valid = FOREVER;
    valueAt(c.t, 0.3f, &valid);
    EXPECT_EQ(valid, c.expected) << "t = " << c.t;
  }
}

// Point 1 of three runs from x = 0.25 to 0.75, past point 2 at 0.5: at 100 the curve goes
// (0, 0), (0.5, 0), (0.75, 1), so at x = 0.6 it is 0.1 / 0.25 of the way up.
TEST_F(CurvePointKeysTest, PointsThatPassEachOtherAreJoinedInTheOrderOfTheirX) {
  curve->SetNumPts(3);
  CurvePoint middle = curve->GetPoint(0, 1);
  middle.p = {0.5f, 0.0f};
  curve->SetPoint(0, 1, &middle);
  // The new point takes index 1 and pushes the one at 0.5 to index 2; the keys below rely on that.
  curve->Insert(0.25f);
  ASSERT_TRUE(curve->SetPointKeys(1, {keyAt(0, 0.25f, 1), keyAt(100, 0.75f, 1)}));
  EXPECT_FLOAT_EQ(valueAt(100, 0.6f), 0.4f);
  // At time 0 the moving point is at (0.25, 1), so x = 0.125 is half way up from (0, 0).
  EXPECT_FLOAT_EQ(valueAt(0, 0.125f), 0.5f);
}

TEST_F(CurvePointKeysTest, AMovingCurveIsEvaluatedExactlyEvenWhenTheLookupTableIsAsked) {
  curve->SetPointKeys(1, {keyAt(0, 1, 0), keyAt(100, 1, 1)});
  Interval valid = FOREVER;
  // The last argument asks for the lookup table. At 50 the end point is at y = 0.5, so the exact
  // value is 0.3 * 0.5 = 0.15.
  EXPECT_FLOAT_EQ(curve->GetValue(50, 0.3f, valid, TRUE), 0.15f);
}

TEST_F(CurvePointKeysTest, AnimateModeKeysAMovedPointAndItsPlaceAtTheStart) {
  {
    // Animate mode lasts until the end of this block, so the second move below is made without it.
    const AnimateModeOn animate(30);
    CurvePoint first = curve->GetPoint(30, 0);
    first.p.y = 0.4f;
    curve->SetPoint(30, 0, &first);
  }
  // The key at 0 stores where the point stood before the move; without it there would be nothing
  // to move from. Half way to 30 the point is then at 0.2.
  EXPECT_EQ(curve->GetPointKeys(0),
            (std::vector<CurvePointKey>{keyAt(0, 0, 0), keyAt(30, 0, 0.4f)}));
  EXPECT_TRUE(curve->GetPointKeys(1).empty()) << "the other point holds still";
  EXPECT_FLOAT_EQ(valueAt(15, 0.0f), 0.2f);

  // Without animate mode a move at 30 shifts both keys by the same 0.1.
  CurvePoint first = curve->GetPoint(30, 0);
  // The point stands at 0.4 at this time, so the keyed heights 0 and 0.4 become 0.1 and 0.5.
  first.p.y = 0.5f;
  curve->SetPoint(30, 0, &first);
  const std::vector<CurvePointKey> keys = curve->GetPointKeys(0);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_FLOAT_EQ(keys[0].value.p.y, 0.1f);
  EXPECT_FLOAT_EQ(keys[1].value.p.y, 0.5f);
}

// The three refusals are an empty list, two keys at the same time and an index past the curve's
// two points. A refused call must leave the curve unanimated and send no notification.
TEST_F(CurvePointKeysTest, KeysAreRefusedUnlessTheyRiseAndThereIsOne) {
  EXPECT_FALSE(curve->SetPointKeys(1, {}));
  EXPECT_FALSE(curve->SetPointKeys(1, {keyAt(10, 1, 0), keyAt(10, 1, 1)}));
  EXPECT_FALSE(curve->SetPointKeys(5, {keyAt(10, 1, 0)}));
  EXPECT_FALSE(curve->IsAnimated());
  EXPECT_EQ(holder.changes, 0);
}

TEST_F(CurvePointKeysTest, ClonesKeepTheKeysAndARangeChangeRescalesThem) {
  curve->SetPointKeys(1, {keyAt(0, 1, 0), keyAt(100, 1, 1)});
  RemapDir remap;
  auto* copy = static_cast<ICurveCtl*>(remap.CloneRef(control));
  ReferenceHolder holdCopy(copy);
  EXPECT_EQ(copy->GetControlCurve(0)->GetPointKeys(1), curve->GetPointKeys(1));

  // With TRUE the points keep their relative place in the range: x = 1 in 0..1 becomes 2 in 0..2,
  // in both keys, while y stays. The clone made before this must still answer 1, which shows that
  // its keys are its own.
  control->SetXRange(0.0f, 2.0f, TRUE);
  EXPECT_EQ(curve->GetPointKeys(1), (std::vector<CurvePointKey>{keyAt(0, 2, 0), keyAt(100, 2, 1)}));
  EXPECT_FLOAT_EQ(copy->GetControlCurve(0)->GetPoint(50, 1).p.x, 1.0f);
}

// Render threads read one curve at different times together, each its own answers.
TEST_F(CurvePointKeysTest, ThreadsReadingAtDifferentTimesGetTheirOwnTimesValues) {
  curve->SetPointKeys(1, {keyAt(0, 1, 0), keyAt(100, 1, 1)});
  // Each thread adds to its own sum, and the sums are read only after both joins, so the curve is
  // the only thing shared. An answer meant for the other thread's time would pull the mean away
  // from 0.25 or 0.75.
  float at25 = 0.0f, at75 = 0.0f;
  std::thread early([&] {
    for (int i = 0; i < 1000; ++i) at25 += valueAt(25, 1.0f);
  });
  std::thread late([&] {
    for (int i = 0; i < 1000; ++i) at75 += valueAt(75, 1.0f);
  });
  early.join();
  late.join();
  EXPECT_FLOAT_EQ(at25 / 1000, 0.25f);
  EXPECT_FLOAT_EQ(at75 / 1000, 0.75f);
}

}  // namespace
