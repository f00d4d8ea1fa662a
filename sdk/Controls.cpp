/*
 * Implements spinners, custom buttons, edit fields and colour swatches as light views over
 * windows. What a control holds lives with its window, either in the window's own text and check
 * mark or in a state object that stateOf makes on first use, so two views of one window agree and
 * releasing a view loses nothing. A spinner's value changes only in setSpinnerValue, which limits
 * it, shows it in the linked edit field and, when asked, notifies the parent. The Get functions
 * answer null for a window of the wrong kind; otherwise they allocate a view, which the matching
 * Release function deletes.
 */
#include "sdk/Controls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct SpinnerState : ControlState {
  double value = 0.0;
  double minimum = 0.0;
  double maximum = 100.0;
  float scale = 0.1f;
  bool autoScale = false;
  EditSpinnerType type = EDITTYPE_FLOAT;
  // Null until LinkToEdit gives a field; showValue then has nothing to write to and the value is
  // just kept.
  HWND edit = nullptr;
};

// An edit field remembers the spinner it shows, so typed text reaches that spinner.
struct EditState : ControlState {
  HWND spinner = nullptr;
};

struct ButtonState : ControlState {
  CustButType type = CBT_PUSH;
};

struct SwatchState : ControlState {
  Color color;
};

// The state of kind S kept in the window, made on first use.
template <class S>
S& stateOf(HWND window) {
  // A state of another kind fails the cast and is replaced below, losing what it held, so ask a
  // window only for the state that suits its kind.
  if (auto* state = dynamic_cast<S*>(window->state())) return *state;
  auto made = std::make_unique<S>();
  // Taken before the move, which leaves made empty.
  S& state = *made;
  window->setState(std::move(made));
  return state;
}

bool isIntegral(EditSpinnerType type) { return type == EDITTYPE_INT || type == EDITTYPE_POS_INT; }

// A value that is not a number becomes the minimum, since clamp would let it through. If the
// maximum lies below the minimum, as with 10 and 0, the upper bound is raised to 10, because clamp
// needs ordered bounds, and the result is 10. Whole-number kinds then round, halves away from
// zero: 2.5 becomes 3.
double limited(const SpinnerState& s, double value) {
  if (std::isnan(value)) value = s.minimum;
  const double held = std::clamp(value, s.minimum, std::max(s.minimum, s.maximum));
  return isIntegral(s.type) ? std::round(held) : held;
}

void showValue(const SpinnerState& s) {
  if (s.edit != nullptr) s.edit->setText(FormatSpinnerValue(s.value, isIntegral(s.type)));
}

// Kind and limits are read from the state at the time of the call, so callers set those before the
// value. The field is rewritten before the parent is notified, so a handler that reads the value
// or the text finds the new one.
void setSpinnerValue(HWND window, double value, bool notify) {
  SpinnerState& s = stateOf<SpinnerState>(window);
  s.value = limited(s, value);
  showValue(s);
  if (notify) NotifyParent(window, CC_SPINNER_CHANGE, 0);
}

ISpinnerControl* setupSpinner(HWND dialog, int spinId, int editId, double minimum, double maximum,
                              double value, EditSpinnerType type, float scale) {
  ISpinnerControl* spinner = GetISpinner(GetDlgItem(dialog, spinId));
  if (spinner == nullptr) return nullptr;
  // Linking comes first because it sets the kind, which decides how the value is rounded. It also
  // limits the old value by the old limits, which does no harm, as the last step sets the value
  // afresh.
  spinner->LinkToEdit(GetDlgItem(dialog, editId), type);
  SpinnerState& s = stateOf<SpinnerState>(spinner->GetHwnd());
  s.minimum = minimum;
  s.maximum = maximum;
  s.scale = scale;
  // Set after the limits, so that it is held within the new ones, and without notice, so the
  // parent hears no CC_SPINNER_CHANGE during setup.
  setSpinnerValue(spinner->GetHwnd(), value, false);
  return spinner;
}

bool isCustomButton(DialogControlKind kind) {
  return kind == DialogControlKind::Button || kind == DialogControlKind::CheckButton ||
         kind == DialogControlKind::MapButton;
}

}  // namespace

std::string FormatSpinnerValue(double value, bool integral) {
  char text[64];
  if (integral) {
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(std::llround(value)));
    return text;
  }
  // Six decimals at most, without trailing zeros, and never in exponent form.
  std::snprintf(text, sizeof text, "%.6f", value);
  std::string shown = text;
  if (shown.find('.') != std::string::npos) {
    // 2.500000 becomes 2.5 here, while 3.000000 becomes "3." and then loses its point too.
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.') shown.pop_back();
  }
  // A tiny negative such as -0.0000001 prints as -0.000000 and is trimmed to -0, which is shown as
  // plain 0.
  return shown == "-0" ? "0" : shown;
}

