#include <gtest/gtest.h>

#include <thread>

#include "sdk/KeyState.h"

namespace {

// A key held down answers with the high bit set, as the platform's key state does, so that
// both `state < 0` and `state & 0x8000` tell it; a key let go answers 0.
TEST(KeyState, AHeldKeyHasTheHighBitSet) {
  EXPECT_EQ(GetKeyState(VK_MENU), 0);
  EXPECT_FALSE(SetKeyDown(VK_MENU, true));
  EXPECT_LT(GetKeyState(VK_MENU), 0);
  EXPECT_NE(GetKeyState(VK_MENU) & 0x8000, 0);
  EXPECT_TRUE(SetKeyDown(VK_MENU, true)) << "it was down already";
  EXPECT_TRUE(SetKeyDown(VK_MENU, false));
  EXPECT_EQ(GetKeyState(VK_MENU), 0);
}

// Codes that name no key are never down and cannot be held.
TEST(KeyState, CodesOutsideTheKeyboardAreNeverDown) {
  for (const int code : {-1, 256, 100000}) {
    EXPECT_FALSE(SetKeyDown(code, true)) << code;
    EXPECT_EQ(GetKeyState(code), 0) << code;
  }
}

// Each thread has its own input: Alt held on one is not down on another.
TEST(KeyState, EachThreadHasItsOwnKeys) {
  SetKeyDown(VK_MENU, true);
  SHORT elsewhere = -1;
  std::thread other([&elsewhere] { elsewhere = GetKeyState(VK_MENU); });
  other.join();
  EXPECT_EQ(elsewhere, 0);
  EXPECT_LT(GetKeyState(VK_MENU), 0);
  SetKeyDown(VK_MENU, false);
}

}  // namespace
