#include <gtest/gtest.h>

#include "sdk/KeyTrack.h"

namespace {

using K = KeyInterpolation;

KeyTrack<float> trackOf(std::vector<TrackKey<float>> keys) {
  KeyTrack<float> track(0.0f);
  EXPECT_TRUE(track.SetKeys(std::move(keys)));
  return track;
}

float valueAt(const KeyTrack<float>& track, TimeValue t) {
  Interval valid = FOREVER;
  return track.At(t, valid);
}

struct ValueCase {
  const char* what;
  std::vector<TrackKey<float>> keys;
  TimeValue t;
  float expected;
};

class KeyValue : public ::testing::TestWithParam<ValueCase> {};

// Values worked by hand from the segment rules: straight lines between linear keys, a held
// value on either side of a step key, a cubic with zero slope at smooth end keys, u the
// fraction of the segment.
TEST_P(KeyValue, FollowsTheInterpolationOfTheKeysAtEachEnd) {
  const ValueCase& c = GetParam();
  EXPECT_NEAR(valueAt(trackOf(c.keys), c.t), c.expected, 1e-6f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Segments, KeyValue,
    ::testing::Values(
        ValueCase{"linear, a quarter of the way", {{0, 10.0f}, {100, 30.0f}}, 25, 15.0f},
        ValueCase{"before the first key", {{0, 10.0f}, {100, 30.0f}}, -50, 10.0f},
        ValueCase{"after the last key", {{0, 10.0f}, {100, 30.0f}}, 400, 30.0f},
        ValueCase{
            "step key ahead holds the value before it", {{0, 1.0f}, {10, 5.0f, K::Step}}, 9, 1.0f},
        ValueCase{"step key's value at its own time", {{0, 1.0f}, {10, 5.0f, K::Step}}, 10, 5.0f},
        ValueCase{"a step key holds until the next key",
                  {{0, 1.0f, K::Step}, {10, 5.0f}, {20, 7.0f}},
                  5,
                  1.0f},
        // 3u^2 - 2u^3 at u = 1/4.
        ValueCase{"two smooth keys ease in and out",
                  {{0, 0.0f, K::Smooth}, {100, 1.0f, K::Smooth}},
                  25,
                  0.15625f},
        // Slope 0 at the first key, 0.1 per tick at the middle one (the mean of equal slopes):
        // 2u^2 - u^3 at u = 1/2.
        ValueCase{"smooth through a middle key",
                  {{0, 0.0f, K::Smooth}, {10, 1.0f, K::Smooth}, {20, 2.0f, K::Smooth}},
                  5,
                  0.375f},
        // Linear start (slope 1 over the segment), smooth end (slope 0): u + u^2 - u^3.
        ValueCase{"linear into a smooth last key eases out",
                  {{0, 0.0f}, {100, 1.0f, K::Smooth}},
                  50,
                  0.625f}));

// Smooth keys never carry the value beyond the keys on either side, and between keys that
// rise it only rises: checked at every tick of tracks with sharp turns and uneven spacing.
TEST(KeyTrack, SmoothKeysNeitherOvershootNorTurnBetweenKeys) {
  const std::vector<std::vector<TrackKey<float>>> tracks = {
      {{0, 0.0f, K::Smooth}, {10, 1.0f, K::Smooth}, {20, 1.0f, K::Smooth}, {30, 0.0f, K::Smooth}},
      {{0, 0.0f, K::Smooth},
       {10, 10.0f, K::Smooth},
       {12, 10.5f, K::Smooth},
       {100, 11.0f, K::Smooth}},
      {{0, 5.0f, K::Smooth}, {3, -5.0f, K::Smooth}, {90, -4.0f, K::Smooth}, {95, 8.0f}},
  };
  for (const auto& keys : tracks) {
    const KeyTrack<float> track = trackOf(keys);
    for (size_t s = 0; s + 1 < keys.size(); ++s) {
      const float a = keys[s].value, b = keys[s + 1].value;
      float previous = a;
      for (TimeValue t = keys[s].time; t <= keys[s + 1].time; ++t) {
        const float v = valueAt(track, t);
        EXPECT_GE(v, std::min(a, b) - 1e-6f) << "t = " << t;
        EXPECT_LE(v, std::max(a, b) + 1e-6f) << "t = " << t;
        if (b >= a) {
          EXPECT_GE(v, previous - 1e-6f) << "t = " << t;
        } else {
          EXPECT_LE(v, previous + 1e-6f) << "t = " << t;
        }
        previous = v;
      }
    }
  }
}

// Keys 1, 1, 3, 3 at 0, 10, 20, 30, then 5 at 40 as a step key and 6 at 50: flat from the start
// to 10, moving from 10 to 20, flat from 20 until the step at 40, held at 5 until 50.
TEST(KeyTrack, ValidityIsTheWholeSpanOverWhichTheValueCannotChange) {
  const KeyTrack<float> track =
      trackOf({{0, 1.0f}, {10, 1.0f}, {20, 3.0f}, {30, 3.0f}, {40, 5.0f, K::Step}, {50, 6.0f}});
  struct Case {
    TimeValue t;
    Interval expected;
  };
  const Case cases[] = {
      {-100, {TIME_NegInfinity, 10}},
      {5, {TIME_NegInfinity, 10}},
      {10, {TIME_NegInfinity, 10}},
      {15, {15, 15}},
      {20, {20, 39}},
      {35, {20, 39}},
      {39, {20, 39}},
      {40, {40, 49}},
      {49, {40, 49}},
      {50, {50, TIME_PosInfinity}},
      {99, {50, TIME_PosInfinity}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(track.Validity(c.t), c.expected) << "t = " << c.t;
    Interval valid(-1000, 1000);
    track.At(c.t, valid);
    EXPECT_EQ(valid, c.expected & Interval(-1000, 1000)) << "t = " << c.t;
  }
  EXPECT_EQ(KeyTrack<float>(2.0f).Validity(7), FOREVER);
}

TEST(KeyTrack, KeysMustRiseStrictly) {
  KeyTrack<float> track(1.0f);
  EXPECT_FALSE(track.SetKeys({{10, 1.0f}, {10, 2.0f}}));
  EXPECT_FALSE(track.SetKeys({{10, 1.0f}, {5, 2.0f}}));
  EXPECT_FALSE(track.Animated());
  EXPECT_TRUE(track.SetKeys({{5, 1.0f}, {10, 2.0f}}));
}

KeyEdit animateOn(TimeValue start = 0) { return {.animating = true, .start = start}; }

TEST(KeyTrack, AnimateModeKeysTheChangeAndTheOldValueAtTheStart) {
  KeyTrack<float> track(5.0f);
  track.Change(30, 8.0f, animateOn());
  EXPECT_EQ(track.Keys(), (std::vector<TrackKey<float>>{{0, 5.0f}, {30, 8.0f}}));

  // A change at a key changes that key and keeps its interpolation.
  track.SetKey(60, 2.0f, K::Smooth);
  track.Change(60, 3.0f, animateOn());
  EXPECT_EQ(track.Keys().back(), (TrackKey<float>{60, 3.0f, K::Smooth}));
  // Between keys a new key appears.
  track.Change(45, 1.0f, animateOn());
  EXPECT_EQ(track.Keys().size(), 4u);
  EXPECT_EQ(track.Keys()[2], (TrackKey<float>{45, 1.0f}));
}

TEST(KeyTrack, AnimateModeAtTheStartOfAConstantLeavesItConstant) {
  KeyTrack<float> track(5.0f);
  track.Change(100, 8.0f, animateOn(100));
  EXPECT_FALSE(track.Animated());
  EXPECT_EQ(valueAt(track, 0), 8.0f);
}

struct ShiftCase {
  const char* what;
  KeyShift shift;
  std::vector<TrackKey<int>> before;
  TimeValue t;
  int v;
  std::vector<int> after;
};

class KeyShiftWithoutAnimateMode : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(KeyShiftWithoutAnimateMode, MovesEveryKeySoTheValueAtTheTimeIsTheNewOne) {
  const ShiftCase& c = GetParam();
  KeyTrack<int> track(0);
  ASSERT_TRUE(track.SetKeys(c.before));
  track.Change(c.t, c.v, {.animating = false, .shift = c.shift});
  std::vector<int> values;
  for (const TrackKey<int>& key : track.Keys()) values.push_back(key.value);
  EXPECT_EQ(values, c.after) << c.what;
  Interval valid = FOREVER;
  EXPECT_EQ(track.At(c.t, valid), c.v) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyShiftWithoutAnimateMode,
                         ::testing::Values(
                             // At 5 the count is 4 (half way from 2 to 6); 10 is 6 more.
                             ShiftCase{"a number moves by the difference",
                                       KeyShift::ByDifference,
                                       {{0, 2}, {10, 6}},
                                       5,
                                       10,
                                       {8, 12}},
                             ShiftCase{"a switch turned off turns every key",
                                       KeyShift::Flip,
                                       {{0, 0, K::Step}, {10, 1, K::Step}, {20, 0, K::Step}},
                                       15,
                                       0,
                                       {1, 0, 1}},
                             ShiftCase{"a switch set to what it is stays",
                                       KeyShift::Flip,
                                       {{0, 0, K::Step}, {10, 1, K::Step}},
                                       15,
                                       1,
                                       {0, 1}},
                             ShiftCase{"a choice takes the new entry everywhere",
                                       KeyShift::ToValue,
                                       {{0, 0, K::Step}, {10, 2, K::Step}},
                                       3,
                                       1,
                                       {1, 1}}));

TEST(KeyTrack, ColoursInterpolateChannelByChannel) {
  KeyTrack<Color> track;
  ASSERT_TRUE(track.SetKeys({{0, Color(0, 1, 0.2f)}, {10, Color(1, 0, 0.6f)}}));
  Interval valid = FOREVER;
  const Color half = track.At(5, valid);
  EXPECT_FLOAT_EQ(half.r, 0.5f);
  EXPECT_FLOAT_EQ(half.g, 0.5f);
  EXPECT_FLOAT_EQ(half.b, 0.4f);
}

}  // namespace
