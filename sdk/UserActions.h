#pragma once

#include <string>

#include "sdk/Color.h"
#include "sdk/Window.h"

class INode;
class Texmap;

// What a user does to a dialog, with the notifications the host's controls send for it.
// Each refuses (answers false, changes nothing) where a user could not act: a greyed control,
// a control inside a greyed or destroyed window, an item that does not exist.

// Picks item index of a combo or list box (CBN_SELCHANGE / LBN_SELCHANGE).
bool UserSelectItem(HWND control, int index);

// Clicks a button (BN_CLICKED): a check box or check button toggles, a radio button is checked
// and the other radio buttons of its group cleared, an image or label notifies STN_CLICKED.
bool UserClick(HWND control);

// Types text into an edit field and presses Enter: EN_CHANGE, then the linked spinner takes
// the number (CC_SPINNER_CHANGE; text that is no number leaves it and shows its value again),
// then WM_CUSTEDIT_ENTER.
bool UserTypeText(HWND edit, const std::string& text);

// Drags a spinner's arrows to value (held within its limits): CC_SPINNER_CHANGE, then
// CC_SPINNER_BUTTONUP when the arrows are let go.
bool UserSpin(HWND spinner, float value);

// Picks a colour in a swatch's colour chooser (CC_COLOR_CHANGE).
bool UserPickColor(HWND swatch, const Color& color);

// Drops a texture map (or nullptr to clear) on a map button: CC_MAP_DROPPED with lParam the map.
bool UserDropMap(HWND mapButton, Texmap* map);

// Picks a scene node (or nullptr to clear) with a node pick button: CC_NODE_PICKED with lParam
// the node.
bool UserPickNode(HWND pickButton, INode* node);

// Mouse input at (x, y) pixels of the window: message is one of the WM_ mouse messages and
// keys its MK_ flags. The keyboard stays as it is.
bool UserMouse(HWND window, UINT message, int x, int y, WPARAM keys);
// The same with Alt held down (altDown) or let go while the window handles the message; the
// key's state is given back afterwards.
bool UserMouse(HWND window, UINT message, int x, int y, WPARAM keys, bool altDown);
