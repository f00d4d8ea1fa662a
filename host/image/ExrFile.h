#pragma once

#include <filesystem>

#include "host/image/Image.h"
#include "host/image/ImageSource.h"
#include "host/image/OutputSettings.h"

namespace zelkan::host {

// Writes R, G, B, A channels as computed (linear, no output transform), in 32-bit floats or
// 16-bit halves, compressed as asked (see ExrBandWriter). Atomic like every output; throws
// InputError naming the file and the reason.
void writeExr(const Image& image, const std::filesystem::path& path,
              ExrDepth depth = ExrDepth::Float,
              ExrCompression compression = OutputSettings().exrCompression);

// Reads the R, G, B and A channels of a scan-line or tiled EXR (the first level of a tiled one)
// as floats over its data window (a missing channel reads as 0, a missing A as 1). The layout is
// checked against the file before any pixel is held: a file too short for its chunks, tiles
// larger than the picture, chunks that unpack to more than the picture takes and a damaged
// chunk each give an InputError naming the file, as does a size the admission refuses.
Image readExr(const ImageSource& source);

}  // namespace zelkan::host