float ISpinnerControl::GetFVal() const {
  return static_cast<float>(stateOf<SpinnerState>(window_).value);
}

// Rounds to the nearest whole number where a plain cast would cut: 2.6 gives 3.
int ISpinnerControl::GetIVal() const {
  return static_cast<int>(std::lround(stateOf<SpinnerState>(window_).value));
}

void ISpinnerControl::SetValue(float value, int notify) {
  setSpinnerValue(window_, value, notify != FALSE);
}

void ISpinnerControl::SetValue(int value, int notify) {
  setSpinnerValue(window_, value, notify != FALSE);
}

void ISpinnerControl::SetLimits(float minimum, float maximum, int limitCurrent) {
  SpinnerState& s = stateOf<SpinnerState>(window_);
  s.minimum = minimum;
  s.maximum = maximum;
  // Without limitCurrent the value may stay outside the new limits until it is next set or the
  // spinner is linked again. Either way the parent is not notified.
  if (limitCurrent != FALSE) setSpinnerValue(window_, s.value, false);
}

void ISpinnerControl::SetLimits(int minimum, int maximum, int limitCurrent) {
  SetLimits(static_cast<float>(minimum), static_cast<float>(maximum), limitCurrent);
}

float ISpinnerControl::GetMin() const {
  return static_cast<float>(stateOf<SpinnerState>(window_).minimum);
}

float ISpinnerControl::GetMax() const {
  return static_cast<float>(stateOf<SpinnerState>(window_).maximum);
}

void ISpinnerControl::SetScale(float scale) { stateOf<SpinnerState>(window_).scale = scale; }

float ISpinnerControl::GetScale() const { return stateOf<SpinnerState>(window_).scale; }

void ISpinnerControl::SetAutoScale(BOOL on) {
  stateOf<SpinnerState>(window_).autoScale = on != FALSE;
}

bool ISpinnerControl::IsAutoScale() const { return stateOf<SpinnerState>(window_).autoScale; }

void ISpinnerControl::LinkToEdit(HWND edit, EditSpinnerType type) {
  SpinnerState& s = stateOf<SpinnerState>(window_);
  s.edit = edit;
  s.type = type;
  if (edit != nullptr) stateOf<EditState>(edit).spinner = window_;
  setSpinnerValue(window_, s.value, false);
}

HWND ISpinnerControl::GetEdit() const { return stateOf<SpinnerState>(window_).edit; }

EditSpinnerType ISpinnerControl::GetEditType() const { return stateOf<SpinnerState>(window_).type; }

bool ISpinnerControl::IsIntegral() const { return isIntegral(GetEditType()); }

bool ISpinnerControl::IsWorldUnits() const {
  const EditSpinnerType type = GetEditType();
  return type == EDITTYPE_UNIVERSE || type == EDITTYPE_POS_UNIVERSE;
}

// The linked field follows the spinner, so that the two are enabled and disabled together.
void ISpinnerControl::Enable(BOOL enable) {
  EnableWindow(window_, enable);
  EnableWindow(GetEdit(), enable);
}

bool ISpinnerControl::IsEnabled() const { return window_->isEnabled(); }

void ISpinnerControl::TakeUserValue(double value) { setSpinnerValue(window_, value, true); }

ISpinnerControl* GetISpinner(HWND window) {
  if (window == nullptr || window->kind() != DialogControlKind::Spinner) return nullptr;
  // Gives a window without spinner state the defaults: value 0, limits 0 to 100, kind
  // EDITTYPE_FLOAT.
  stateOf<SpinnerState>(window);
  return new ISpinnerControl(window);
}

void ReleaseISpinner(ISpinnerControl* spinner) { delete spinner; }

ISpinnerControl* SetupIntSpinner(HWND dialog, int spinId, int editId, int minimum, int maximum,
                                 int value) {
  return setupSpinner(dialog, spinId, editId, minimum, maximum, value, EDITTYPE_INT, 1.0f);
}

ISpinnerControl* SetupFloatSpinner(HWND dialog, int spinId, int editId, float minimum,
                                   float maximum, float value, float scale) {
  return setupSpinner(dialog, spinId, editId, minimum, maximum, value, EDITTYPE_FLOAT, scale);
}

ISpinnerControl* SetupUniverseSpinner(HWND dialog, int spinId, int editId, float minimum,
                                      float maximum, float value, float scale) {
  return setupSpinner(dialog, spinId, editId, minimum, maximum, value, EDITTYPE_UNIVERSE, scale);
}

