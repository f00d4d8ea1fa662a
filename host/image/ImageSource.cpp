/*
 * Holds a picture size read from a file header to the host's limits and the caller's admission,
 * and sets how much working memory a decoder may use.
 */
#include "host/image/ImageSource.h"

#include <algorithm>

#include "host/core/InputError.h"
#include "host/image/Image.h"

namespace zelkan::host {

void admitImageSize(const ImageSource& source, long long width, long long height) {
  if (!isAcceptedImageSize(width, height)) {
    throw InputError(source.name, "",
                     "image of " + std::to_string(width) + "x" + std::to_string(height) +
                         " pixels is larger than the host reads");
  }
  if (!source.admit) return;
  // The host's own limit is checked first, so the admission is asked only about sizes within it.
  const std::string refusal = source.admit(int(width), int(height));
  if (!refusal.empty()) throw InputError(source.name, "", refusal);
}

uint64_t decoderMemoryFor(long long width, long long height) {
  return std::max(uint64_t(width) * uint64_t(height) * sizeof(Rgba), uint64_t(16) << 20);
}

}  // namespace zelkan::host
