/*
 * Picks the reader for a part file by the kind found in its content, not by its name, and passes
 * on the file it has already opened.
 */
#include "host/image/PartReader.h"

#include "host/core/InputError.h"
#include "host/image/ExrPartReader.h"
#include "host/image/PngPartReader.h"

namespace zelkan::host {

size_t pixelBytes(const PartFile& file) {
  if (file.format == OutputFormat::Exr) return sizeof(Rgba);
  // Four samples a pixel: two bytes each at 16 bits make 8, one byte each makes 4.
  return file.output.pngDepth == PngDepth::Sixteen ? 8 : 4;
}

std::unique_ptr<PartReader> openPart(const std::filesystem::path& path) {
  auto file = std::make_unique<RegularFile>(path, "a part file");
  switch (imageKindOf(file->stream())) {
    case ImageKind::Png:
      return std::make_unique<PngPartReader>(path, std::move(file));
    case ImageKind::Exr:
      return std::make_unique<ExrPartReader>(path, std::move(file));
    default:
      throw InputError(path.string(), "", "not a part file: neither a PNG nor an EXR file");
  }
}

}  // namespace zelkan::host
