#pragma once

#include <openexr.h>

#include <string>
#include <vector>

#include "host/core/InputError.h"
#include "host/image/ImageSource.h"

namespace zelkan::host {

// An EXR file opened with the EXR library's core reader over the source's file: the context,
// closed however the read ends, and the first message the library gave.
class ExrReading {
 public:
  // Reads the header; throws an InputError naming the file when it cannot.
  explicit ExrReading(const ImageSource& source);
  ~ExrReading();
  ExrReading(const ExrReading&) = delete;
  ExrReading& operator=(const ExrReading&) = delete;

  const ImageSource& source() const { return source_; }
  exr_context_t context() const { return context_; }

  // Throws "not a readable EXR: " and the library's message unless result is success.
  void check(exr_result_t result) const;
  InputError refusal(const std::string& rule) const;
  // Keeps message when it is the first the library gives.
  void keepMessage(const char* message);

 private:
  const ImageSource& source_;
  exr_context_t context_ = nullptr;
  std::string failure_;
};

// A chunk of pixel data and where its first pixel goes, relative to the data window.
struct ExrChunk {
  exr_chunk_info_t info;
  int x, y;
};

// What the first part of a file holds, checked against the file before any pixel is held: the
// size (admitted by the source), the chunks of the picture (the first level of a tiled file),
// each found whole inside the file, and that no chunk unpacks to more than the picture takes,
// and no tile is larger than it. Throws an InputError naming the file for anything else,
// deep files included.
struct ExrLayout {
  int width = 0, height = 0;
  exr_compression_t compression = EXR_COMPRESSION_NONE;
  bool hasAlpha = false;
  std::vector<ExrChunk> chunks;
};

ExrLayout checkedLayout(const ExrReading& reading);

}  // namespace zelkan::host
