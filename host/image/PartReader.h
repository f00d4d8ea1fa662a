#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "host/image/ImageFiles.h"
#include "host/image/PicturePart.h"
#include "host/image/PngFile.h"

namespace zelkan::host {

// What a part file says of itself: its format and how it stores its pixels (a PNG's depth and
// encoding, an EXR's depth; the encoding is set as given, so the merge writes the same), and its
// place in the picture it is a part of, with that picture's fingerprint.
struct PartFile {
  std::filesystem::path path;
  OutputFormat format = OutputFormat::Exr;
  OutputSettings output;
  PicturePart part;
};

// Bytes a pixel of the part takes as read: float R, G, B, A for EXR (halves read as floats),
// the samples as stored (8 or 16 bits, big-endian) for PNG.
size_t pixelBytes(const PartFile& file);

// Reads a part file's rows from the top, as the merge needs them.
class PartReader {
 public:
  virtual ~PartReader() = default;

  const PartFile& file() const { return file_; }

  // The next count rows, each of part.rect.width pixels of pixelBytes, rowStride bytes apart
  // from rows on. Throws InputError naming the file when they cannot be read.
  virtual void read(int count, unsigned char* rows, size_t rowStride) = 0;
  // After the last row: checks that the file ends as it should.
  virtual void finish() = 0;

 protected:
  PartFile file_;
};

// Opens the part file at path, told EXR or PNG by its first bytes: reads its header and checks
// that it is a part made by a bake or a render with --region or --tile (its place and
// fingerprint recorded, laid out as those write it), and for EXR that its chunks lie within
// the file. Throws InputError naming the file and the rule otherwise.
std::unique_ptr<PartReader> openPart(const std::filesystem::path& path);

}  // namespace zelkan::host
