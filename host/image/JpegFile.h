#pragma once

#include <filesystem>

#include "host/image/Image.h"

namespace zelkan::host {

// Reads a baseline or progressive JPEG (grey or colour) as opaque RGBA in 0..1. Damaged data,
// CMYK files and images too large to hold give an InputError naming the file and the reason.
Image readJpeg(const std::filesystem::path& path);

}  // namespace zelkan::host
