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

// The images in a grid, in order row by row, each over a mid-grey ground (its alpha blended
// in) with its caption centred in a band below it: columns columns, or with none given a grid
// of about square shape. Cells are the size of the largest image.
Image contactSheet(const std::vector<CaptionedImage>& entries, const CaptionFont& font,
                   int columns = 0);

}  // namespace zelkan::host
