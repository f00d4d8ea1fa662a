#pragma once

namespace zelkan::host {

// A rectangle of pixels within a picture: its top-left pixel and its size.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  long long area() const { return (long long)width * height; }
  long long right() const { return (long long)x + width; }    // one past the last column
  long long bottom() const { return (long long)y + height; }  // one past the last row
  bool operator==(const PixelRect&) const = default;
};

}  // namespace zelkan::host
