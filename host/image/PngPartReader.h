#pragma once

#include <memory>

#include "host/core/RegularFile.h"
#include "host/image/PartReader.h"
#include "host/image/PngCoding.h"

namespace zelkan::host {

// A part PNG as PngRowEncoder writes one: RGBA at 8 or 16 bits, not interlaced, its place and
// fingerprint in text chunks before the pixels, srgb when it has an sRGB chunk and linear
// otherwise. Rows are handed over as stored.
class PngPartReader : public PartReader {
 public:
  PngPartReader(const std::filesystem::path& path, std::unique_ptr<RegularFile> file);

  void read(int count, unsigned char* rows, size_t rowStride) override;
  void finish() override;

 private:
  [[noreturn]] void fail() const;

  std::unique_ptr<RegularFile> stream_;
  PngReading reading_;
};

}  // namespace zelkan::host
