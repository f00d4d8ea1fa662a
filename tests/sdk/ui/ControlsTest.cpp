/*
 * Checks dialog controls from two sides: through the interfaces a program uses and through
 * simulated user actions. The fixture builds a dialog from kLayout, and its procedure collects the
 * messages in heard; a test sets a control up, acts on it, and compares the control's state with
 * what the dialog heard. A spinner and its edit become a pair only through a setup call, after
 * which a change to either one is expected to show in the other. Interfaces are handed back with
 * the matching Release function, while the control keeps its state.
 */
#include <gtest/gtest.h>

#include "sdk/Controls.h"
#include "sdk/UserActions.h"

namespace {

using K = DialogControlKind;

// The layout only places the controls. That 1073 drives edit 1072, and 1511 edit 1510, is settled
// by the ids given to the spinner setup functions.
constexpr DialogControl kControls[] = {
    {1072, K::Edit, "", 10, 10, 36, 12},        {1073, K::Spinner, "", 46, 10, 8, 12},
    {1510, K::Edit, "", 10, 30, 36, 12},        {1511, K::Spinner, "", 46, 30, 8, 12},
    {1115, K::CheckButton, "", 60, 10, 12, 12}, {1001, K::Button, "Open files", 60, 30, 50, 14},
    {1047, K::ColorSwatch, "", 60, 50, 30, 12}, {1018, K::Combo, "", 10, 50, 40, 40},
};
constexpr DialogLayout kLayout{9301, 217, 80, kControls};

struct Heard {
  UINT message;
  // Taken from the low word of wParam; a notification code in the high word is dropped.
  int id;
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog = CreateDialogFromLayout(
        kLayout, nullptr,
        [this](HWND, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
          // WM_INITDIALOG belongs to creating the dialog; leaving it out lets a test start with an
          // empty list.
          if (message != WM_INITDIALOG) heard.push_back({message, LOWORD(wParam)});
          return TRUE;
        },
        0);
  }
  void TearDown() override { DestroyWindow(dialog); }
  // Tells only whether the message came at least once. Tests that care about count or order look
  // at heard directly.
  bool wasHeard(UINT message, int id) const {
    for (const Heard& h : heard) {
      if (h.message == message && h.id == id) return true;
    }
    return false;
  }

  HWND dialog = nullptr;
  std::vector<Heard> heard;
};

TEST_F(ControlsTest, SpinnerSetupLinksTheEditAndChoosesTheKind) {
  struct Case {
    const char* name;
    ISpinnerControl* (*setup)(HWND);
    EditSpinnerType type;
    bool worldUnits;
  };
  const Case cases[] = {
      {"float",
       [](HWND d) { return SetupFloatSpinner(d, 1073, 1072, -1000000, 1000000, 2.5f, 0.1f); },
       EDITTYPE_FLOAT, false},
      {"universe",
       [](HWND d) { return SetupUniverseSpinner(d, 1073, 1072, -1000000, 1000000, 2.5f, 0.1f); },
       EDITTYPE_UNIVERSE, true},
  };
  // Both cases run on the same dialog, so the second setup also has to replace the kind the first
  // one gave the spinner.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ISpinnerControl* spinner = c.setup(dialog);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->GetEditType(), c.type);
    EXPECT_EQ(spinner->IsWorldUnits(), c.worldUnits);
    EXPECT_EQ(spinner->GetFVal(), 2.5f);
    // The limits are passed as whole numbers and read back as floats. A float holds whole numbers
    // exactly up to 16777216, so one million compares exactly.
    EXPECT_EQ(spinner->GetMin(), -1000000.0f);
    EXPECT_EQ(spinner->GetMax(), 1000000.0f);
    EXPECT_EQ(spinner->GetScale(), 0.1f);
    EXPECT_EQ(spinner->GetEdit(), GetDlgItem(dialog, 1072));
    EXPECT_EQ(GetDlgItem(dialog, 1072)->text(), "2.5");
    ReleaseISpinner(spinner);
  }
  EXPECT_TRUE(heard.empty()) << "setting up notifies nobody";
}

