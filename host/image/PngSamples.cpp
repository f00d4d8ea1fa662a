/*
 * Converts float pixels to the bytes a PNG row holds. packPngSamples turns depth and encoding into
 * template arguments once per call, so packRows does not test them for each pixel. Calls for
 * separate row ranges of one image can share the output buffer, as each writes only its own rows.
 */
#include "host/image/PngSamples.h"

#include "host/image/SampleLevels.h"

namespace zelkan::host {
namespace {

// Rows y0 to y1 of image as big-endian samples, as PNG stores them, at row y0 of bytes.
template <bool wide, bool srgb>
void packRows(const Image& image, int y0, int y1, uint8_t* bytes) {
  constexpr float levels = wide ? 65535.0f : 255.0f;
  const size_t width = size_t(image.width());
  // In a 16-bit image 100 pixels wide, row 2 starts at byte 2 * 100 * 4 * 2 = 1600.
  uint8_t* next = bytes + size_t(y0) * width * 4 * (wide ? 2 : 1);
  for (const Rgba *p = image.pixels().data() + size_t(y0) * width,
                  *end = image.pixels().data() + size_t(y1) * width;
       p != end; ++p) {
    const unsigned pixel[4] = {sampleLevel(p->r, levels, srgb), sampleLevel(p->g, levels, srgb),
                               sampleLevel(p->b, levels, srgb), sampleLevel(p->a, levels, false)};
    for (unsigned level : pixel) {
      // High byte first: level 0x1234 is written as 0x12, 0x34.
      if constexpr (wide) *next++ = uint8_t(level >> 8);
      *next++ = uint8_t(level & 0xff);
    }
  }
}

}  // namespace

void packPngSamples(const Image& image, int y0, int y1, PngDepth depth, Encoding encoding,
                    uint8_t* rows) {
  const bool wide = depth == PngDepth::Sixteen, srgb = encoding == Encoding::Srgb;
  // Exactly one of the four conditions holds.
  if (wide && srgb) packRows<true, true>(image, y0, y1, rows);
  if (wide && !srgb) packRows<true, false>(image, y0, y1, rows);
  if (!wide && srgb) packRows<false, true>(image, y0, y1, rows);
  if (!wide && !srgb) packRows<false, false>(image, y0, y1, rows);
}

}  // namespace zelkan::host
