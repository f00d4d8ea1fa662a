#pragma once

#include "sdk/WinTypes.h"

// The keyboard as the window model knows it: which keys are held down. Mouse messages carry
// the buttons, Shift and Control (the MK_ flags) but not Alt; a control that reacts to Alt
// asks for the key's state while it handles the message. As on the platform, the state is
// that of the calling thread's input.

// Virtual key codes.
inline constexpr int VK_MENU = 0x12;  // either Alt key

// The state of a key: the high bit set (a negative value) while it is held down, 0 otherwise.
// Codes outside 0..255 are never down.
SHORT GetKeyState(int virtualKey);

// Holds a key down or lets it go, as the user's keyboard does; answers whether it was down.
// Codes outside 0..255 are ignored.
bool SetKeyDown(int virtualKey, bool down);
