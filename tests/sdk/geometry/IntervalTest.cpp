/*
 * Checks time intervals that include both ends, the two special values FOREVER and NEVER, and the
 * operations that narrow or compare them. Intersection and containment both have to treat an empty
 * interval consistently.
 */
#include <gtest/gtest.h>

#include "sdk/Interval.h"

namespace {

TEST(Interval, ForeverHoldsEveryInstantAndNeverNone) {
  for (TimeValue t : {TIME_NegInfinity, -4800, 0, 160, TIME_PosInfinity}) {
    SCOPED_TRACE(t);
    // The infinite ends count as instants too: FOREVER includes them and NEVER does not.
    EXPECT_TRUE(FOREVER.InInterval(t));
    EXPECT_FALSE(NEVER.InInterval(t));
  }
  EXPECT_FALSE(FOREVER.Empty());
  EXPECT_TRUE(NEVER.Empty());
  EXPECT_TRUE(Interval().Empty());
}

TEST(Interval, SettersGiveTheNamedIntervals) {
  Interval i(10, 20);
  i.SetInfinite();
  EXPECT_EQ(i, FOREVER);
  i.SetEmpty();
  EXPECT_EQ(i, NEVER);
  i.SetInstant(5);
  EXPECT_TRUE(i.InInterval(5));
  EXPECT_FALSE(i.InInterval(4));
  EXPECT_FALSE(i.InInterval(6));
  EXPECT_EQ(i.Start(), 5);
  EXPECT_EQ(i.End(), 5);
}

TEST(Interval, IntersectionKeepsTheCommonInstants) {
  struct Case {
    const char* name;
    Interval a, b, expected;
  };
  // Since ends are inclusive, ranges that meet at 100 share that one instant, while a start at 101
  // leaves nothing.
  const Case cases[] = {
      {"overlap", {0, 100}, {50, 200}, {50, 100}},
      {"nested", {0, 100}, {10, 20}, {10, 20}},
      {"touching ends", {0, 100}, {100, 200}, {100, 100}},
      {"disjoint", {0, 100}, {101, 200}, NEVER},
      {"with forever", {-5, 5}, FOREVER, {-5, 5}},
      {"with never", {-5, 5}, NEVER, NEVER},
      {"instant inside", FOREVER, {7, 7}, {7, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Interval narrowed = c.a;
    narrowed &= c.b;
    EXPECT_EQ(narrowed, c.expected);
    // The operands are swapped here, so the result must not depend on their order.
    EXPECT_EQ(c.b & c.a, c.expected);
  }
}

TEST(Interval, EmptyResultsCompareEqualToNever) {
  Interval a(0, 10);
  // The later start is 20 and the earlier end is 10. Such a reversed result, like Interval(9, 3),
  // has to equal NEVER.
  a &= Interval(20, 30);
  EXPECT_TRUE(a.Empty());
  EXPECT_EQ(a, NEVER);
  EXPECT_EQ(Interval(9, 3), NEVER);
  EXPECT_NE(Interval(3, 9), NEVER);
}

TEST(Interval, ContainmentOfIntervals) {
  const Interval outer(0, 100);
  EXPECT_TRUE(outer.InInterval(Interval(10, 20)));
  EXPECT_TRUE(outer.InInterval(outer));
  EXPECT_FALSE(outer.InInterval(Interval(10, 200)));
  EXPECT_FALSE(outer.InInterval(Interval(-1, 50)));
  // An empty interval has no instant outside the outer one, so it counts as contained.
  EXPECT_TRUE(outer.InInterval(NEVER));
  EXPECT_TRUE(FOREVER.InInterval(outer));
  EXPECT_FALSE(outer.InInterval(FOREVER));
}

}  // namespace
