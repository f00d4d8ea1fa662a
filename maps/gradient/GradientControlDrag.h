#pragma once

#include "sdk/WinTypes.h"

namespace gradientmap {

struct GradientKeys;

// Dragging a key marker in the editor control. Like the mouse capture there is one drag at a
// time, on the user-interface thread; it follows the key by number, so the key keeps being
// dragged when it passes others.

// Starts dragging key number, grabbed at column x, grab columns right of its marker's centre.
void beginDrag(HWND window, int number, int x, int grab);
// Moves the dragged key of window to the position under the grab point at column x; the key
// stays where it is until the mouse leaves the column it was grabbed in.
void dragTo(HWND window, GradientKeys& keys, int x);
// Ends the drag of window (if any), as the button is let go or the window is destroyed.
void endDrag(HWND window);

}  // namespace gradientmap
