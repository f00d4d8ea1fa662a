#pragma once

#include <string>

#include "host/image/PixelRect.h"

namespace zelkan::host {

// What an output file holds of the picture it was made for: the whole picture, or a part of it
// (a region) with the fingerprint of the scene and settings that made it, so that parts can be
// put together again (see mergeParts).
struct PicturePart {
  int fullWidth = 0, fullHeight = 0;
  PixelRect rect;
  std::string fingerprint;  // empty for the whole picture, which records nothing of this

  static PicturePart whole(int width, int height) {
    return {width, height, {0, 0, width, height}, ""};
  }
  bool isPart() const { return !fingerprint.empty(); }
};

}  // namespace zelkan::host
