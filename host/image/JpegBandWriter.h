#pragma once

#include <filesystem>
#include <memory>

#include "host/image/AtomicFile.h"
#include "host/image/Image.h"
#include "host/image/OutputSettings.h"
#include "host/image/PicturePart.h"

namespace zelkan::host {

// Writes a baseline JPEG row by row from the top, as its rows are made: 8-bit colour at the
// given quality (1 to 100), no chroma subsampling (4:4:4, so normal maps keep every channel's
// detail), the standard Huffman tables (optimised ones would hold the whole picture). JPEG
// has no alpha: each pixel is composited over black (colour times alpha, alpha clamped to
// 0..1), then clamped, put through the sRGB curve when encoding is srgb, and rounded. Only a
// whole picture: a part could not be merged without loss. Atomic: the file appears on commit,
// whole, or not at all. Every failure is an InputError naming the file.
class JpegBandWriter {
 public:
  JpegBandWriter(const std::filesystem::path& path, const PicturePart& part, int quality,
                 Encoding encoding);
  ~JpegBandWriter();
  JpegBandWriter(const JpegBandWriter&) = delete;
  JpegBandWriter& operator=(const JpegBandWriter&) = delete;

  void write(const Image& band);
  // Once every row is written.
  void commit();

  struct Coding;  // libjpeg's state, which must not move once made

 private:
  [[noreturn]] void fail() const;

  std::filesystem::path path_;
  AtomicFile file_;
  std::unique_ptr<Coding> coding_;
  bool srgb_;
};

}  // namespace zelkan::host