void ICustButton::SetText(LPCSTR text) { SetWindowTextA(window_, text); }

int ICustButton::GetText(LPSTR buffer, int size) const {
  return GetWindowTextA(window_, buffer, size);
}

void ICustButton::SetType(CustButType type) { stateOf<ButtonState>(window_).type = type; }

CustButType ICustButton::GetType() const { return stateOf<ButtonState>(window_).type; }

// The check mark is kept by the window and not in ButtonState; this call does not look at the
// button's type.
void ICustButton::SetCheck(BOOL checked) { window_->setChecked(checked != FALSE); }

BOOL ICustButton::IsChecked() const { return window_->isChecked() ? TRUE : FALSE; }

void ICustButton::Enable(BOOL enable) { EnableWindow(window_, enable); }

bool ICustButton::IsEnabled() const { return window_->isEnabled(); }

ICustButton* GetICustButton(HWND window) {
  if (window == nullptr || !isCustomButton(window->kind())) return nullptr;
  // The type is derived from the window's kind only while there is no button state, so a type
  // chosen with SetType survives later calls.
  if (dynamic_cast<ButtonState*>(window->state()) == nullptr) {
    stateOf<ButtonState>(window).type =
        window->kind() == DialogControlKind::CheckButton ? CBT_CHECK : CBT_PUSH;
  }
  return new ICustButton(window);
}

void ReleaseICustButton(ICustButton* button) { delete button; }

void ICustEdit::SetText(LPCSTR text) { SetWindowTextA(window_, text); }

void ICustEdit::SetText(int value) { window_->setText(FormatSpinnerValue(value, true)); }

void ICustEdit::SetText(float value) { window_->setText(FormatSpinnerValue(value, false)); }

int ICustEdit::GetText(LPSTR buffer, int size) const {
  return GetWindowTextA(window_, buffer, size);
}

// The number at the start of the text is answered even when the whole is not valid: "2.5cm" gives
// 2.5 with valid FALSE, while "2.5 " is valid because trailing spaces are passed over.
float ICustEdit::GetFloat(BOOL* valid) const {
  const char* text = window_->text().c_str();
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  while (*end == ' ') ++end;
  const bool number = end != text && *end == '\0' && std::isfinite(value);
  if (valid != nullptr) *valid = number ? TRUE : FALSE;
  return static_cast<float>(value);
}

int ICustEdit::GetInt(BOOL* valid) const {
  BOOL isNumber = FALSE;
  const float value = GetFloat(&isNumber);
  // A fraction is answered cut but marked not valid: "2.5" gives 2 with valid FALSE, while "3.0"
  // gives 3 with valid TRUE.
  const bool whole = isNumber != FALSE && std::nearbyint(value) == value;
  if (valid != nullptr) *valid = whole ? TRUE : FALSE;
  return static_cast<int>(value);
}

void ICustEdit::Enable(BOOL enable) { EnableWindow(window_, enable); }

bool ICustEdit::IsEnabled() const { return window_->isEnabled(); }

ICustEdit* GetICustEdit(HWND window) {
  if (window == nullptr || window->kind() != DialogControlKind::Edit) return nullptr;
  return new ICustEdit(window);
}

void ReleaseICustEdit(ICustEdit* edit) { delete edit; }

void IColorSwatch::SetColor(const Color& color, int notify) {
  // Stored as given, without clamping, and before the notice, so a handler that calls GetColor
  // reads the new colour.
  stateOf<SwatchState>(window_).color = color;
  window_->requestRepaint();
  if (notify != FALSE) NotifyParent(window_, CC_COLOR_CHANGE, 0);
}

Color IColorSwatch::GetColor() const { return stateOf<SwatchState>(window_).color; }

void IColorSwatch::Enable(BOOL enable) { EnableWindow(window_, enable); }

bool IColorSwatch::IsEnabled() const { return window_->isEnabled(); }

IColorSwatch* GetIColorSwatch(HWND window) {
  if (window == nullptr || window->kind() != DialogControlKind::ColorSwatch) return nullptr;
  return new IColorSwatch(window);
}

void ReleaseIColorSwatch(IColorSwatch* swatch) { delete swatch; }

HWND SpinnerOfEdit(HWND edit) {
  if (edit == nullptr) return nullptr;
  // Casts directly and does not use stateOf, so a mere question neither makes a state nor replaces
  // one of another kind.
  const auto* state = dynamic_cast<EditState*>(edit->state());
  return state != nullptr ? state->spinner : nullptr;
}
