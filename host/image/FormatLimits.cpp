#include "host/image/FormatLimits.h"

#include "host/image/Image.h"

namespace zelkan::host {

FormatLimit formatLimit(OutputFormat format) {
  switch (format) {
    case OutputFormat::Exr:
      return {"EXR", (1LL << 30) - 1};
    case OutputFormat::Jpeg:
      return {"JPEG", 65500};
    case OutputFormat::Png:
      break;
  }
  return {"PNG", (1LL << 31) - 1};
}

uint64_t largestFileBytes(OutputFormat format, long long width, long long height, PngDepth depth) {
  if (format == OutputFormat::Jpeg) {
    const auto blocks = [](long long side) { return uint64_t((side + 7) / 8 * 8); };
    return blocks(width) * blocks(height) * 6 + 2048;
  }
  const uint64_t pixelBytes = format == OutputFormat::Exr  ? sizeof(Rgba)
                              : depth == PngDepth::Sixteen ? 8
                                                           : 4;
  uint64_t raw = 0;
  if (__builtin_mul_overflow(uint64_t(width), uint64_t(height), &raw) ||
      __builtin_mul_overflow(raw, pixelBytes, &raw) || raw > (UINT64_MAX >> 1)) {
    return UINT64_MAX;
  }
  // Per row: PNG's filter byte, EXR's share of a chunk's offset and header; the coders' blocks
  // and chunks add less than 1/256; the header and the end take less than 64 KiB.
  return raw + raw / 256 + uint64_t(height) * 16 + (1u << 16);
}

}  // namespace zelkan::host
