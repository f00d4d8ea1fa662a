#pragma once

#include <cstdint>

#include "host/image/Image.h"
#include "host/image/PngFile.h"

namespace zelkan::host {

// Rows y0 to y1 of image as a PNG stores them, at row y0 of rows: R, G, B, A of each pixel,
// big-endian at 16 bits, each value clamped to 0..1 (NaN as 0) and rounded to the nearest level,
// halves up (no transfer curve: the file holds the values as computed).
void packPngSamples(const Image& image, int y0, int y1, PngDepth depth, uint8_t* rows);

}  // namespace zelkan::host
