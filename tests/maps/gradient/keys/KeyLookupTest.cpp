/*
 * Checks how a position becomes a colour. findSegment picks the pair of neighbouring keys around
 * it, blendWeight gives the share of the right key, and keyColorAt mixes the key colours or picks
 * one according to the interpolation mode. evalKeyColor does the same but lets a key's map replace
 * its colour. The keys must be sorted before a lookup, which is why the tests call sortKeys after
 * adding any.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "maps/gradient/GradientKeys.h"
#include "maps/gradient/KeyLookup.h"
#include "tests/maps/gradient/FixedMap.h"
#include "tests/support/TestShadeContext.h"

namespace {

using namespace gradientmap;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const AColor kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const AColor kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const AColor kRed(1.0f, 0.0f, 0.0f, 1.0f);
const AColor kBlue(0.0f, 0.0f, 1.0f, 1.0f);
const AColor kMid(0.2f, 0.4f, 0.6f, 0.8f);

// Blended channels carry rounding errors, so they are compared with a tolerance; colours taken
// straight from a key can be compared exactly.
void ExpectColorNear(const AColor& actual, const AColor& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-6f);
  EXPECT_NEAR(actual.g, expected.g, 1e-6f);
  EXPECT_NEAR(actual.b, expected.b, 1e-6f);
  EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

GradientKeys WithInterpolation(int interpolation) {
  GradientKeys keys;
  keys.interpolation = interpolation;
  return keys;
}

TEST(GradientKeyLookup, NewKeysGiveBlackGreyWhiteAndTheSmoothCurve) {
  const GradientKeys linear = WithInterpolation(kLinear);
  EXPECT_EQ(keyColorAt(linear, 0.0f), kBlack);
  EXPECT_EQ(keyColorAt(linear, 0.5f), AColor(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(keyColorAt(linear, 1.0f), kWhite);
  // (3 - 2 * 0.25) * 0.25^2 = 5/32
  const GradientKeys smooth = WithInterpolation(kSmooth);
  EXPECT_EQ(keyColorAt(smooth, 0.25f), AColor(0.15625f, 0.15625f, 0.15625f, 1.0f));
}

// One lookup in the three-key list: the mode, the position and the colour it should give.
struct LookupCase {
  int interpolation;
  float x;
  AColor expected;
};

// Test names may hold only letters, digits and underscores, so the case index is used instead of
// the position, which can be negative, fractional or NaN.
std::string Name(const ::testing::TestParamInfo<LookupCase>& info) {
  return "Case" + std::to_string(info.index);
}

// Black at 0, kMid (number 2) at 0.5, white at 1.
class ThreeKeyLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(ThreeKeyLookup, GivesTheColourOfTheMode) {
  GradientKeys keys;
  setKey(keys, 2, 0.5f, kMid, nullptr);
  sortKeys(keys);
  keys.interpolation = GetParam().interpolation;
  ExpectColorNear(keyColorAt(keys, GetParam().x), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ThreeKeyLookup,
    ::testing::Values(
        // Linear: half way in each segment.
        LookupCase{kLinear, 0.25f, AColor(0.1f, 0.2f, 0.3f, 0.9f)},
        LookupCase{kLinear, 0.75f, AColor(0.6f, 0.7f, 0.8f, 0.9f)},
        // Smooth at 0.375: u = 0.75, t = 0.5625 * 1.5 = 0.84375.
        LookupCase{kSmooth, 0.375f, AColor(0.16875f, 0.3375f, 0.50625f, 0.83125f)},
        // Nearest: 0.3 is nearer 0.5, 0.2 nearer 0; at 0.75 the tie goes right.
        LookupCase{kSolidNearest, 0.3f, kMid}, LookupCase{kSolidNearest, 0.2f, kBlack},
        LookupCase{kSolidNearest, 0.75f, kWhite},
        // Left and right keys of the segment; at 0.5 the segment starts at the key there.
        LookupCase{kSolidLeft, 0.9f, kMid}, LookupCase{kSolidLeft, 0.5f, kMid},
        LookupCase{kSolidLeft, 0.49f, kBlack}, LookupCase{kSolidRight, 0.1f, kMid},
        LookupCase{kSolidRight, 0.5f, kWhite},
        // Outside the open interval: the end keys, whatever the mode.
        LookupCase{kLinear, 0.0f, kBlack}, LookupCase{kSmooth, 1.0f, kWhite},
        LookupCase{kSolidRight, 0.0f, kBlack}, LookupCase{kSolidLeft, 1.0f, kWhite},
        LookupCase{kLinear, kNaN, kBlack}, LookupCase{kSolidRight, kNaN, kBlack},
        LookupCase{kLinear, -3.0f, kBlack}, LookupCase{kSolidLeft, 7.0f, kWhite},
        LookupCase{kSmooth, 7.0f, kWhite}),
    Name);

TEST(GradientKeyLookup, NearestBetweenTheEndKeysPrefersTheRightOneAtTheMiddle) {
  const GradientKeys keys = WithInterpolation(kSolidNearest);
  // Both keys are 0.5 away here, and the tie goes to the right one.
  EXPECT_EQ(keyColorAt(keys, 0.5f), kWhite);
  EXPECT_EQ(keyColorAt(keys, 0.49f), kBlack);
}

// Red (number 2) and blue (number 3) both at 0.5 between black and white.
class SharedPosition : public ::testing::Test {
 protected:
  void SetUp() override {
    setKey(keys, 2, 0.5f, kRed, nullptr);
    setKey(keys, 3, 0.5f, kBlue, nullptr);
    sortKeys(keys);
  }
  GradientKeys keys;
};

TEST_F(SharedPosition, SegmentStartsAtTheLastKeyThereAndEndsAtTheFirst) {
  // The sorted numbers are 0, 2, 3, 1. A segment includes its left position but not its right one,
  // so 0.5 gives indices 2 and 3, starting at blue, while 0.4999 gives 0 and 1, ending at red. The
  // empty stretch between the two keys at 0.5 is never chosen, which avoids dividing by a zero
  // width.
  const Segment at = findSegment(keys, 0.5f);
  EXPECT_EQ(keys.numbers[static_cast<size_t>(at.lo)], 3);
  EXPECT_EQ(at.hi, at.lo + 1);
  const Segment below = findSegment(keys, 0.4999f);
  EXPECT_EQ(keys.numbers[static_cast<size_t>(below.hi)], 2);
  EXPECT_EQ(keys.numbers[static_cast<size_t>(below.lo)], 0);
}

TEST_F(SharedPosition, LinearShowsBlueFromTheKeyOnAndRedUpToIt) {
  EXPECT_EQ(keyColorAt(keys, 0.5f), kBlue);
  // Half way from blue at 0.5 to white at 1, and from black at 0 to red at 0.5.
  ExpectColorNear(keyColorAt(keys, 0.75f), AColor(0.5f, 0.5f, 1.0f, 1.0f));
  ExpectColorNear(keyColorAt(keys, 0.25f), AColor(0.5f, 0.0f, 0.0f, 1.0f));
  keys.interpolation = kSolidLeft;
  // Either side of the shared position shows a hard edge: the segment just above starts with blue,
  // and the one just below ends with red.
  EXPECT_EQ(keyColorAt(keys, 0.5001f), kBlue);
  keys.interpolation = kSolidRight;
  EXPECT_EQ(keyColorAt(keys, 0.4999f), kRed);
}

TEST(GradientKeySegment, BinarySearchFindsTheEnclosingPair) {
  GradientKeys keys;
  // Adds numbers 2 to 10 at 0.1 to 0.9 between the end keys, giving 11 keys and 10 segments.
  for (int i = 1; i < 10; ++i) setKey(keys, i + 1, 0.1f * static_cast<float>(i), kRed, nullptr);
  sortKeys(keys);
  ASSERT_EQ(keys.count(), 11);
  for (int k = 0; k < 10; ++k) {
    // The middle of segment k, so that rounding in 0.1 * k cannot move the position into a
    // neighbouring segment.
    const float x = 0.1f * static_cast<float>(k) + 0.05f;
    const Segment s = findSegment(keys, x);
    EXPECT_EQ(s.lo, k) << x;
    EXPECT_EQ(s.hi, k + 1) << x;
  }
}

// A position x between the key positions a and b, the mode, and the expected weight of the key at
// b.
struct WeightCase {
  float x, a, b;
  int interpolation;
  float expected;
};

class BlendWeight : public ::testing::TestWithParam<WeightCase> {};

TEST_P(BlendWeight, IsTheRatioOrItsSmoothEase) {
  const WeightCase& c = GetParam();
  EXPECT_NEAR(blendWeight(c.x, c.a, c.b, c.interpolation), c.expected, 1e-6f);
}

// The ratio is (x - a) / (b - a), for example (0.3 - 0.2) / (0.7 - 0.2) = 0.2. Linear does not
// limit it, so 2 stays 2. Smooth limits it to 0..1 before easing, and takes NaN as 0.
INSTANTIATE_TEST_SUITE_P(Weights, BlendWeight,
                         ::testing::Values(WeightCase{0.3f, 0.2f, 0.7f, kLinear, 0.2f},
                                           WeightCase{2.0f, 0.0f, 1.0f, kLinear, 2.0f},
                                           WeightCase{0.25f, 0.0f, 1.0f, kSmooth, 0.15625f},
                                           WeightCase{0.5f, 0.0f, 1.0f, kSmooth, 0.5f},
                                           WeightCase{-1.0f, 0.0f, 1.0f, kSmooth, 0.0f},
                                           WeightCase{2.0f, 0.0f, 1.0f, kSmooth, 1.0f},
                                           WeightCase{kNaN, 0.0f, 1.0f, kSmooth, 0.0f}));

TEST(GradientKeyEval, KeyMapsReplaceTheirColoursAndBothAreAskedEvenAtAKey) {
  TestShadeContext sc;
  FixedMap middle(kRed), right(kBlue);
  GradientKeys keys;
  setKey(keys, 2, 0.5f, kMid, &middle);
  // Number 1 already exists, so this gives the white end key a map instead of adding a key.
  setKey(keys, 1, 1.0f, kWhite, &right);
  sortKeys(keys);
  // At 0.5 the weight is 0, yet the right key's map is evaluated too.
  EXPECT_EQ(evalKeyColor(keys, 0.5f, sc), kRed);
  EXPECT_EQ(middle.colorEvaluations, 1);
  EXPECT_EQ(right.colorEvaluations, 1);
  // Half way between the two maps: half of red plus half of blue. At 0.25 below, the left key is
  // black without a map, so only red contributes.
  ExpectColorNear(evalKeyColor(keys, 0.75f, sc), AColor(0.5f, 0.0f, 0.5f, 1.0f));
  ExpectColorNear(evalKeyColor(keys, 0.25f, sc), AColor(0.5f, 0.0f, 0.0f, 1.0f));
  // keyColorAt ignores the maps.
  EXPECT_EQ(keyColorAt(keys, 0.5f), kMid);
  keys.interpolation = kSolidLeft;
  // Cleared so that the counts cover only the solid lookup that follows.
  middle.colorEvaluations = right.colorEvaluations = 0;
  EXPECT_EQ(evalKeyColor(keys, 0.75f, sc), kRed);
  // A solid mode evaluates just the key it picks, unlike the blending modes, which evaluate both.
  EXPECT_EQ(right.colorEvaluations, 0);
  // At 1 the end key is used even in the left mode, and its map still replaces the white.
  EXPECT_EQ(evalKeyColor(keys, 1.0f, sc), kBlue);
}

}  // namespace