TEST_F(ControlsTest, IntegerSpinnerHoldsWholeNumbersWithinItsLimits) {
  ISpinnerControl* spinner = SetupIntSpinner(dialog, 1511, 1510, 1, 99, 1);
  EXPECT_TRUE(spinner->IsIntegral());
  // The value is cut to the limit instead of refused: 250 becomes 99, and the linked edit shows
  // the limited value. The narrower limits below then pull 99 down to 50 without another SetValue.
  spinner->SetValue(250, FALSE);
  EXPECT_EQ(spinner->GetIVal(), 99);
  EXPECT_EQ(GetDlgItem(dialog, 1510)->text(), "99");
  spinner->SetLimits(1, 50);
  EXPECT_EQ(spinner->GetIVal(), 50) << "new limits bring the value in";
  spinner->SetValue(7, TRUE);
  EXPECT_TRUE(wasHeard(CC_SPINNER_CHANGE, 1511));
  ReleaseISpinner(spinner);
}

TEST_F(ControlsTest, UserSpinNotifiesChangeThenButtonUp) {
  // Releasing the interface does not undo the setup: limits, value and link stay with the control,
  // and GetISpinner reaches them again below.
  ReleaseISpinner(SetupFloatSpinner(dialog, 1073, 1072, 0, 10, 1));
  ASSERT_TRUE(UserSpin(GetDlgItem(dialog, 1073), 4.0f));
  // Exactly two messages also means that neither the setup nor the spinner's rewriting of its edit
  // was reported.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].message, CC_SPINNER_CHANGE);
  EXPECT_EQ(heard[1].message, CC_SPINNER_BUTTONUP);
  ISpinnerControl* spinner = GetISpinner(GetDlgItem(dialog, 1073));
  EXPECT_EQ(spinner->GetFVal(), 4.0f);
  spinner->Disable();
  EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, 1072)), FALSE) << "its edit greys with it";
  EXPECT_FALSE(UserSpin(GetDlgItem(dialog, 1073), 5.0f));
  EXPECT_FALSE(UserTypeText(GetDlgItem(dialog, 1072), "5"));
  EXPECT_EQ(spinner->GetFVal(), 4.0f);
  ReleaseISpinner(spinner);
}

TEST_F(ControlsTest, TypingIntoASpinnersEditSetsItOnEnter) {
  ReleaseISpinner(SetupFloatSpinner(dialog, 1073, 1072, 0, 1, 0.5f));
  // One typed entry is heard three ways: as a command from the edit, as a change from the spinner
  // and as Enter from the edit. 0.25 is exact in binary, so the value can be compared with
  // EXPECT_EQ.
  ASSERT_TRUE(UserTypeText(GetDlgItem(dialog, 1072), "0.25"));
  EXPECT_TRUE(wasHeard(WM_COMMAND, 1072));
  EXPECT_TRUE(wasHeard(CC_SPINNER_CHANGE, 1073));
  EXPECT_TRUE(wasHeard(WM_CUSTEDIT_ENTER, 1072));
  ISpinnerControl* spinner = GetISpinner(GetDlgItem(dialog, 1073));
  EXPECT_EQ(spinner->GetFVal(), 0.25f);
  ReleaseISpinner(spinner);
}

TEST_F(ControlsTest, TextThatIsNoFiniteNumberLeavesTheSpinner) {
  ReleaseISpinner(SetupFloatSpinner(dialog, 1073, 1072, 0, 1000, 0.5f));
  for (const char* typed : {"nan", "inf", "-inf", "1e999", "abc"}) {
    SCOPED_TRACE(typed);
    // Cleared for each text, so a message caused by one cannot count for the next.
    heard.clear();
    // The typing itself succeeds; it is the text that is turned down, and the edit goes back to
    // the spinner's value. "1e999" is written like a number but is beyond the range of a double.
    ASSERT_TRUE(UserTypeText(GetDlgItem(dialog, 1072), typed));
    EXPECT_FALSE(wasHeard(CC_SPINNER_CHANGE, 1073));
    EXPECT_EQ(GetDlgItem(dialog, 1072)->text(), "0.5");
  }
}

