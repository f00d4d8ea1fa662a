#pragma once

#include "sdk/WinTypes.h"

namespace gradientmap {

struct GradientKeys;

// The key editor control's background.
inline constexpr COLORREF kControlBackground = RGB(212, 208, 200);

// Draws the keys into a control of the list's size: the band of the key colours, where the
// colours' alpha lets a checkerboard show through, and the markers in each key's colour,
// framed in black and the selected key's in yellow. The caller fills the background first.
void paintKeys(HDC dc, const GradientKeys& keys);

}  // namespace gradientmap
