#pragma once

#include <tbb/task_arena.h>

#include <cstdio>
#include <span>

#include "host/image/Image.h"
#include "host/image/OutputSettings.h"
#include "host/image/PicturePart.h"
#include "host/image/PngCoding.h"
#include "host/image/PngFile.h"
#include "host/image/PngImageData.h"
#include "host/image/UnsetBytes.h"

namespace zelkan::host {

// Codes a PNG into an open file row by row from the top: RGBA at 8 or 16 bits, not interlaced,
// compressed at pngLevel() on imageWriteThreads() threads (see PngImageData). libpng writes the
// chunks before the image data and every chunk's frame; the image data is coded here. When
// asked, the encoding is recorded before the pixels: an sRGB chunk (with the gAMA and cHRM that
// go with it) for srgb, gAMA 1.0 and the cHRM of Rec. 709 with a D65 white for linear. A part
// records its place and fingerprint in text chunks; the whole picture records neither. The file
// is the same bytes however its rows are handed over and however many threads code it. Throws
// std::runtime_error with the reason when the coding fails.
class PngRowEncoder {
 public:
  PngRowEncoder(FILE* out, const PicturePart& part, PngDepth depth, Encoding encoding,
                bool recordEncoding);
  ~PngRowEncoder();
  PngRowEncoder(const PngRowEncoder&) = delete;
  PngRowEncoder& operator=(const PngRowEncoder&) = delete;

  // Bytes of a row as stored: big-endian samples, R, G, B, A for each pixel.
  size_t rowBytes() const { return rowBytes_; }

  // The next rows of the image, each value clamped to 0..1, put through the sRGB curve when
  // the encoding is srgb (colour only, not alpha) and rounded to the nearest level.
  void write(const Image& band);
  // The next count rows as stored, rowBytes() each, one after another at rows.
  void writeStored(const png_byte* rows, int count);
  // Once every row is written.
  void finish();

 private:
  [[noreturn]] void fail() const;
  // Coded image data, as IDAT chunks.
  void writeImageData(std::span<const uint8_t> bytes);
  // One chunk of the file, framed by libpng.
  void writeChunk(const char* name, std::span<const uint8_t> data);

  PngFailure failure_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  PngDepth depth_;
  Encoding encoding_;
  size_t rowBytes_;
  tbb::task_arena arena_;
  PngImageData data_;
  UnsetBytes packed_;
};

}  // namespace zelkan::host