TEST(SpinnerText, ShowsPlainDecimalsWithoutTrailingZeros) {
  struct Case {
    double value;
    bool integral;
    const char* text;
  };
  // 0.1f widened to double is about 0.10000000149, so the text has to be rounded to few enough
  // decimals to hide the float's error. That same rounding takes 0.0000001 to "0", and negative
  // zero must not show its sign. Integral values round to the nearest, 7.6 to "8", where cutting
  // off would give "7".
  const Case cases[] = {
      {1000000.0, false, "1000000"},
      {0.1f, false, "0.1"},
      {12.345f, false, "12.345"},
      {-2.5, false, "-2.5"},
      {-0.0, false, "0"},
      {0.0000001, false, "0"},
      {7.6, true, "8"},
      {-1000000.0, true, "-1000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatSpinnerValue(c.value, c.integral), c.text) << c.value;
  }
}

TEST_F(ControlsTest, InterfacesOnlyForTheirKindOfControl) {
  // A window of another kind gives null rather than an unusable interface, so callers have to test
  // the result.
  EXPECT_EQ(GetISpinner(GetDlgItem(dialog, 1072)), nullptr);
  EXPECT_EQ(GetICustButton(GetDlgItem(dialog, 1018)), nullptr);
  EXPECT_EQ(GetICustEdit(GetDlgItem(dialog, 1073)), nullptr);
  EXPECT_EQ(GetIColorSwatch(GetDlgItem(dialog, 1001)), nullptr);
  EXPECT_EQ(GetISpinner(nullptr), nullptr);
}

TEST_F(ControlsTest, CheckButtonTogglesAndPushButtonDoesNot) {
  ICustButton* lock = GetICustButton(GetDlgItem(dialog, 1115));
  EXPECT_EQ(lock->GetType(), CBT_CHECK);
  lock->SetText("L");
  char text[8];
  // The result counts the characters without the terminating zero.
  EXPECT_EQ(lock->GetText(text, sizeof text), 1);
  EXPECT_STREQ(text, "L");
  ASSERT_TRUE(UserClick(GetDlgItem(dialog, 1115)));
  EXPECT_EQ(lock->IsChecked(), TRUE);
  EXPECT_TRUE(wasHeard(WM_COMMAND, 1115));
  ReleaseICustButton(lock);

  ICustButton* open = GetICustButton(GetDlgItem(dialog, 1001));
  EXPECT_EQ(open->GetType(), CBT_PUSH);
  ASSERT_TRUE(UserClick(GetDlgItem(dialog, 1001)));
  // A push button takes the click but does not stay down, unlike the check button above.
  EXPECT_EQ(open->IsChecked(), FALSE);
  open->Disable();
  EXPECT_FALSE(open->IsEnabled());
  EXPECT_FALSE(UserClick(GetDlgItem(dialog, 1001)));
  ReleaseICustButton(open);
}

TEST_F(ControlsTest, EditReadsNumbersAndTellsWhetherTheTextWasOne) {
  struct Case {
    const char* text;
    float value;
    BOOL isFloat;
    BOOL isInt;
  };
  // The value and the flag are separate answers: "12abc" still reads as 12 from its leading
  // digits, but the flag says the text as a whole was no number. Blanks around a number are
  // accepted, and "-2.5" is a float but not an integer.
  const Case cases[] = {
      {"7", 7.0f, TRUE, TRUE},        {"-2.5", -2.5f, TRUE, FALSE}, {" 3 ", 3.0f, TRUE, TRUE},
      {"12abc", 12.0f, FALSE, FALSE}, {"", 0.0f, FALSE, FALSE},     {"abc", 0.0f, FALSE, FALSE},
  };
  ICustEdit* edit = GetICustEdit(GetDlgItem(dialog, 1072));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    edit->SetText(c.text);
    // Neither TRUE nor FALSE, so a flag that GetFloat failed to write would be noticed.
    BOOL valid = -1;
    EXPECT_EQ(edit->GetFloat(&valid), c.value);
    EXPECT_EQ(valid, c.isFloat);
    edit->GetInt(&valid);
    EXPECT_EQ(valid, c.isInt);
  }
  edit->SetText(0.5f);
  EXPECT_EQ(GetDlgItem(dialog, 1072)->text(), "0.5");
  ReleaseICustEdit(edit);
}

TEST_F(ControlsTest, ColorSwatchNotifiesOnlyWhenAsked) {
  IColorSwatch* swatch = GetIColorSwatch(GetDlgItem(dialog, 1047));
  swatch->SetColor(Color(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(swatch->GetColor(), Color(0.1f, 0.2f, 0.3f));
  // Setting the colour from the program is silent; the user's pick below is what reaches the
  // dialog.
  EXPECT_TRUE(heard.empty());
  ASSERT_TRUE(UserPickColor(GetDlgItem(dialog, 1047), Color(1.0f, 0.5f, 0.0f)));
  EXPECT_EQ(swatch->GetColor(), Color(1.0f, 0.5f, 0.0f));
  EXPECT_TRUE(wasHeard(CC_COLOR_CHANGE, 1047));
  ReleaseIColorSwatch(swatch);
}

}  // namespace
