/*
 * Checks which source a ZelkanSC wrapped around a shade context answers from: a substitute point,
 * a second substitute, a tile number or the wrapped host. Each test builds a
 * RecordingShadeContext, wraps it and writes the wrapper's public fields directly before querying.
 * The first tests pin the state right after construction; two parameterised suites then cover UVW,
 * and P, PObj and ScreenUV. Host answers are compared with values RecordingShadeContext publishes,
 * so an answer from the wrong source shows as a wrong point.
 */
#include <gtest/gtest.h>

#include "shading/ZelkanSC.h"
#include "tests/support/RecordingShadeContext.h"

namespace {

using R = RecordingShadeContext;

// Every component is exact in float and differs between the two points, so plain equality works
// and a mix-up of the substitutes is visible.
constexpr Point3 kSubst{0.125f, 0.375f, 0.625f};
constexpr Point3 kSecond{-2.0f, -3.0f, -4.0f};

// The literals repeat what a default-built RecordingShadeContext holds, so a change to its
// defaults has to be repeated here.
TEST(ZelkanSC, ConstructionCopiesThePublicStateAndTheShadingOutput) {
  RecordingShadeContext host;
  ZelkanSC w(host);
  EXPECT_EQ(w.mode, SCMODE_SHADOW);
  EXPECT_FALSE(w.doMaps);
  EXPECT_FALSE(w.filterMaps);
  EXPECT_TRUE(w.shadow);
  EXPECT_TRUE(w.backFace);
  EXPECT_EQ(w.mtlNum, 6);
  EXPECT_EQ(w.ambientLight, Color(0.125f, 0.25f, 0.375f));
  EXPECT_EQ(w.nLights, 3);
  EXPECT_EQ(w.rayLevel, 2);
  EXPECT_EQ(w.xshadeID, 9);
  EXPECT_EQ(w.atmosSkipLight, host.atmosSkipLight);
  // Equality alone would also hold for two null pointers; this shows that a real pointer was
  // copied.
  EXPECT_NE(w.atmosSkipLight, nullptr);
  EXPECT_EQ(w.globContext, host.globContext);
  EXPECT_NE(w.globContext, nullptr);
  EXPECT_EQ(w.out.flags, 0x5au);
  EXPECT_EQ(w.out.c, Color(0.5f, 0.25f, 0.125f));
  EXPECT_EQ(w.out.t, Color(0.75f, 0.5f, 0.25f));
  EXPECT_EQ(w.out.ior, 1.5f);
  EXPECT_EQ(w.out.gbufId, 12);
  EXPECT_EQ(w.out.nElements, 2);
  EXPECT_EQ(w.out.elementVals[0], Color(1.0f, 0.0f, 0.5f));
  EXPECT_EQ(w.out.elementVals[1], Color(0.0f, 1.0f, 0.25f));
  // Construction may read the host's fields but must not make a query that the host records.
  EXPECT_TRUE(host.calls.empty());
}

TEST(ZelkanSC, StartsWithNothingSubstituted) {
  RecordingShadeContext host;
  ZelkanSC w(host);
  // Zero could not mean "unset" here: type 0 with channel 0 already answers UVW(0) from the
  // substitute.
  EXPECT_EQ(w.substType, -1);
  EXPECT_EQ(w.substChannel, -1);
  EXPECT_EQ(w.secondChannel, -1);
  EXPECT_FALSE(w.channel99On);
}

TEST(ZelkanSC, WithNothingSetPositionsComeFromTheWrappedContext) {
  RecordingShadeContext host;
  ZelkanSC w(host);
  EXPECT_EQ(w.P(), R::kP);
  EXPECT_EQ(w.PObj(), R::kPObj);
  Point2 uv, duv;
  w.ScreenUV(uv, duv);
  EXPECT_EQ(uv, R::kScreenUV);
  EXPECT_EQ(duv, R::kScreenDUV);
  // -1 equals the unset channel fields and must still not match them; 99 is the tile number's
  // channel, which stays the host's while channel99On is false.
  for (int ch : {-1, 0, 1, 2, 99, 100}) EXPECT_EQ(w.UVW(ch), R::UVWAnswer(ch)) << ch;
}

enum class From { Subst, Second, Tile, Host };

struct UVWCase {
  const char* what;
  int substType, substChannel, secondChannel;
  bool channel99On;
  int query;
  From from;
};

class ZelkanSCUVW : public ::testing::TestWithParam<UVWCase> {};

TEST_P(ZelkanSCUVW, AnswersByTheFirstMatchingRule) {
  const UVWCase c = GetParam();
  RecordingShadeContext host;
  ZelkanSC w(host);
  w.substType = c.substType;
  // All three sources are loaded in every case, even those the case leaves off, so a rule that
  // fires wrongly returns a recognisable point.
  w.substPoint = kSubst;
  w.substChannel = c.substChannel;
  w.secondChannel = c.secondChannel;
  w.secondUVW = kSecond;
  w.channel99On = c.channel99On;
  w.channel99Value = -101.0f;
  const Point3 expected = c.from == From::Subst    ? kSubst
                          : c.from == From::Second ? kSecond
                          : c.from == From::Tile   ? Point3(-101.0f, -101.0f, -101.0f)
                                                   : R::UVWAnswer(c.query);
  EXPECT_EQ(w.UVW(c.query), expected) << c.what;
}

// Together the rows fix the order: tile number on channel 99, first substitute, second substitute,
// host. The first substitute answers its own channel if that is positive, or whatever its sign for
// types 0 and 1. So type -1 on channel 3 answers query 3, but on channel 0 it leaves query 0 to
// the host, while type 0 answers it.
INSTANTIATE_TEST_SUITE_P(
    Rules, ZelkanSCUVW,
    ::testing::Values(
        UVWCase{"object point also on channel 1", 2, 1, -1, false, 1, From::Subst},
        UVWCase{"other channels stay the host's", 2, 1, -1, false, 2, From::Host},
        UVWCase{"a positive channel whatever the type", -1, 3, -1, false, 3, From::Subst},
        UVWCase{"map-channel type answers channel 0", 0, 0, -1, false, 0, From::Subst},
        UVWCase{"map-channel type answers a negative channel", 1, -1, -1, false, -1, From::Subst},
        UVWCase{"channel 0 needs a map-channel type", -1, 0, -1, false, 0, From::Host},
        UVWCase{"channel 0 is not answered for the camera type", 3, 0, -1, false, 0, From::Host},
        UVWCase{"the tile number wins on channel 99", 0, 99, -1, true, 99, From::Tile},
        UVWCase{"without it channel 99 is the substitute's", 0, 99, -1, false, 99, From::Subst},
        UVWCase{"the tile number answers channel 99 only", -1, -1, -1, true, 98, From::Host},
        UVWCase{"the tile number beats the second substitute", -1, -1, 99, true, 99, From::Tile},
        UVWCase{"the substitute beats the second on one channel", -1, 2, 2, false, 2, From::Subst},
        UVWCase{"the second substitute on its channel", -1, 2, 5, false, 5, From::Second},
        UVWCase{"the second substitute needs a positive channel", -1, 2, 0, false, 0, From::Host},
        UVWCase{"an unset second substitute answers nothing", -1, 2, -1, false, -1, From::Host}));

struct PositionCase {
  int substType;
  bool p, pObj, screen;  // which of the three answers the substitute
};

class ZelkanSCPositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(ZelkanSCPositions, SubstituteTheQuestionTheTypeNames) {
  const PositionCase c = GetParam();
  RecordingShadeContext host;
  ZelkanSC w(host);
  // The channel fields keep their -1, so the type alone decides these three answers.
  w.substType = c.substType;
  w.substPoint = kSubst;
  EXPECT_EQ(w.P(), c.p ? kSubst : R::kP);
  EXPECT_EQ(w.PObj(), c.pObj ? kSubst : R::kPObj);
  Point2 uv, duv;
  w.ScreenUV(uv, duv);
  // Screen coordinates take x and y of the substitute, here (0.125, 0.375), and drop z.
  EXPECT_EQ(uv, c.screen ? Point2(kSubst.x, kSubst.y) : R::kScreenUV);
  // The derivatives always describe the host's screen position.
  EXPECT_EQ(duv, R::kScreenDUV);
}

// Types 2, 3 and 4 each replace exactly one answer; the others replace none, 0 and 1 because they
// act through UVW instead.
INSTANTIATE_TEST_SUITE_P(
    Types, ZelkanSCPositions,
    ::testing::Values(PositionCase{-1, false, false, false}, PositionCase{0, false, false, false},
                      PositionCase{1, false, false, false}, PositionCase{2, false, true, false},
                      PositionCase{3, true, false, false}, PositionCase{4, false, false, true},
                      PositionCase{5, false, false, false}));

}  // namespace
