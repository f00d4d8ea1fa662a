#include "host/image/Image.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zelkan::host {

bool isAcceptedImageSize(long long width, long long height) {
  return width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

Image::Image(int width, int height, Unset) : width_(width), height_(height) {
  if (!isAcceptedImageSize(width, height)) {
    throw std::length_error("image size " + std::to_string(width) + "x" + std::to_string(height) +
                            " is outside 1..16384 per side and 2^26 pixels in all");
  }
  pixels_.resize(size_t(width) * size_t(height));
}

Image::Image(int width, int height) : Image(width, height, Unset()) {
  std::fill(pixels_.begin(), pixels_.end(), Rgba{});
}

}  // namespace zelkan::host
