/*
 * Decides which picture sizes are accepted and allocates the pixels of an Image.
 */
#include "host/image/Image.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zelkan::host {

bool isAcceptedImageSize(long long width, long long height) {
  // The side limits are tested first, so the product is at most 2^28.
  return width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

Image::Image(int width, int height, Unset) : width_(width), height_(height) {
  if (width < 1 || height < 1 || (long long)width * height > kMaxImagePixels) {
    throw std::length_error("image size " + std::to_string(width) + "x" + std::to_string(height) +
                            ": a side must be at least 1 and the picture at most 2^26 pixels");
  }
  pixels_.resize(size_t(width) * size_t(height));
}

Image::Image(int width, int height) : Image(width, height, Unset()) {
  // resize() leaves the pixels unset through UnsetAllocator, so the zeros have to be written here.
  std::fill(pixels_.begin(), pixels_.end(), Rgba{});
}

}  // namespace zelkan::host
