/*
 * Takes a snapshot of the key editor control by forcing a repaint and then converting its pixel
 * buffer to RGBA bytes.
 */
#include "maps/gradient/GradientPicture.h"

#include "sdk/Window.h"

namespace gradientmap {

ControlPicture gradientControlPicture(HWND control) {
  ControlPicture picture;
  if (!control) return picture;
  InvalidateRect(control, nullptr, TRUE);
  // InvalidateRect only marks the area as stale; UpdateWindow has it painted at once, so the
  // buffer read below shows the current keys.
  UpdateWindow(control);
  const PixelBuffer& pixels = control->pixels();
  picture.width = pixels.width();
  picture.height = pixels.height();
  picture.rgba.reserve(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) *
                       4);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const COLORREF c = pixels.at(x, y);
      picture.rgba.push_back(static_cast<uint8_t>(GetRValue(c)));
      picture.rgba.push_back(static_cast<uint8_t>(GetGValue(c)));
      picture.rgba.push_back(static_cast<uint8_t>(GetBValue(c)));
      picture.rgba.push_back(255);
    }
  }
  return picture;
}

}  // namespace gradientmap
