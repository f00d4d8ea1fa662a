/*
 * Drives the control's right-click menu through an installed chooser that answers in the user's
 * place, then checks the stored keys, the selection and the pixels. Keys are numbered by their
 * place in storage, not by position: 0 and 1 are the ends, and removing a key moves the later ones
 * down by one. A right click on a marker first selects its key, which Remove key then acts on;
 * elsewhere the selection stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/GradientMenu.h"
#include "tests/maps/gradient/control/ControlFixture.h"

namespace {

using namespace controltest;

// One line per entry: its text and command, with the entries of a pop-up indented under it.
void Describe(const Menu& menu, const std::string& indent, std::vector<std::string>& out) {
  // Goes depth first, so a pop-up's entries follow directly after its own line, two spaces deeper
  // for each level.
  for (const Menu::Item& item : menu.items()) {
    out.push_back(indent + item.text + " " + std::to_string(item.command));
    if (item.popup) Describe(*item.popup, indent + "  ", out);
  }
}

// Keys 2 (green) at 0.25 in column 82 and 3 at 0.75 in column 236.
class ControlMenuTest : public GradientControlTest {
 protected:
  // New keys are appended after the two ends, which gives them numbers 2 and 3. The update then
  // brings the control in line with the block.
  ControlMenuTest() {
    AddStored(0.25f, kGreen);
    AddStored(0.75f, AColor(1.0f, 1.0f, 0.0f, 1.0f));
    Rerender();
  }
  // Right-clicks at (x, y) and picks the entry reached by texts.
  void Choose(int x, int y, std::vector<std::string> texts) {
    // The chooser has to be in place before the click, because the menu is shown and answered
    // while the click is handled. It is taken out again when this method returns.
    ChooserScope chooser(PickMenuPath(std::move(texts)));
    RightClick(x, y);
  }
};

TEST_F(ControlMenuTest, ARightClickShowsMenu169AtTheMouse) {
  std::vector<std::string> shown;
  PopupMenuRequest request;
  int calls = 0;
  ChooserScope chooser([&](const PopupMenuRequest& r) {
    ++calls;
    request = r;
    Describe(*r.menu, "", shown);
    // Zero stands for no choice, so the menu closes without running a command.
    return 0;
  });
  RightClick(150, 20);
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"Add key 40006", "Remove key 40005", "Reset 0",
                                             "  Reset 40007", "Help 0",
                                             "  Alt + Left-click to create/remove keys 40009"}));
  EXPECT_EQ(request.owner, control);
  EXPECT_EQ(request.x, 150);
  EXPECT_EQ(request.y, 20);
  // With this flag the chosen command comes back as the call's return value and no WM_COMMAND has
  // to be handled.
  EXPECT_NE(request.flags & TPM_RETURNCMD, 0u);
}

TEST(GradientMenu, TheResourceIsOnePopUpNamedMenu) {
  HMENU menu = LoadMenuA(nullptr, 169);
  ASSERT_NE(menu, nullptr);
  // A pop-up cannot be the top level of a menu resource, so the entries sit one level down and are
  // reached with GetSubMenu.
  ASSERT_EQ(menu->items().size(), 1u);
  EXPECT_EQ(menu->items()[0].text, "menu");
  EXPECT_NE(GetSubMenu(menu, 0), nullptr);
  EXPECT_EQ(DestroyMenu(menu), TRUE);
}

TEST_F(ControlMenuTest, AddKeyAddsAKeyWhereTheMenuWasOpened) {
  Choose(159, kBandRow, {"Add key"});
  ASSERT_EQ(keyCount(*Main()), 5);
  EXPECT_EQ(Main()->GetFloat(p_positions, 0, 4), 0.5f);
  // Position 0.5 is halfway from green at 0.25 to yellow at 0.75, so red is half way up while
  // green stays full.
  ExpectColorNear(Main()->GetAColor(p_colors, 0, 4), AColor(0.5f, 1.0f, 0.0f, 1.0f));
  EXPECT_EQ(Selected(), 4);
  EXPECT_EQ(Pixel(159, kMarkerRow), RGB(128, 255, 0));
}

TEST_F(ControlMenuTest, RightClickingAKeySelectsItAndRemoveKeyRemovesIt) {
  Choose(82, kMarkerRow, {"Remove key"});
  // With number 2 gone, the key at 0.75 moves from number 3 to number 2, which the second half of
  // the test relies on.
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f, 0.75f}));
  EXPECT_EQ(Selected(), -1);
  // Away from the markers the selected key goes.
  Click(236, kMarkerRow);
  ASSERT_EQ(Selected(), 2);
  Choose(159, kBandRow, {"Remove key"});
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(ControlMenuTest, RemoveKeyLeavesTheEndKeys) {
  for (int x : {5, 313}) {
    Choose(x, kMarkerRow, {"Remove key"});
    EXPECT_EQ(Selected(), x == 5 ? 0 : 1);
    EXPECT_EQ(keyCount(*Main()), 4);
  }
  // Without a selection there is nothing to remove.
  Click(236, kMarkerRow);
  // Selecting and then removing the same key is how the test reaches the state without a
  // selection.
  AltClick(236, kMarkerRow);
  ASSERT_EQ(Selected(), -1);
  Choose(159, kBandRow, {"Remove key"});
  EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f, 0.25f}));
}

TEST_F(ControlMenuTest, ResetGivesTheTwoDefaultKeys) {
  struct Case {
    int selectAt;  // the column of the marker clicked before the reset
    int selected;  // after it
  };
  const Case cases[] = {{82, -1}, {5, 0}, {313, 1}};
  // The passes share one map: the first resets five keys, the later ones three, since each begins
  // with what the last reset left.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "selected at " << c.selectAt);
    AddStored(0.25f, kGreen);
    Rerender();
    Click(c.selectAt, kMarkerRow);
    // Row 5 lies in the band, so the right click hits no marker and the selection made just before
    // is still there at the reset. An end key keeps it; an inner key takes it along, giving -1.
    Choose(159, 5, {"Reset", "Reset"});
    EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(map->Keys().colors, (std::vector<AColor>{Grey(0.0f), Grey(1.0f)}));
    EXPECT_EQ(Selected(), c.selected);
    // Black to white: 0.25 of 255 is 63.75.
    EXPECT_EQ(Pixel(82, kBandRow), RGB(64, 64, 64));
    EXPECT_EQ(Pixel(82, kMarkerRow), kBackground);
  }
}

TEST_F(ControlMenuTest, TheHelpEntryAndADismissedMenuChangeNothing) {
  // In turn: an entry with a command that edits nothing, an empty path, a path that stops at a
  // pop-up, and a text the menu does not have.
  const std::vector<std::vector<std::string>> picks = {
      {"Help", "Alt + Left-click to create/remove keys"}, {}, {"Reset"}, {"Nothing"}};
  for (const auto& pick : picks) {
    Choose(159, kBandRow, pick);
    EXPECT_EQ(StoredPositions(), (std::vector<float>{0.0f, 1.0f, 0.25f, 0.75f}));
    EXPECT_EQ(Selected(), 0);
  }
  RightClick(159, kBandRow);  // no chooser: the menu is dismissed
  EXPECT_EQ(keyCount(*Main()), 4);
}

}  // namespace
