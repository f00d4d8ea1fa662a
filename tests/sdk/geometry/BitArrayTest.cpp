/*
 * Exercises a bit set stored in 64-bit words: single and bulk writes, counting, resizing and
 * indices outside the array.
 */
#include <gtest/gtest.h>

#include "sdk/BitArray.h"

namespace {

TEST(BitArray, SetsClearsAndCountsBits) {
  BitArray bits(130);  // spans three 64-bit words
  EXPECT_EQ(bits.GetSize(), 130);
  EXPECT_TRUE(bits.IsEmpty());
  // These sit on both sides of the first word boundary and at the two ends of the array.
  for (int i : {0, 63, 64, 129}) bits.Set(i);
  EXPECT_EQ(bits.NumberSet(), 4);
  EXPECT_TRUE(bits[63]);
  EXPECT_TRUE(bits[64]);
  EXPECT_FALSE(bits[65]);
  bits.Clear(63);
  bits.Set(1, true);
  bits.Set(0, false);
  EXPECT_FALSE(bits[63]);
  EXPECT_FALSE(bits[0]);
  EXPECT_TRUE(bits[1]);
  EXPECT_EQ(bits.NumberSet(), 3);
}

TEST(BitArray, SetAllCoversOnlyTheArraysBits) {
  BitArray bits(70);
  bits.SetAll();
  // The second word has only 6 bits in use; its other 58 must not be counted.
  EXPECT_EQ(bits.NumberSet(), 70);
  bits.ClearAll();
  EXPECT_TRUE(bits.IsEmpty());
}

TEST(BitArray, ResizingKeepsOrClearsBits) {
  BitArray bits(10);
  bits.SetAll();
  bits.SetSize(5, true);
  EXPECT_EQ(bits.NumberSet(), 5);
  bits.SetSize(100, true);
  EXPECT_EQ(bits.NumberSet(), 5);  // grown bits start cleared
  EXPECT_FALSE(bits[5]);
  // Without the second argument resizing clears the bits, even at an unchanged size.
  bits.SetSize(100);
  EXPECT_TRUE(bits.IsEmpty());
}

TEST(BitArray, BitsOutsideTheArrayReadFalseAndIgnoreWrites) {
  BitArray bits(8);
  bits.Set(-1);
  bits.Set(8);
  bits.Set(1000);
  EXPECT_TRUE(bits.IsEmpty());
  EXPECT_FALSE(bits[-1]);
  EXPECT_FALSE(bits[8]);
  // A negative size gives an array of size zero.
  EXPECT_EQ(BitArray(-3).GetSize(), 0);
}

}  // namespace
