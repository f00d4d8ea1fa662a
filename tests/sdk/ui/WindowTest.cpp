/*
 * Drives dialogs built from one layout through Win32 calls and simulated user actions, then checks
 * what the controls hold and what the dialog procedure hears. DialogTest makes a fresh dialog for
 * each test with a Recorder as its procedure, so the log starts with WM_INITDIALOG. Setting a
 * combo box selection by message is silent, while the same choice made through UserSelectItem
 * reaches the dialog as WM_COMMAND. The tests outside the fixture build their own dialogs to look
 * at user data, destruction and lookup by id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/DialogLayouts.h"
#include "sdk/UserActions.h"
#include "sdk/Window.h"

namespace {

// Tests find controls by id, so ids must not repeat: the second radio button is 2003 because the
// list box already has 1003.
constexpr DialogControl kControls[] = {
    {kUnnamedControl, DialogControlKind::Static, "Type:", 4, 4, 30, 8},
    {1018, DialogControlKind::Combo, "", 40, 4, 80, 60},
    {1003, DialogControlKind::List, "", 40, 20, 80, 60},
    {1032, DialogControlKind::Check, "Use curve", 4, 40, 60, 10},
    {1002, DialogControlKind::Radio, "Material ID", 4, 60, 60, 10},
    {1003 + 1000, DialogControlKind::Radio, "Object", 4, 70, 60, 10},
    {1010, DialogControlKind::Radio, "Tile", 4, 80, 60, 10},
    {1001, DialogControlKind::Button, "Open files", 4, 100, 60, 14},
    {1007, DialogControlKind::Image, "", 4, 120, 100, 30},
};
constexpr DialogLayout kLayout{9001, 217, 166, kControls};

// The id and code are the low and high words of wParam, as WM_COMMAND packs them. For other
// messages they are just those halves: WM_SHOWWINDOW with TRUE gives id 1 and code 0.
struct Received {
  UINT message;
  int id;
  int code;
};

// Records what reaches the dialog procedure.
struct Recorder {
  std::vector<Received> messages;
  DialogHandler handler() {
    // The lambda holds a pointer to this Recorder, which must therefore stay in place until the
    // dialog is destroyed.
    return [this](HWND, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
      messages.push_back({message, LOWORD(wParam), HIWORD(wParam)});
      return TRUE;
    };
  }
  // Searches the whole log, so it tells that a message came, but not when or how often.
  bool got(UINT message, int id, int code) const {
    for (const auto& m : messages) {
      if (m.message == message && m.id == id && m.code == code) return true;
    }
    return false;
  }
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog = CreateDialogFromLayout(kLayout, nullptr, recorder.handler(), 7);
  }
  // Destroyed here, while the recorder still exists to take the last messages.
  void TearDown() override { DestroyWindow(dialog); }
  Recorder recorder;
  HWND dialog = nullptr;
};

TEST_F(DialogTest, BuildsTheLayoutsControlsInPixelsAndSendsInitDialogOnce) {
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->dialogId(), 9001);
  // The message was sent during creation, in SetUp. A fatal assertion guards the access to element
  // 0 below.
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].message, WM_INITDIALOG);
  HWND combo = GetDlgItem(dialog, 1018);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->kind(), DialogControlKind::Combo);
  // 40 x 4 dialog units at 3/2 and 13/8 pixels per unit.
  EXPECT_EQ(combo->rect().left, 60);
  // 4 units down are 4 * 13 / 8 = 6.5 pixels, cut to 6; 80 units across are 80 * 3 / 2 = 120.
  EXPECT_EQ(combo->rect().top, 6);
  EXPECT_EQ(combo->width(), 120);
  EXPECT_EQ(GetDlgItem(dialog, 4242), nullptr);
  char caption[32];
  // The answer counts characters without the terminating null.
  EXPECT_EQ(GetDlgItemTextA(dialog, 1001, caption, sizeof caption), 10);
  EXPECT_STREQ(caption, "Open files");
}

TEST_F(DialogTest, ComboBoxKeepsItemsAndSelectionWithoutNotifying) {
  for (const char* item : {"Continue", "Stretch", "Tile"}) {
    SendDlgItemMessage(dialog, 1018, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
  EXPECT_EQ(SendDlgItemMessage(dialog, 1018, CB_GETCOUNT, 0, 0), 3);
  // Adding items selects none of them.
  EXPECT_EQ(SendDlgItemMessage(dialog, 1018, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendDlgItemMessage(dialog, 1018, CB_SETCURSEL, 2, 0), 2);
  EXPECT_EQ(SendDlgItemMessage(dialog, 1018, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(GetDlgItem(dialog, 1018)->selectedText(), "Tile");
  // A value outside the list shows no selection.
  EXPECT_EQ(SendDlgItemMessage(dialog, 1018, CB_SETCURSEL, 12, 0), CB_ERR);
  // The failed call has also dropped the earlier selection of item 2.
  EXPECT_EQ(SendDlgItemMessage(dialog, 1018, CB_GETCURSEL, 0, 0), CB_ERR);
  SendDlgItemMessage(dialog, 1018, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendDlgItemMessage(dialog, 1018, CB_GETCOUNT, 0, 0), 0);
  // The one message is WM_INITDIALOG from SetUp.
  EXPECT_EQ(recorder.messages.size(), 1u) << "programmatic changes notify nobody";
}

TEST_F(DialogTest, ListBoxAnswersListMessagesButNotComboMessages) {
  SendDlgItemMessage(dialog, 1003, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Perlin 2D"));
  SendDlgItemMessage(dialog, 1003, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Perlin 3D"));
  // An answer of 0 could also be the index of a first item, so it is the count of 2 below that
  // shows nothing was added.
  EXPECT_EQ(SendDlgItemMessage(dialog, 1003, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x")), 0);
  EXPECT_EQ(SendDlgItemMessage(dialog, 1003, LB_GETCOUNT, 0, 0), 2);
  char text[16];
  EXPECT_EQ(SendDlgItemMessage(dialog, 1003, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text)), 9);
  EXPECT_STREQ(text, "Perlin 3D");
  SendDlgItemMessage(dialog, 1003, LB_SETCURSEL, 1, 0);
  // Item 1 is selected, and removing item 0 moves it to index 0.
  SendDlgItemMessage(dialog, 1003, LB_DELETESTRING, 0, 0);
  EXPECT_EQ(SendDlgItemMessage(dialog, 1003, LB_GETCURSEL, 0, 0), 0) << "selection follows item";
}

TEST_F(DialogTest, UserSelectionNotifiesTheDialogWithTheControlsNotification) {
  SendDlgItemMessage(dialog, 1018, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a"));
  SendDlgItemMessage(dialog, 1018, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("b"));
  EXPECT_TRUE(UserSelectItem(GetDlgItem(dialog, 1018), 1));
  EXPECT_TRUE(recorder.got(WM_COMMAND, 1018, CBN_SELCHANGE));
  // Two items were added, so index 2 is one past the end.
  EXPECT_FALSE(UserSelectItem(GetDlgItem(dialog, 1018), 2)) << "no third item";
  SendDlgItemMessage(dialog, 1003, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a"));
  EXPECT_TRUE(UserSelectItem(GetDlgItem(dialog, 1003), 0));
  EXPECT_TRUE(recorder.got(WM_COMMAND, 1003, LBN_SELCHANGE));
}

TEST_F(DialogTest, GreyedControlsRefuseTheUser) {
  HWND check = GetDlgItem(dialog, 1032);
  // EnableWindow answers whether the window was disabled before the call, not whether the call
  // worked.
  EXPECT_EQ(EnableWindow(check, FALSE), FALSE) << "was enabled";
  EXPECT_EQ(IsWindowEnabled(check), FALSE);
  EXPECT_FALSE(UserClick(check));
  EXPECT_FALSE(check->isChecked());
  EXPECT_EQ(EnableWindow(check, TRUE), TRUE) << "was disabled";
  EXPECT_TRUE(UserClick(check));
  EXPECT_EQ(IsDlgButtonChecked(dialog, 1032), BST_CHECKED);
  EXPECT_TRUE(recorder.got(WM_COMMAND, 1032, BN_CLICKED));
  // A greyed dialog greys what it holds, though each control keeps its own flag.
  EnableWindow(dialog, FALSE);
  EXPECT_FALSE(UserClick(GetDlgItem(dialog, 1001)));
  // This reads the control's own flag, still set, so the click above was refused on account of the
  // dialog.
  EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, 1001)), TRUE);
}

TEST_F(DialogTest, RadioClickClearsTheOtherButtonsOfItsGroup) {
  // The id range takes in all three radio buttons: 1002, 1010 and 2003.
  CheckRadioButton(dialog, 1002, 2003, 1002);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 1002), BST_CHECKED);
  // The recorder only logs, so clearing 1002 is the work of the window code and not of the dialog
  // procedure.
  EXPECT_TRUE(UserClick(GetDlgItem(dialog, 1010)));
  EXPECT_EQ(IsDlgButtonChecked(dialog, 1002), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 2003), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 1010), BST_CHECKED);
  EXPECT_TRUE(recorder.got(WM_COMMAND, 1010, BN_CLICKED));
}

TEST_F(DialogTest, ButtonAndImageClicksReachTheDialog) {
  EXPECT_TRUE(UserClick(GetDlgItem(dialog, 1001)));
  EXPECT_TRUE(recorder.got(WM_COMMAND, 1001, BN_CLICKED));
  // An image reports a click with the static control's code, not the button's.
  EXPECT_TRUE(UserClick(GetDlgItem(dialog, 1007)));
  EXPECT_TRUE(recorder.got(WM_COMMAND, 1007, STN_CLICKED));
}

TEST_F(DialogTest, ShowWindowTellsTheDialog) {
  ShowWindow(dialog, SW_HIDE);
  // Only the dialog was hidden; the control's answer follows its parent.
  EXPECT_EQ(IsWindowVisible(GetDlgItem(dialog, 1018)), FALSE);
  ShowWindow(dialog, SW_SHOW);
  // wParam tells hiding from showing and lands in the id field: 0 for the first call, TRUE for the
  // second.
  EXPECT_TRUE(recorder.got(WM_SHOWWINDOW, 0, 0));
  EXPECT_TRUE(recorder.got(WM_SHOWWINDOW, TRUE, 0));
  EXPECT_EQ(IsWindowVisible(GetDlgItem(dialog, 1018)), TRUE);
}

TEST_F(DialogTest, WindowTextIsCopiedWithinTheCallersBuffer) {
  EXPECT_EQ(SetDlgItemTextA(dialog, 1001, "Reload files"), TRUE);
  EXPECT_EQ(GetWindowTextLengthA(GetDlgItem(dialog, 1001)), 12);
  char shortBuffer[7];
  // Seven bytes hold six characters and the terminating null, so the twelve-character caption is
  // cut and the answer is the number copied.
  EXPECT_EQ(GetWindowTextA(GetDlgItem(dialog, 1001), shortBuffer, sizeof shortBuffer), 6);
  EXPECT_STREQ(shortBuffer, "Reload");
  EXPECT_EQ(SetWindowTextA(GetDlgItem(dialog, 4242), "x"), FALSE) << "no such control";
  RECT units = {4, 8, 217, 166};
  EXPECT_EQ(MapDialogRect(dialog, &units), TRUE);
  // Fractions are cut: 217 * 3 / 2 = 325.5 gives 325, and 166 * 13 / 8 = 269.75 gives 269. The
  // first corner is exact, with 4 * 3 / 2 = 6 and 8 * 13 / 8 = 13.
  EXPECT_EQ(units.left, 6);
  EXPECT_EQ(units.top, 13);
  EXPECT_EQ(units.right, 325);
  EXPECT_EQ(units.bottom, 269);
}

TEST(WindowUserData, SlotsHoldValuesAndAnswerThePreviousOne) {
  HWND dialog = CreateDialogFromLayout(kLayout, nullptr, nullptr, 0);
  HWND control = GetDlgItem(dialog, 1018);
  // Only its address matters, as a nonzero value to store; nothing is read through it.
  int anything = 0;
  const auto value = reinterpret_cast<LONG_PTR>(&anything);
  EXPECT_EQ(SetWindowLongPtrA(control, GWLP_USERDATA, value), 0);
  EXPECT_EQ(GetWindowLongPtr(control, GWLP_USERDATA), value);
  EXPECT_EQ(SetWindowLongPtr(control, GWLP_USERDATA, 0), value);
  EXPECT_EQ(SetWindowLongPtr(dialog, DWLP_USER, value), 0);
  EXPECT_EQ(GetWindowLongPtrA(dialog, DWLP_USER), value);
  EXPECT_EQ(GetWindowLongPtrA(dialog, GWLP_USERDATA), 0) << "slots are separate";
  DestroyWindow(dialog);
}

TEST(WindowDestruction, DialogHearsDestroyBeforeItsControlsGo) {
  bool controlsPresentAtDestroy = false;
  HWND dialog = CreateDialogFromLayout(
      kLayout, nullptr,
      [&](HWND hWnd, UINT message, WPARAM, LPARAM) -> INT_PTR {
        if (message == WM_DESTROY) {
          // A procedure may need its controls to release what it attached to them, so they must
          // still be found at this point.
          controlsPresentAtDestroy = GetDlgItem(hWnd, 1018) != nullptr;
          // The dialog's own teardown follows and has to cope with a control that is already gone.
          DestroyWindow(GetDlgItem(hWnd, 1001));  // a procedure releasing its own control
          EXPECT_EQ(GetDlgItem(hWnd, 1001), nullptr);
        }
        return FALSE;
      },
      0);
  EXPECT_EQ(DestroyWindow(dialog), TRUE);
  // The flag starts false, so this also fails if WM_DESTROY is not sent.
  EXPECT_TRUE(controlsPresentAtDestroy);
}

TEST(DialogResources, UnknownDialogIdBuildsNothingAndRegisteredOneIsFound) {
  // Must come before the registration below, which is what makes 9001 known.
  EXPECT_EQ(CreateDialogParamA(nullptr, 9001, nullptr, nullptr, 0), nullptr);
  DialogLayoutRegistration registration(kLayout);
  HWND dialog = CreateDialogParamA(nullptr, 9001, nullptr, nullptr, 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(GetDlgItem(dialog, 1032), nullptr);
  DestroyWindow(dialog);
}

}  // namespace
