#pragma once

#include <cstdint>

#include "host/image/Image.h"
#include "host/image/OutputSettings.h"
#include "host/image/PngFile.h"

namespace zelkan::host {

// Rows y0 to y1 of image as a PNG stores them, at row y0 of rows: R, G, B, A of each pixel,
// big-endian at 16 bits, each value clamped to 0..1 (NaN as 0), the colour through the sRGB
// curve when the encoding is srgb (alpha never), and rounded to the nearest level, halves up:
// the levels sampleLevel gives.
void packPngSamples(const Image& image, int y0, int y1, PngDepth depth, Encoding encoding,
                    uint8_t* rows);

}  // namespace zelkan::host
