#pragma once

#include "sdk/WinTypes.h"

// The key editor control of the gradient rollout, window class "CustGradient". It finds the
// key list it shows through the IGradient in its user-data slot; without one it shows an
// empty face and ignores the mouse.
//
// A click on a key's marker selects the key, and dragging it moves the key (the end keys stay
// at 0 and 1). Alt + click adds a key elsewhere and removes the key clicked on (but not the
// end keys). A right click selects the key under the mouse, if any, and opens menu 169:
// "Add key" adds a key at the clicked position, "Remove key" removes the selected key and
// "Reset" gives the map its two default keys.
namespace gradientmap {

// Registers the window class for as long as the library is loaded; any call after the first
// does nothing. It must come before the first gradient rollout is created.
void registerGradientControl();

LRESULT gradientControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace gradientmap
