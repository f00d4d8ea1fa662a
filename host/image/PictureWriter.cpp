#include "host/image/PictureWriter.h"

#include "host/image/ImageFiles.h"

namespace zelkan::host {

PictureWriter::PictureWriter(const std::filesystem::path& path, const PicturePart& part,
                             PngDepth depth) {
  if (outputFormatFor(path) == OutputFormat::Exr) {
    exr_ = std::make_unique<ExrBandWriter>(path, part);
  } else {
    png_ = std::make_unique<PngBandWriter>(path, part, depth);
  }
}

void PictureWriter::write(const Image& band) {
  if (exr_) {
    exr_->write(band);
  } else {
    png_->write(band);
  }
}

void PictureWriter::writeStored(const unsigned char* rows, int count) {
  if (exr_) {
    exr_->write(reinterpret_cast<const Rgba*>(rows), count);
  } else {
    png_->writeStored(rows, count);
  }
}

void PictureWriter::commit() {
  if (exr_) {
    exr_->commit();
  } else {
    png_->commit();
  }
}

}  // namespace zelkan::host
