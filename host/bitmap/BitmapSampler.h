#pragma once

#include <array>
#include <vector>

#include "host/image/Image.h"

namespace zelkan::host {

// How a bitmap is filtered, as the bitmap map's "filtering" parameter numbers them.
enum class BitmapFiltering { Pyramidal = 0, SummedArea = 1, None = 2 };

// Reads a picture at texture coordinates: u across from the left, v up from the bottom, the
// picture repeating outside 0..1. Nearest texel without filtering; filtered, a footprint up to
// one texel gives the bilinear blend of the four nearest texels, and a larger footprint the
// average over that rectangle from a summed-area table (the footprint is clamped to the
// picture, not wrapped). Both filtered modes use this one filter.
class BitmapSampler {
 public:
  explicit BitmapSampler(Image image);

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }

  // footprintU, footprintV: the size of the sample in texture units (0 for a point).
  Rgba sample(float u, float v, float footprintU, float footprintV,
              BitmapFiltering filtering) const;

 private:
  Rgba nearest(float u, float v) const;
  Rgba bilinear(float u, float v) const;
  Rgba boxAverage(float u, float v, float footprintU, float footprintV) const;
  const Rgba& texel(int x, int y) const;

  Image image_;
  // (width + 1) x (height + 1) running sums, row 0 and column 0 zero.
  std::vector<std::array<double, 4>> sums_;
};

}  // namespace zelkan::host
