#pragma once

#include <Imath/half.h>
#include <OpenEXR/ImfForward.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "host/image/AtomicFile.h"
#include "host/image/ExrOutputStream.h"
#include "host/image/Image.h"
#include "host/image/OutputSettings.h"
#include "host/image/PicturePart.h"

namespace zelkan::host {

// The EXR attribute that holds a part's fingerprint.
inline constexpr const char* kExrFingerprintAttribute = "zelkanFingerprint";

// Writes an EXR file row by row from the top, as its rows are made: R, G, B, A as computed, in
// 32-bit floats or rounded to 16-bit halves, compressed as asked on OpenEXR's threads (see
// ImageWriteThreads), the values said to be linear with Rec. 709 primaries and a D65 white
// (the chromaticities attribute). A part
// keeps its place as the data window within a display window of the whole picture and its
// fingerprint as a string attribute; the whole picture records neither, and is the same bytes
// however its rows are handed over. Atomic: the file appears on commit, whole, or not at all.
// Every failure is an InputError naming the file.
class ExrBandWriter {
 public:
  ExrBandWriter(const std::filesystem::path& path, const PicturePart& part, ExrDepth depth,
                ExrCompression compression);
  ~ExrBandWriter();
  ExrBandWriter(const ExrBandWriter&) = delete;
  ExrBandWriter& operator=(const ExrBandWriter&) = delete;

  // The next count rows, each of part.rect.width pixels, one after another at rows.
  void write(const Rgba* rows, int count);
  void write(const Image& band) { write(band.pixels().data(), band.height()); }

  // Once every row is written.
  void commit();

 private:
  [[noreturn]] void fail(const char* what) const;

  std::filesystem::path path_;
  AtomicFile file_;
  ExrOutputStream stream_;
  std::unique_ptr<Imf::OutputFile> out_;
  PixelRect rect_;
  ExrDepth depth_;
  std::vector<Imath::half> halves_;  // a band rounded to halves, which OpenEXR does not do
  int written_ = 0;
};

}  // namespace zelkan::host
