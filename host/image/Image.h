#pragma once

#include <cstddef>
#include <vector>

namespace zelkan::host {

// Largest image the host makes or reads: a side of at most 16384 pixels and at most 2^26 pixels
// (1 GiB of float RGBA), checked before anything is allocated.
inline constexpr int kMaxImageSide = 16384;
inline constexpr long long kMaxImagePixels = 1LL << 26;

// True when width x height is a size the host accepts.
bool isAcceptedImageSize(long long width, long long height);

struct Rgba {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
  bool operator==(const Rgba&) const = default;
};

// A float RGBA picture, row 0 at the top; values are stored as computed (linear, unclamped).
class Image {
 public:
  // Throws std::length_error for a size outside the accepted range.
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  Rgba& at(int x, int y) { return pixels_[index(x, y)]; }
  const Rgba& at(int x, int y) const { return pixels_[index(x, y)]; }

  const std::vector<Rgba>& pixels() const { return pixels_; }

 private:
  size_t index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }

  int width_, height_;
  std::vector<Rgba> pixels_;
};

}  // namespace zelkan::host
