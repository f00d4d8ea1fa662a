#pragma once

#include <cstdint>
#include <vector>

#include "sdk/WinTypes.h"

namespace gradientmap {

// A picture of what the key editor control shows: rows from the top, four bytes per pixel
// (red, green, blue, alpha), every pixel opaque.
struct ControlPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Redraws the control from the keys it shows now and copies its pixels; empty for no window.
ControlPicture gradientControlPicture(HWND control);

}  // namespace gradientmap
