/*
 * Passes the rows of one picture to the band writer for its format. The constructor fills one of
 * the three pointers, and the other methods choose by which one is set, taking JPEG when neither
 * exr_ nor png_ is. Rows go in from the top, and commit comes last.
 */
#include "host/image/PictureWriter.h"

#include <stdexcept>

#include "host/image/ImageFiles.h"

namespace zelkan::host {

PictureWriter::PictureWriter(const std::filesystem::path& path, const PicturePart& part,
                             const OutputSettings& settings) {
  const OutputFormat format = outputFormatFor(path);
  const Encoding encoding = encodingFor(format, settings);
  switch (format) {
    case OutputFormat::Exr:
      exr_ =
          std::make_unique<ExrBandWriter>(path, part, settings.exrDepth, settings.exrCompression);
      break;
    case OutputFormat::Png:
      png_ = std::make_unique<PngBandWriter>(path, part, settings.pngDepth, encoding);
      break;
    case OutputFormat::Jpeg:
      jpeg_ = std::make_unique<JpegBandWriter>(path, part, settings.jpegQuality, encoding);
      break;
  }
}

void PictureWriter::write(const Image& band) {
  if (exr_) {
    exr_->write(band);
  } else if (png_) {
    png_->write(band);
  } else {
    jpeg_->write(band);
  }
}

void PictureWriter::writeStored(const unsigned char* rows, int count) {
  if (exr_) {
    // The bytes are read in place as Rgba, so rows must be aligned for Rgba, not merely long
    // enough.
    exr_->write(reinterpret_cast<const Rgba*>(rows), count);
  } else if (png_) {
    png_->writeStored(rows, count);
  } else {
    throw std::logic_error("a JPEG is not written from a part file's rows");
  }
}

void PictureWriter::commit() {
  if (exr_) {
    exr_->commit();
  } else if (png_) {
    png_->commit();
  } else {
    jpeg_->commit();
  }
}

}  // namespace zelkan::host
