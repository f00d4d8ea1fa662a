/*
 * Plays user gestures on the window model by changing a control and sending the messages its
 * dialog would receive. Nothing is sent when canAct refuses. Selections, clicks and typed text are
 * stored in the control before its parent is notified, so a handler reads the new state. Map
 * drops, node picks and mouse input change nothing here and leave the reaction to the receiving
 * window.
 */
#include "sdk/UserActions.h"

#include <cstdlib>

#include "sdk/Controls.h"
#include "sdk/KeyState.h"

namespace {

bool canAct(HWND control) { return control != nullptr && control->acceptsInput(); }

// Clears the other radio buttons of the run of adjacent radio buttons holding this one.
void clearRadioGroup(HWND radio) {
  // The radio must be among its parent's children, because the search below stops only on finding
  // it. Example: for Static, Radio, Radio, Radio, Button with the middle radio clicked, at is 2
  // and first becomes 1, so children 1 and 3 are cleared.
  const auto& siblings = radio->parent()->children();
  size_t at = 0;
  while (siblings[at].get() != radio) ++at;
  size_t first = at;
  while (first > 0 && siblings[first - 1]->kind() == DialogControlKind::Radio) --first;
  for (size_t i = first; i < siblings.size() && siblings[i]->kind() == DialogControlKind::Radio;
       ++i) {
    if (i != at) siblings[i]->setChecked(false);
  }
}

}  // namespace

bool UserSelectItem(HWND control, int index) {
  if (!canAct(control)) return false;
  const bool isCombo = control->kind() == DialogControlKind::Combo;
  if (!isCombo && control->kind() != DialogControlKind::List) return false;
  if (index < 0 || index >= static_cast<int>(control->items().size())) return false;
  control->setSelection(index);
  // setSelection only stores the index, so the notification is sent here, even when the same item
  // is picked again.
  NotifyParent(control, WM_COMMAND, isCombo ? CBN_SELCHANGE : LBN_SELCHANGE);
  return true;
}

bool UserClick(HWND control) {
  if (!canAct(control)) return false;
  switch (control->kind()) {
    case DialogControlKind::Check:
      control->setChecked(!control->isChecked());
      break;
    case DialogControlKind::Radio:
      control->setChecked(true);
      if (control->parent() != nullptr) clearRadioGroup(control);
      break;
    case DialogControlKind::CheckButton:
    case DialogControlKind::Button:
    case DialogControlKind::MapButton: {
      ICustButton* button = GetICustButton(control);
      // Only a check-type button toggles; a push button keeps its state and still reports
      // BN_CLICKED below.
      if (button->GetType() == CBT_CHECK) button->SetCheck(!button->IsChecked());
      ReleaseICustButton(button);
      break;
    }
    case DialogControlKind::Static:
    case DialogControlKind::Image:
      // Labels and images have no check state and report their own code, so they return before
      // BN_CLICKED.
      NotifyParent(control, WM_COMMAND, STN_CLICKED);
      return true;
    default:
      return false;
  }
  NotifyParent(control, WM_COMMAND, BN_CLICKED);
  return true;
}

bool UserTypeText(HWND edit, const std::string& text) {
  if (!canAct(edit) || edit->kind() != DialogControlKind::Edit) return false;
  edit->setText(text);
  // Handlers of this message run before the linked spinner has taken the number, so they still see
  // its old value.
  NotifyParent(edit, WM_COMMAND, EN_CHANGE);
  if (HWND spinnerWindow = SpinnerOfEdit(edit); spinnerWindow != nullptr) {
    ISpinnerControl* spinner = GetISpinner(spinnerWindow);
    ICustEdit* field = GetICustEdit(edit);
    BOOL isNumber = FALSE;
    const float typed = field->GetFloat(&isNumber);
    if (isNumber != FALSE) {
      spinner->TakeUserValue(typed);
    } else {
      spinner->SetValue(spinner->GetFVal(), FALSE);
    }
    ReleaseICustEdit(field);
    ReleaseISpinner(spinner);
  }
  NotifyParent(edit, WM_CUSTEDIT_ENTER, 0);
  return true;
}

bool UserSpin(HWND spinnerWindow, float value) {
  if (!canAct(spinnerWindow)) return false;
  ISpinnerControl* spinner = GetISpinner(spinnerWindow);
  if (spinner == nullptr) return false;
  spinner->TakeUserValue(value);
  ReleaseISpinner(spinner);
  NotifyParent(spinnerWindow, CC_SPINNER_BUTTONUP, TRUE);
  return true;
}

bool UserPickColor(HWND swatchWindow, const Color& color) {
  if (!canAct(swatchWindow)) return false;
  IColorSwatch* swatch = GetIColorSwatch(swatchWindow);
  if (swatch == nullptr) return false;
  swatch->SetColor(color, TRUE);
  ReleaseIColorSwatch(swatch);
  return true;
}

bool UserDropMap(HWND mapButton, Texmap* map) {
  if (!canAct(mapButton) || mapButton->kind() != DialogControlKind::MapButton) return false;
  // The button's id travels in the low word of wParam, which lets one dialog procedure tell
  // several map buttons apart.
  SendMessage(mapButton->parent(), CC_MAP_DROPPED, MAKEWPARAM(mapButton->id(), 0),
              reinterpret_cast<LPARAM>(map));
  return true;
}

bool UserPickNode(HWND pickButton, INode* node) {
  if (!canAct(pickButton) || pickButton->kind() != DialogControlKind::Button) return false;
  SendMessage(pickButton->parent(), CC_NODE_PICKED, MAKEWPARAM(pickButton->id(), 0),
              reinterpret_cast<LPARAM>(node));
  return true;
}

bool UserMouse(HWND window, UINT message, int x, int y, WPARAM keys) {
  if (!canAct(window)) return false;
  // Coordinates are packed into 16 bits each: x = -5 becomes 0xFFFB and GET_X_LPARAM reads it back
  // as -5.
  SendMessage(window, message, keys, MAKELPARAM(x, y));
  return true;
}

bool UserMouse(HWND window, UINT message, int x, int y, WPARAM keys, bool altDown) {
  // Alt goes back to how it was however the message ends.
  struct AltHeld {
    // SetKeyDown's result is kept as the state that the destructor puts back.
    explicit AltHeld(bool down) : was(SetKeyDown(VK_MENU, down)) {}
    ~AltHeld() { SetKeyDown(VK_MENU, was); }
    // A copy would restore the key a second time.
    AltHeld(const AltHeld&) = delete;
    AltHeld& operator=(const AltHeld&) = delete;
    bool was;
  };
  const AltHeld alt(altDown);
  return UserMouse(window, message, x, y, keys);
}
