/*
 * Checks menus built from templates and the tracking of a pop-up, with an installed chooser
 * function making the pick a user would make. The fixture creates an owner window and a menu from
 * kTestMenu; a test installs a chooser, calls Track, and then looks at the returned command or at
 * the WM_COMMAND messages collected in commands. The chooser and that list are not part of the
 * fixture object, so the constructor empties the list and the destructor removes the chooser.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "sdk/Menu.h"
#include "sdk/Window.h"

namespace {

// Each level points at the array of the level below, so the arrays are declared innermost first.
// An entry with children carries command 0; the others carry their own nonzero command.
constexpr MenuEntry kSizes[] = {{11, "Small", {}}, {12, "Large", {}}};
constexpr MenuEntry kEntries[] = {{1, "Open", {}}, {0, "Size", kSizes}, {2, "Close", {}}};
constexpr MenuEntry kBar[] = {{0, "File", kEntries}};
constexpr MenuTemplate kTestMenu{500, kBar};

// The WM_COMMAND messages the owner window heard.
std::vector<std::pair<WPARAM, LPARAM>> commands;
// A window procedure is a plain function without access to the fixture, which is why it records
// into a list at namespace level.
LRESULT RecordCommands(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND) commands.emplace_back(wParam, lParam);
  return DefWindowProcA(window, msg, wParam, lParam);
}

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    const WNDCLASSA windowClass{&RecordCommands, nullptr, "MenuTestOwner"};
    // The class has to be registered before a window can be created by its name.
    RegisterClassA(&windowClass);
    owner = CreateWindowA("MenuTestOwner", "", 0, 0, 0, 10, 10, nullptr, 1, nullptr, nullptr);
    menu = LoadMenuIndirectA(&kTestMenu);
    popup = GetSubMenu(menu, 0);
    commands.clear();
  }
  ~MenuTest() override {
    // Choosers may capture a test's locals by reference, and those are gone by now. The window
    // goes before its class, since Win32 does not unregister a class that still has windows.
    InstallMenuChooser(nullptr);
    DestroyMenu(menu);
    DestroyWindow(owner);
    UnregisterClassA("MenuTestOwner", nullptr);
  }
  BOOL Track(UINT flags) { return TrackPopupMenu(popup, flags, 30, 40, 0, owner, nullptr); }

  HWND owner = nullptr;
  HMENU menu = nullptr;
  HMENU popup = nullptr;
};

TEST_F(MenuTest, AMenuIsBuiltFromItsTemplate) {
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->items().size(), 3u);
  EXPECT_EQ(popup->items()[0].text, "Open");
  EXPECT_EQ(popup->items()[0].command, 1);
  EXPECT_EQ(popup->items()[2].text, "Close");
  HMENU sizes = GetSubMenu(popup, 1);
  ASSERT_NE(sizes, nullptr);
  EXPECT_EQ(sizes->items()[1].text, "Large");
  EXPECT_EQ(sizes->items()[1].command, 12);
  EXPECT_EQ(sizes->parent(), popup);
  EXPECT_EQ(GetSubMenu(popup, 0), nullptr) << "a command has no pop-up";
  // The pop-up has positions 0 to 2, so 3 is one past the end.
  EXPECT_EQ(GetSubMenu(popup, 3), nullptr);
  EXPECT_EQ(GetSubMenu(popup, -1), nullptr);
  EXPECT_EQ(GetSubMenu(nullptr, 0), nullptr);
}

TEST_F(MenuTest, OnlyShippedMenusLoadByIdAndOnlyLoadedMenusAreDestroyed) {
  EXPECT_EQ(LoadMenuA(nullptr, 500), nullptr) << "the test's template is not shipped";
  EXPECT_EQ(LoadMenuIndirectA(nullptr), nullptr);
  HMENU shipped = LoadMenuA(nullptr, 169);
  ASSERT_NE(shipped, nullptr);
  // A pop-up belongs to the menu it was loaded with and cannot be destroyed alone; the refusal
  // leaves the whole menu intact for the next call.
  EXPECT_EQ(DestroyMenu(GetSubMenu(shipped, 0)), FALSE);
  EXPECT_EQ(DestroyMenu(shipped), TRUE);
  EXPECT_EQ(DestroyMenu(nullptr), FALSE);
}

TEST_F(MenuTest, TheChooserIsShownTheMenuAndAnswersTheCommand) {
  PopupMenuRequest seen;
  InstallMenuChooser([&](const PopupMenuRequest& request) {
    seen = request;
    return 2;
  });
  EXPECT_EQ(Track(TPM_RETURNCMD | TPM_RIGHTBUTTON), 2);
  EXPECT_EQ(seen.menu, popup);
  EXPECT_EQ(seen.owner, owner);
  EXPECT_EQ(seen.x, 30);
  EXPECT_EQ(seen.y, 40);
  EXPECT_EQ(seen.flags, TPM_RETURNCMD | TPM_RIGHTBUTTON);
  EXPECT_TRUE(commands.empty()) << "a returned command is not sent";
}

TEST_F(MenuTest, WithoutReturnCmdTheOwnerHearsTheCommand) {
  InstallMenuChooser(PickMenuPath({"Size", "Large"}));
  EXPECT_EQ(Track(TPM_LEFTALIGN), TRUE);
  ASSERT_EQ(commands.size(), 1u);
  // A menu pick puts the command in the low word, with a zero high word and a zero lParam; "Large"
  // therefore arrives as 12.
  EXPECT_EQ(commands[0].first, MAKEWPARAM(12, 0));
  EXPECT_EQ(commands[0].second, 0);
}

TEST_F(MenuTest, WhatIsNoCommandOfTheMenuDismissesIt) {
  struct Case {
    MenuChooser chooser;
    const char* what;
  };
  const Case cases[] = {
      {nullptr, "no chooser"},
      {PickMenuPath({"Size"}), "a pop-up"},
      {PickMenuPath({"Open", "More"}), "past a command"},
      {PickMenuPath({"Save"}), "no such text"},
      {PickMenuPath({}), "nothing picked"},
      {[](const PopupMenuRequest&) { return 99; }, "a command of no entry"},
      {[](const PopupMenuRequest&) { return 0; }, "dismissed"},
  };
  for (const Case& c : cases) {
    InstallMenuChooser(c.chooser);
    EXPECT_EQ(Track(TPM_RETURNCMD), 0) << c.what;
    // Without TPM_RETURNCMD the result is TRUE even when nothing was picked, so only the missing
    // WM_COMMAND tells a dismissal from a pick.
    EXPECT_EQ(Track(0), TRUE) << c.what;
    EXPECT_TRUE(commands.empty()) << c.what;
  }
}

TEST_F(MenuTest, PicksReachCommandsInsidePopUps) {
  InstallMenuChooser(PickMenuPath({"Size", "Small"}));
  EXPECT_EQ(Track(TPM_RETURNCMD), 11);
  InstallMenuChooser(PickMenuPath({"Close"}));
  EXPECT_EQ(Track(TPM_RETURNCMD), 2);
}

TEST_F(MenuTest, WithoutMenuOrOwnerNothingIsShown) {
  int calls = 0;
  InstallMenuChooser([&](const PopupMenuRequest&) {
    ++calls;
    return 1;
  });
  EXPECT_EQ(TrackPopupMenu(nullptr, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), FALSE);
  EXPECT_EQ(TrackPopupMenu(popup, 0, 0, 0, 0, nullptr, nullptr), FALSE);
  // The chooser would have answered 1, a valid command, so the count shows that it was not even
  // asked.
  EXPECT_EQ(calls, 0);
}

}  // namespace
