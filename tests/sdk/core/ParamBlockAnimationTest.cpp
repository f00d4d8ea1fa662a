/*
 * Exercises how a parameter block keys, shifts, converts and reads back its values. Changes go in
 * through SetValue, whose effect depends on animate mode, or through SetKey and SetKeys, which
 * write keys directly. They are checked as lists of keys, as values at a time and as validity
 * intervals. The block comes from the base fixture, and each test adds the keys it needs.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "sdk/ParamBlock2.h"
#include "tests/sdk/core/TestBlock.h"
#include "tests/support/AnimateMode.h"

// Keys, animate mode and conversions of a block, one parameter of every animatable type.
namespace {

using namespace blocktest;

class ParamBlockAnimationTest : public TestBlockFixture {
 protected:
  // T must be the type in which the block hands out the keys, which is int for switches and
  // choices. A refused read is reported without ending the test, and the list is returned as it
  // stands.
  template <class T>
  std::vector<TrackKey<T>> keysOf(ParamID id, int tabIndex = 0) const {
    std::vector<TrackKey<T>> keys;
    EXPECT_TRUE(block->GetKeys(id, keys, tabIndex)) << "parameter " << id;
    return keys;
  }
};

// Floats read as whole numbers truncate towards zero and stay within int's range; any number
// but zero reads as true; whole numbers and switches read as floats.
TEST_F(ParamBlockAnimationTest, NumbersConvertWhenReadAsAnotherNumericType) {
  struct Case {
    float size;
    int asInt;
    bool asBool;
  };
  // Both 3.0e9 and -3.0e9 lie outside a 32-bit int, whose largest value is 2147483647, so they are
  // held at its limits.
  for (const Case& c : {Case{2.75f, 2, true}, Case{-2.75f, -2, true}, Case{0.0f, 0, false},
                        Case{3.0e9f, INT_MAX, true}, Case{-3.0e9f, INT_MIN, true}}) {
    ASSERT_TRUE(block->SetValue(pSize, 0, c.size));
    Interval valid = FOREVER;
    int whole = -1;
    // Starts as the opposite of the expected answer, and whole starts at -1, which no case
    // expects, so a read that writes nothing is noticed.
    bool on = !c.asBool;
    ASSERT_TRUE(block->GetValue(pSize, 0, whole, valid));
    ASSERT_TRUE(block->GetValue(pSize, 0, on, valid));
    EXPECT_EQ(whole, c.asInt) << c.size;
    EXPECT_EQ(on, c.asBool) << c.size;
  }
  block->SetValue(pCount, 0, 7);
  block->SetValue(pOn, 0, true);
  Interval valid = FOREVER;
  float count = 0.0f, on = 0.0f;
  bool counted = false;
  ASSERT_TRUE(block->GetValue(pCount, 0, count, valid));
  ASSERT_TRUE(block->GetValue(pOn, 0, on, valid));
  ASSERT_TRUE(block->GetValue(pCount, 0, counted, valid));
  EXPECT_EQ(count, 7.0f);
  EXPECT_EQ(on, 1.0f);
  EXPECT_TRUE(counted);
  // The three reads share one interval, and constant values leave it as wide as it was.
  EXPECT_EQ(valid, FOREVER);
}

TEST_F(ParamBlockAnimationTest, AConvertedReadNarrowsTheValidityLikeAnyOther) {
  block->SetKey(pSize, 0, 0.0f);
  block->SetKey(pSize, 100, 10.0f);
  Interval valid = FOREVER;
  int whole = 0;
  // A quarter of the way from 0 to 10 is 2.5, which reads as 2.
  ASSERT_TRUE(block->GetValue(pSize, 25, whole, valid));
  EXPECT_EQ(whole, 2) << "2.5 truncates";
  // The whole number stays 2 from 20 to 29, but validity follows the underlying float, which
  // changes at every tick.
  EXPECT_EQ(valid, Interval(25, 25));
}

// Animate mode on at frame 50: each animatable type gets a key at the start of the animation
// range holding its old value and one at 50 holding the new.
TEST_F(ParamBlockAnimationTest, AnimateModeKeysAChangeOfEveryAnimatableType) {
  // Two entries are needed so that entry 1 can be animated while entry 0 stays constant.
  block->Append(pPositions, 0.5f);
  block->Append(pPositions, 0.5f);
  const AnimateModeOn animate(50);
  ASSERT_TRUE(block->SetValue(pSize, 50, 40.0f));
  ASSERT_TRUE(block->SetValue(pCount, 50, 9));
  ASSERT_TRUE(block->SetValue(pOn, 50, false));
  ASSERT_TRUE(block->SetValue(pTint, 50, Color(0, 0, 1)));
  ASSERT_TRUE(block->SetValue(pKeyColor, 50, AColor(1, 1, 1, 1)));
  ASSERT_TRUE(block->SetValue(pOffset, 50, Point3(0, 0, 0)));
  ASSERT_TRUE(block->SetValue(pPositions, 50, 0.9f, 1));

  using K = KeyInterpolation;
  EXPECT_EQ(keysOf<float>(pSize), (std::vector<TrackKey<float>>{{0, 25.0f}, {50, 40.0f}}));
  EXPECT_EQ(keysOf<int>(pCount), (std::vector<TrackKey<int>>{{0, 3}, {50, 9}}));
  // Switch keys come back as the whole numbers 1 and 0, and as step keys although no interpolation
  // was asked for.
  EXPECT_EQ(keysOf<int>(pOn), (std::vector<TrackKey<int>>{{0, 1, K::Step}, {50, 0, K::Step}}));
  EXPECT_EQ(keysOf<Color>(pTint),
            (std::vector<TrackKey<Color>>{{0, Color(1, 0.5f, 0)}, {50, Color(0, 0, 1)}}));
  EXPECT_EQ(keysOf<AColor>(pKeyColor),
            (std::vector<TrackKey<AColor>>{{0, AColor(0, 0, 1, 0.5f)}, {50, AColor(1, 1, 1, 1)}}));
  EXPECT_EQ(keysOf<Point3>(pOffset),
            (std::vector<TrackKey<Point3>>{{0, Point3(1, 2, 3)}, {50, Point3(0, 0, 0)}}));
  EXPECT_EQ(keysOf<float>(pPositions, 1), (std::vector<TrackKey<float>>{{0, 0.5f}, {50, 0.9f}}));
  EXPECT_FALSE(block->IsAnimated(pPositions, 0)) << "list entries animate on their own";
  // Half way to frame 50 the values are half way, the switch still on.
  EXPECT_FLOAT_EQ(block->GetFloat(pSize, 25), 32.5f);
  // Half of the way from 3 to 9.
  EXPECT_EQ(block->GetInt(pCount, 25), 6);
  EXPECT_EQ(block->GetInt(pOn, 49), 1);
  EXPECT_EQ(block->GetInt(pOn, 50), 0);
}

TEST_F(ParamBlockAnimationTest, AnimateModeChangesTheKeyAtTheTimeOrAddsOne) {
  const AnimateModeOn animate;
  block->SetKey(pSize, 0, 1.0f);
  block->SetKey(pSize, 100, 2.0f, 0, KeyInterpolation::Smooth);
  // A key already stands at 100, so only its value changes and it stays smooth. The change at 30
  // falls between keys and adds a linear one.
  block->SetValue(pSize, 100, 5.0f);
  block->SetValue(pSize, 30, 9.0f);
  EXPECT_EQ(
      keysOf<float>(pSize),
      (std::vector<TrackKey<float>>{{0, 1.0f}, {30, 9.0f}, {100, 5.0f, KeyInterpolation::Smooth}}));
}

TEST_F(ParamBlockAnimationTest, AnimateModeAtTheStartOrOnAParameterThatCannotAnimateSetsIt) {
  const AnimateModeOn animate;
  // Time 0 is the start of the range, so there is no earlier time at which to key the old value,
  // and the parameter stays constant.
  block->SetValue(pSize, 0, 4.0f);
  // Not animatable, so the change at 40 replaces the value for all times instead of adding keys.
  block->SetValue(pStill, 40, 3.0f);
  EXPECT_FALSE(block->IsAnimated(pSize));
  EXPECT_FALSE(block->IsAnimated(pStill));
  EXPECT_FLOAT_EQ(block->GetFloat(pSize, 90), 4.0f);
  EXPECT_FLOAT_EQ(block->GetFloat(pStill, 90), 3.0f);
}

// Without animate mode a change at frame 50 moves the keys so that the value at 50 is the new
// one: numbers, colours and points by the difference, a switch by turning every key, a choice
// by taking the new entry in every key.
TEST_F(ParamBlockAnimationTest, WithoutAnimateModeAChangeMovesTheKeysOfEachType) {
  block->SetKey(pSize, 0, 10.0f);
  block->SetKey(pSize, 100, 30.0f);
  block->SetKey(pCount, 0, 2);
  block->SetKey(pCount, 100, 6);
  block->SetKey(pOn, 0, false);
  block->SetKey(pOn, 40, true);
  block->SetKey(pKind, 0, 1);
  block->SetKey(pKind, 60, 2);
  block->SetKey(pTint, 0, Color(0, 0, 0));
  block->SetKey(pTint, 100, Color(1, 1, 1));
  block->SetKey(pOffset, 0, Point3(0, 0, 0));
  block->SetKey(pOffset, 100, Point3(2, 4, 6));

  // The difference is 4 - 20 = -16, which takes the keys from 10 and 30 to -6 and 14.
  block->SetValue(pSize, 50, 4.0f);                  // was 20
  // The difference is +1, so 2 and 6 become 3 and 7.
  block->SetValue(pCount, 50, 5);                    // was 4
  // The key at 40 had turned it on. Turning every key makes off, on into on, off, which is off at
  // 50.
  block->SetValue(pOn, 50, false);                   // was on
  // The key at 0 still holds at 50. Both keys take entry 0, where moving by the difference would
  // have left 0 and 1.
  block->SetValue(pKind, 50, 0);                     // was 1
  block->SetValue(pTint, 50, Color(1, 0.5f, 0.5f));  // was 0.5 grey
  block->SetValue(pOffset, 50, Point3(0, 0, 0));     // was (1, 2, 3)

  using K = KeyInterpolation;
  EXPECT_EQ(keysOf<float>(pSize), (std::vector<TrackKey<float>>{{0, -6.0f}, {100, 14.0f}}));
  EXPECT_EQ(keysOf<int>(pCount), (std::vector<TrackKey<int>>{{0, 3}, {100, 7}}));
  EXPECT_EQ(keysOf<int>(pOn), (std::vector<TrackKey<int>>{{0, 1, K::Step}, {40, 0, K::Step}}));
  EXPECT_EQ(keysOf<int>(pKind), (std::vector<TrackKey<int>>{{0, 0, K::Step}, {60, 0, K::Step}}));
  // Only red differs, by 0.5, and the second key's red reaches 1.5: shifted colours are not held
  // to the range 0 to 1.
  EXPECT_EQ(keysOf<Color>(pTint),
            (std::vector<TrackKey<Color>>{{0, Color(0.5f, 0, 0)}, {100, Color(1.5f, 1, 1)}}));
  EXPECT_EQ(keysOf<Point3>(pOffset),
            (std::vector<TrackKey<Point3>>{{0, Point3(-1, -2, -3)}, {100, Point3(1, 2, 3)}}));
}

TEST_F(ParamBlockAnimationTest, SwitchesAndChoicesAlwaysStep) {
  // The linear and smooth requests are accepted, but the keys step all the same. A blend from 0 to
  // 2 would pass through entry 1, which nobody chose.
  ASSERT_TRUE(block->SetKey(pKind, 0, 0, 0, KeyInterpolation::Linear));
  ASSERT_TRUE(block->SetKey(pKind, 100, 2, 0, KeyInterpolation::Smooth));
  EXPECT_EQ(block->GetInt(pKind, 99), 0) << "no entry in between";
  // These keys are given as linear by default and come back from the block as step keys.
  ASSERT_TRUE(block->SetKeys(pOn, std::vector<TrackKey<int>>{{0, 1}, {10, 0}}));
  EXPECT_EQ(block->GetInt(pOn, 9), 1);
  for (const TrackKey<int>& key : keysOf<int>(pOn)) {
    EXPECT_EQ(key.interpolation, KeyInterpolation::Step);
  }
}

TEST_F(ParamBlockAnimationTest, SetKeysReplacesTheTrackOrRefusesAndKeepsIt) {
  ASSERT_TRUE(block->SetKeys(
      pTint, std::vector<TrackKey<Color>>{{0, Color(0, 0, 0)}, {10, Color(1, 1, 1)}}));
  EXPECT_EQ(block->GetColor(pTint, 5), Color(0.5f, 0.5f, 0.5f));
  struct Case {
    const char* what;
    bool result;
  };
  // The five calls run in the listed order while the array is being filled, all on the same block.
  // The checks after the loop therefore see what is left after every refusal: a constant size of
  // 25.
  const Case cases[] = {
      {"unsorted", block->SetKeys(pSize, std::vector<TrackKey<float>>{{10, 1.0f}, {0, 2.0f}})},
      {"two at one time",
       block->SetKeys(pSize, std::vector<TrackKey<float>>{{0, 1.0f}, {0, 2.0f}})},
      {"no keys", block->SetKeys(pSize, std::vector<TrackKey<float>>{})},
      {"not animatable", block->SetKeys(pStill, std::vector<TrackKey<float>>{{0, 1.0f}})},
      {"another type", block->SetKeys(pSize, std::vector<TrackKey<int>>{{0, 1}})},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.result) << c.what;
  EXPECT_FALSE(block->IsAnimated(pSize));
  EXPECT_FLOAT_EQ(block->GetFloat(pSize), 25.0f);
}

TEST_F(ParamBlockAnimationTest, BlockValidityIsWhereEveryValueHolds) {
  block->SetKey(pSize, 0, 1.0f);
  block->SetKey(pSize, 100, 1.0f);
  block->SetKey(pSize, 200, 3.0f);
  block->SetKey(pOn, 0, false);
  block->SetKey(pOn, 50, true);
  block->SetKey(pOn, 150, false);
  Interval valid = FOREVER;
  // The switch alone would hold from 50 to 149, but size is on its way from 1 to 3, which leaves
  // only the tick asked for.
  block->GetValidity(120, valid);
  EXPECT_EQ(valid, Interval(120, 120)) << "size moves from 100 on";
  // GetValidity narrows the interval it is given, so it must be widened again or the result for
  // 120 would limit this one.
  valid = FOREVER;
  block->GetValidity(60, valid);
  // The switch gives 50 to 149 and size everything up to 100, where its equal keys end. The
  // overlap is 50 to 100.
  EXPECT_EQ(valid, Interval(50, 100)) << "on since 50, size flat until 100";
}

}  // namespace
