#pragma once

#include <cstddef>
#include <cstdint>

namespace zelkan::host {

// Filters one row of a PNG's image data for deflate: out gets the filter type, then rowBytes
// filtered bytes. above is the row before it as stored (for the first row, rowBytes zeros, as PNG
// filters it against); pixelBytes is the size of a pixel (4 for RGBA of 8 bits, 8 for 16).
// Of the five filters, the row takes the one whose bytes, read as signed, have the smallest sum
// of magnitudes (the first of equals): a choice made from the two rows alone, so the file does
// not depend on how rows are grouped or how many threads filter them.
void filterPngRow(const uint8_t* row, const uint8_t* above, size_t rowBytes, size_t pixelBytes,
                  uint8_t* out);

}  // namespace zelkan::host
