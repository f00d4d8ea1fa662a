#pragma once

#include <filesystem>
#include <memory>

#include "host/image/ExrBandWriter.h"
#include "host/image/Image.h"
#include "host/image/JpegBandWriter.h"
#include "host/image/OutputSettings.h"
#include "host/image/PicturePart.h"
#include "host/image/PngBandWriter.h"

namespace zelkan::host {

// An output file written band after band from the top, in the format its extension asks for,
// as settings say: EXR in floats or halves (see ExrBandWriter), PNG at 8 or 16 bits (see
// PngBandWriter) or JPEG, whole pictures only (see JpegBandWriter), each of the last two in
// the encoding encodingFor gives. Atomic: the file appears on commit, whole, or not at all.
class PictureWriter {
 public:
  PictureWriter(const std::filesystem::path& path, const PicturePart& part,
                const OutputSettings& settings);

  // The next rows of the picture, as many as band has.
  void write(const Image& band);
  // The next count rows as a part file holds them, one after another at rows: float R, G, B,
  // A for EXR, the samples as stored for PNG (see PngRowEncoder::writeStored). Not for JPEG.
  void writeStored(const unsigned char* rows, int count);
  // Once every row is written.
  void commit();

 private:
  std::unique_ptr<ExrBandWriter> exr_;
  std::unique_ptr<PngBandWriter> png_;
  std::unique_ptr<JpegBandWriter> jpeg_;
};

}  // namespace zelkan::host
