#pragma once

#include <filesystem>

#include "host/image/Image.h"
#include "host/image/ImageSource.h"

namespace zelkan::host {

// Reads a baseline or progressive JPEG (grey or colour) as opaque RGBA in 0..1. Damaged data,
// CMYK files, images too large to hold and images the source's admission refuses give an
// InputError naming the file and the reason.
Image readJpeg(const ImageSource& source);

}  // namespace zelkan::host
