#pragma once

#include <memory>
#include <vector>

#include "host/core/RegularFile.h"
#include "host/image/ExrLayout.h"
#include "host/image/PartReader.h"

namespace zelkan::host {

// A part EXR as ExrBandWriter writes one: scan lines of R, G, B, A all in floats or all in
// halves (read as floats), the place in the data
// window of a display window of the whole picture, the fingerprint in a string attribute.
// Decoded a chunk at a time with the EXR library's core reader, straight into the rows asked for
// where a chunk lies within them; a chunk that does not unpack whole is refused.
class ExrPartReader : public PartReader {
 public:
  ExrPartReader(const std::filesystem::path& path, std::unique_ptr<RegularFile> file);
  ~ExrPartReader() override;

  void read(int count, unsigned char* rows, size_t rowStride) override;
  void finish() override {}

 private:
  // The table entry of the chunk that holds row next_, checked against the part.
  exr_chunk_info_t nextChunk() const;
  // Decodes the chunk into rows of float R, G, B, A, rowStride bytes apart.
  void decode(const exr_chunk_info_t& info, unsigned char* rows, size_t rowStride);

  std::unique_ptr<RegularFile> stream_;
  ImageSource source_;
  ExrReading reading_;
  int linesPerChunk_ = 1;
  std::vector<Rgba> chunk_;           // a chunk that reaches past the rows asked for
  std::vector<uint16_t> halves_;      // a chunk of halves, a plane for each channel
  int chunkTop_ = 0, chunkRows_ = 0;  // rows of the part it holds
  int next_ = 0;                      // the next row of the part to hand out
  exr_decode_pipeline_t pipeline_{};  // what EXR_DECODE_PIPELINE_INITIALIZER gives: all zero
  bool decoding_ = false;
};

}  // namespace zelkan::host
