#pragma once

#include <vector>

#include "sdk/WinTypes.h"

// The pixels of one window: what its painting code drew, readable by whoever looks at it.
// Starts black; writes outside the buffer are ignored.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height) : width_(width), height_(height), pixels_(size(), 0) {}

  int width() const { return width_; }
  int height() const { return height_; }

  COLORREF at(int x, int y) const { return contains(x, y) ? pixels_[index(x, y)] : 0; }
  void set(int x, int y, COLORREF color) {
    if (contains(x, y)) pixels_[index(x, y)] = color;
  }

 private:
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  size_t index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  size_t size() const {
    return width_ > 0 && height_ > 0 ? static_cast<size_t>(width_) * static_cast<size_t>(height_)
                                     : 0;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<COLORREF> pixels_;
};
