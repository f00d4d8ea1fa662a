#pragma once

#include <string>
#include <vector>

#include "host/gallery/CaptionFont.h"
#include "host/image/Image.h"

namespace zelkan::host {

struct CaptionedImage {
  std::string caption;
  Image image;
};

// The images in a grid of about square shape, in order, each over a mid-grey ground (its
// alpha blended in) with its caption centred in a band below it. Cells are the size of the
// largest image.
Image contactSheet(const std::vector<CaptionedImage>& entries, const CaptionFont& font);

}  // namespace zelkan::host
