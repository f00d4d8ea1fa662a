#pragma once

#include <filesystem>

#include "host/image/Image.h"

namespace zelkan::host {

// Writes 32-bit float R, G, B, A channels exactly as computed (linear, no output transform),
// ZIP-compressed. Atomic like every output; throws InputError naming the file and the reason.
void writeExr(const Image& image, const std::filesystem::path& path);

// Reads the R, G, B and A channels of a scan-line or tiled EXR as floats over its data window
// (a missing channel reads as 0, a missing A as 1). Throws InputError naming the file.
Image readExr(const std::filesystem::path& path);

}  // namespace zelkan::host
