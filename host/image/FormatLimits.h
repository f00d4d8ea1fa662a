#pragma once

#include <cstdint>

#include "host/image/ImageFiles.h"
#include "host/image/PngFile.h"

namespace zelkan::host {

// What an output format can hold: its name, for messages, and the longest side it allows
// (PNG: 2^31 - 1; EXR: 2^30 - 1, as OpenEXR takes a data window; JPEG: 65500, libjpeg's).
struct FormatLimit {
  const char* name;
  long long maxSide;
};

FormatLimit formatLimit(OutputFormat format);

// The most bytes a file of width x height pixels may take: the picture uncompressed (PNG and
// EXR store data that does not compress as it is; EXR counted in floats, whatever its depth),
// with what the format adds to it; for JPEG, libjpeg-turbo's own bound of 6 bytes a pixel
// over whole 8 x 8 blocks without subsampling.
uint64_t largestFileBytes(OutputFormat format, long long width, long long height, PngDepth depth);

}  // namespace zelkan::host
