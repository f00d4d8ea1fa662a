#include "host/image/PngSamples.h"

#include <algorithm>
#include <cmath>

namespace zelkan::host {
namespace {

// The nearest level, halves rounded up (as lround does for these values): value * levels has at
// most 24 significant bits below 65536, so adding 0.5 in double is exact and truncation rounds.
unsigned quantize(float value, float levels) {
  const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  return unsigned(double(clamped * levels) + 0.5);
}

// Rows y0 to y1 of image as big-endian samples, as PNG stores them, at row y0 of bytes.
template <bool wide>
void packRows(const Image& image, int y0, int y1, uint8_t* bytes) {
  constexpr float levels = wide ? 65535.0f : 255.0f;
  const size_t width = size_t(image.width());
  uint8_t* next = bytes + size_t(y0) * width * 4 * (wide ? 2 : 1);
  for (const Rgba *p = image.pixels().data() + size_t(y0) * width,
                  *end = image.pixels().data() + size_t(y1) * width;
       p != end; ++p) {
    for (float value : {p->r, p->g, p->b, p->a}) {
      const unsigned level = quantize(value, levels);
      if constexpr (wide) *next++ = uint8_t(level >> 8);
      *next++ = uint8_t(level & 0xff);
    }
  }
}

}  // namespace

void packPngSamples(const Image& image, int y0, int y1, PngDepth depth, uint8_t* rows) {
  if (depth == PngDepth::Sixteen) {
    packRows<true>(image, y0, y1, rows);
  } else {
    packRows<false>(image, y0, y1, rows);
  }
}

}  // namespace zelkan::host
