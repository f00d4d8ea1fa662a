#pragma once

#include <filesystem>

#include "host/image/AtomicFile.h"
#include "host/image/PngRowEncoder.h"

namespace zelkan::host {

// Writes a PNG file row by row from the top (see PngRowEncoder). Atomic: the file appears on
// commit, whole, or not at all. Every failure is an InputError naming the file.
class PngBandWriter {
 public:
  PngBandWriter(const std::filesystem::path& path, const PicturePart& part, PngDepth depth,
                Encoding encoding);

  size_t rowBytes() const { return encoder_.rowBytes(); }
  void write(const Image& band);
  void writeStored(const png_byte* rows, int count);
  // Once every row is written.
  void commit();

 private:
  // Runs a step of the encoder, its failures reported as InputErrors naming the file.
  template <typename Step>
  void coded(Step step);

  std::filesystem::path path_;
  AtomicFile file_;
  PngRowEncoder encoder_;
};

}  // namespace zelkan::host
