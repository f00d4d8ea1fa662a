#pragma once

#include <cstdint>
#include <vector>

#include "host/bitmap/BitmapMemory.h"
#include "host/image/Image.h"

namespace zelkan::host {

// How a bitmap is filtered, as the bitmap map's "filtering" parameter numbers them.
enum class BitmapFiltering { Pyramidal = 0, SummedArea = 1, None = 2 };

// Reads a picture at texture coordinates: u across from the left, v up from the bottom, the
// picture repeating outside 0..1. Nearest texel without filtering; filtered, a footprint up to
// one texel gives the bilinear blend of the four nearest texels, and a larger footprint the
// average over that rectangle from a summed-area table (the footprint is clamped to the
// picture, not wrapped). Both filtered modes use this one filter.
//
// Values that are not finite are cleaned first, so that one of them cannot spread through the
// sums: NaN becomes 0 and an infinity the largest finite float of its sign. The table keeps
// only the channels that tell something: one for a grey picture (r = g = b everywhere), none
// for an alpha of 1 everywhere.
class BitmapSampler {
 public:
  // memory: the picture's share of the bitmap budget, cut down to what the sampler holds.
  explicit BitmapSampler(Image image, BitmapMemory memory = {});

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  // How many channel values were not finite numbers when the picture came.
  uint64_t cleanedValues() const { return cleanedValues_; }
  // The bytes the picture and its table take.
  uint64_t bytes() const;

  // footprintU, footprintV: the size of the sample in texture units (0 for a point).
  Rgba sample(float u, float v, float footprintU, float footprintV,
              BitmapFiltering filtering) const;

 private:
  void buildSums();
  Rgba nearest(float u, float v) const;
  Rgba bilinear(float u, float v) const;
  Rgba boxAverage(float u, float v, float footprintU, float footprintV) const;
  const Rgba& texel(int x, int y) const;

  BitmapMemory memory_;
  Image image_;
  uint64_t cleanedValues_ = 0;
  bool grey_ = true, opaque_ = true;
  // The channels the table sums: r (standing for g and b too when grey), g and b unless grey,
  // a unless opaque.
  int summed_ = 0;
  // (width + 1) x (height + 1) running sums of summed_ channels each, row 0 and column 0 zero.
  std::vector<double> sums_;
};

}  // namespace zelkan::host
