/*
 * Exercises custom controls in dialogs: a window class registered with its own procedure, a dialog
 * layout that names the class, and the messages that reach the procedure. The fixture registers
 * the class, builds the dialog and looks up the control; the tests then act on windows and read
 * the log that the procedure fills. The log is shared by the whole process and creating the dialog
 * already writes to it, so a test that counts messages clears it first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sdk/KeyState.h"
#include "sdk/UserActions.h"
#include "sdk/Window.h"

namespace {

// x and y are the two signed halves of lParam, so they are a position only for mouse messages. For
// WM_CREATE, whose lParam is a pointer, they mean nothing.
struct Received {
  HWND window;
  UINT message;
  WPARAM wParam;
  int x;
  int y;
  bool altDown;  // GetKeyState(VK_MENU) as the message arrived
};

// The window procedure is a plain function with no access to the fixture, so both sides reach the
// log through this one static. It outlives each test, which is why SetUp empties it.
std::vector<Received>& received() {
  static std::vector<Received> messages;
  return messages;
}

// A custom control's window procedure: records its messages and paints itself red when asked.
LRESULT CALLBACK_Gradient(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Logging comes before any handling: the Alt state is read while the message is being delivered,
  // and WM_PAINT is logged in spite of its early return.
  received().push_back({window, message, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam),
                        GetKeyState(VK_MENU) < 0});
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    // The right edge is exclusive: columns 0 to 9 turn red and column 10 keeps its colour, which
    // the repaint test checks at x = 5 and x = 10.
    const RECT left = {0, 0, 10, paint.rcPaint.bottom};
    FillRect(dc, &left, RGB(255, 0, 0));
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Control 1040 names the class that the fixture registers. Control 1041 names one that is not
// registered, to show what the dialog makes of it.
constexpr DialogControl kControls[] = {
    {1040, DialogControlKind::Custom, "", 2, 60, 213, 40, "CustGradient"},
    {1041, DialogControlKind::Custom, "", 2, 110, 20, 20, "NoSuchClass"},
};
constexpr DialogLayout kLayout{9401, 217, 308, kControls};

class CustomControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Emptied before the dialog exists, so that the control's WM_CREATE is entry 0 of the log.
    received().clear();
    const WNDCLASSA windowClass{CALLBACK_Gradient, nullptr, "CustGradient"};
    // The class has to be registered before the dialog is created, or 1040 would come out without
    // its procedure, as 1041 does.
    ASSERT_EQ(RegisterClassA(&windowClass), TRUE);
    dialog = CreateDialogFromLayout(kLayout, nullptr, nullptr, 0);
    control = GetDlgItem(dialog, 1040);
  }
  void TearDown() override {
    // The windows go before their class. The name must be free again afterwards, since the next
    // SetUp asserts that registering it succeeds.
    DestroyWindow(dialog);
    UnregisterClassA("CustGradient", nullptr);
  }
  HWND dialog = nullptr;
  HWND control = nullptr;
};

TEST_F(CustomControlTest, ControlOfARegisteredClassIsCreatedWithItsProcedure) {
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->className(), "CustGradient");
  ASSERT_FALSE(received().empty());
  EXPECT_EQ(received()[0].message, WM_CREATE);
  EXPECT_EQ(received()[0].window, control);
  RECT client;
  GetClientRect(control, &client);
  // The sizes fit a base unit of 6 by 13 pixels: 213 * 6 / 4 = 319.5, cut to 319, and 40 * 13 / 8
  // = 65.
  EXPECT_EQ(client.right, 319) << "213 dialog units";
  EXPECT_EQ(client.bottom, 65) << "40 dialog units";
  const WNDCLASSA again{CALLBACK_Gradient, nullptr, "CustGradient"};
  EXPECT_EQ(RegisterClassA(&again), FALSE) << "a name is registered once";
}

// The message carries the position and the MK_ flags; Alt is held on the keyboard for the
// length of the message only.
TEST_F(CustomControlTest, MouseMessagesCarryPositionAndHoldAltWhileTheyAreHandled) {
  received().clear();
  ASSERT_TRUE(UserMouse(control, WM_LBUTTONDOWN, 40, 12, MK_LBUTTON, true));
  EXPECT_EQ(GetKeyState(VK_MENU), 0) << "let go after the message";
  // A negative x must survive the packing into 16 bits: -5 travels as 0xFFFB and GET_X_LPARAM
  // extends the sign again.
  ASSERT_TRUE(UserMouse(control, WM_MOUSEMOVE, -5, 12, MK_LBUTTON | MK_MBUTTON));
  ASSERT_TRUE(UserMouse(control, WM_LBUTTONUP, 60, 12, 0));
  ASSERT_TRUE(UserMouse(control, WM_RBUTTONDOWN, 7, 8, MK_RBUTTON));
  ASSERT_EQ(received().size(), 4u);
  EXPECT_EQ(received()[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(received()[0].x, 40);
  EXPECT_EQ(received()[0].y, 12);
  EXPECT_EQ(received()[0].wParam, MK_LBUTTON) << "Alt adds no flag to the message";
  EXPECT_TRUE(received()[0].altDown);
  EXPECT_EQ(received()[1].x, -5) << "a drag may leave the window";
  EXPECT_EQ(received()[1].wParam, MK_LBUTTON | MK_MBUTTON);
  EXPECT_FALSE(received()[1].altDown) << "the middle button is not Alt";
  EXPECT_EQ(received()[3].message, WM_RBUTTONDOWN);
  // Alt held on the keyboard before: let go for a message without it, then held again.
  SetKeyDown(VK_MENU, true);
  received().clear();
  // The last argument has three cases: true holds Alt for the message, false lets it go for the
  // message, and leaving it out, as in the next call, keeps the keyboard as it is.
  ASSERT_TRUE(UserMouse(control, WM_LBUTTONDOWN, 1, 1, MK_LBUTTON, false));
  ASSERT_TRUE(UserMouse(control, WM_LBUTTONUP, 1, 1, 0));
  EXPECT_LT(GetKeyState(VK_MENU), 0);
  // Key state belongs to the thread and not to the fixture, so Alt has to be let go here or later
  // tests on this thread would find it held.
  SetKeyDown(VK_MENU, false);
  ASSERT_EQ(received().size(), 2u);
  EXPECT_FALSE(received()[0].altDown);
  EXPECT_TRUE(received()[1].altDown) << "without the flag the keyboard is as it is";
  EnableWindow(control, FALSE);
  EXPECT_FALSE(UserMouse(control, WM_LBUTTONDOWN, 1, 1, MK_LBUTTON));
}

TEST_F(CustomControlTest, RepaintRequestsAreCountedAndPaintedOnUpdate) {
  EXPECT_EQ(control->repaintRequests(), 0);
  InvalidateRect(control, nullptr, TRUE);
  InvalidateRect(control, nullptr, TRUE);
  // The counter counts calls, not paints: two requests wait here, yet the update below sends a
  // single WM_PAINT.
  EXPECT_EQ(control->repaintRequests(), 2);
  EXPECT_TRUE(control->needsPaint());
  received().clear();
  UpdateWindow(control);
  ASSERT_EQ(received().size(), 1u) << "one paint for the waiting requests";
  EXPECT_EQ(received()[0].message, WM_PAINT);
  EXPECT_FALSE(control->needsPaint());
  EXPECT_EQ(control->pixels().at(5, 30), RGB(255, 0, 0));
  EXPECT_EQ(control->pixels().at(10, 30), RGB(0, 0, 0));
  UpdateWindow(control);
  EXPECT_EQ(received().size(), 1u) << "nothing waits";
}

TEST_F(CustomControlTest, UserDataAndDestructionReachTheProcedure) {
  int owner = 0;
  SetWindowLongPtrA(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&owner));
  EXPECT_EQ(reinterpret_cast<int*>(GetWindowLongPtrA(control, GWLP_USERDATA)), &owner);
  received().clear();
  DestroyWindow(control);
  // The procedure hears exactly one message on destruction, and the parent no longer finds the id
  // afterwards.
  ASSERT_EQ(received().size(), 1u);
  EXPECT_EQ(received()[0].message, WM_DESTROY);
  EXPECT_EQ(GetDlgItem(dialog, 1040), nullptr);
}

TEST_F(CustomControlTest, UnregisteredClassGivesAnInertWindow) {
  HWND inert = GetDlgItem(dialog, 1041);
  ASSERT_NE(inert, nullptr);
  EXPECT_EQ(SendMessage(inert, WM_GETTEXTLENGTH, 0, 0), 0);
  // The same unknown class is treated differently by the two routes: a layout still yields a
  // window that answers 0, while a direct CreateWindowA fails with null.
  EXPECT_EQ(CreateWindowA("NoSuchClass", "", 0, 0, 0, 10, 10, dialog, 5, nullptr, nullptr),
            nullptr);
}

TEST_F(CustomControlTest, CreateWindowMakesAChildOfARegisteredClass) {
  int param = 0;
  received().clear();
  // The value 2000 in the menu position serves as the child's id, which is how GetDlgItem finds it
  // below.
  HWND child =
      CreateWindowA("CustGradient", "keys", 0, 4, 4, 100, 30, dialog, 2000, nullptr, &param);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(GetDlgItem(dialog, 2000), child);
  EXPECT_EQ(GetParent(child), dialog);
  ASSERT_EQ(received().size(), 1u);
  EXPECT_EQ(received()[0].message, WM_CREATE);
}

}  // namespace
