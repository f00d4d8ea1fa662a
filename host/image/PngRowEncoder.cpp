/*
 * Codes a picture as a PNG stream, with libpng writing the header chunks and framing the others
 * while PngImageData codes the pixels. The constructor writes all that comes before the pixels.
 * After that, write packs a band in parallel and passes it to writeStored, which feeds data_; the
 * coded bytes come back through writeImageData as IDAT chunks. Call finish once after the last
 * row, because the destructor only frees libpng's structs and does not complete the file.
 */
#include "host/image/PngRowEncoder.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <csetjmp>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/image/ImageWriteThreads.h"
#include "host/image/PartRegionText.h"
#include "host/image/PngLevel.h"
#include "host/image/PngSamples.h"

namespace zelkan::host {
namespace {

size_t pixelBytes(PngDepth depth) { return depth == PngDepth::Sixteen ? 8 : 4; }

// The encoding's chunks: sRGB with its gAMA and cHRM, or gAMA 1.0 and the cHRM of Rec. 709
// primaries with a D65 white.
void writeEncoding(png_structp png, png_infop info, Encoding encoding) {
  if (encoding == Encoding::Srgb) {
    png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    return;
  }
  // The fixed-point values are in units of 1/100000, so the white point 31270, 32900 is x 0.3127,
  // y 0.3290; red, green and blue follow as x, y pairs.
  png_set_gAMA_fixed(png, info, PNG_GAMMA_LINEAR);
  png_set_cHRM_fixed(png, info, 31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000);
}

bool startPng(png_structp png, png_infop info, FILE* out, png_uint_32 width, png_uint_32 height,
              int bitDepth, Encoding encoding, bool recordEncoding, png_textp texts,
              int textCount) {
  // An error inside libpng jumps back here and becomes a false return. The jump runs no
  // destructors, so this function keeps only plain values, and the strings and vector belong to
  // the caller.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, writeToStream, nullptr);
  // Must come before png_set_IHDR, which checks width and height against these limits.
  png_set_user_limits(png, kPngMaxSide, kPngMaxSide);
  png_set_IHDR(png, info, width, height, bitDepth, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (recordEncoding) writeEncoding(png, info, encoding);
  if (textCount > 0) png_set_text(png, info, texts, textCount);
  // Writes the info gathered so far, so the encoding and the texts have to be set by now to land
  // before the pixels.
  png_write_info(png, info);
  return true;
}

// Has its own setjmp because the one in startPng is dead once that function has returned.
bool writePngChunk(png_structp png, const char* name, const png_byte* data, size_t length) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_chunk(png, reinterpret_cast<png_const_bytep>(name), data, length);
  return true;
}

// The chunk points into key and text without copying them, so both must outlive its use. The casts
// are there because libpng's fields are not const.
png_text textChunk(const char* key, const std::string& text) {
  png_text chunk{};
  chunk.compression = PNG_TEXT_COMPRESSION_NONE;
  chunk.key = const_cast<char*>(key);
  chunk.text = const_cast<char*>(text.c_str());
  chunk.text_length = text.size();
  return chunk;
}

}  // namespace

PngRowEncoder::PngRowEncoder(FILE* out, const PicturePart& part, PngDepth depth, Encoding encoding,
                             bool recordEncoding)
    : depth_(depth),
      encoding_(encoding),
      rowBytes_(size_t(part.rect.width) * pixelBytes(depth)),
      arena_(imageWriteThreads()),
      data_(rowBytes_, pixelBytes(depth), part.rect.height, pngLevel(), arena_,
            [this](std::span<const uint8_t> bytes) { writeImageData(bytes); }) {
  png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure_, onPngError, onPngWarning);
  if (png_ != nullptr) info_ = png_create_info_struct(png_);
  if (png_ == nullptr || info_ == nullptr) {
    // A constructor that throws never reaches the destructor, so the structs are freed here and in
    // the failure branch below.
    png_destroy_write_struct(&png_, &info_);
    throw std::bad_alloc();
  }
  // Kept in a named string because texts points into it until startPng returns.
  const std::string region = partRegionText(part);
  std::vector<png_text> texts;
  if (part.isPart()) {
    texts = {textChunk(kPngRegionKey, region), textChunk(kPngFingerprintKey, part.fingerprint)};
  }
  if (!startPng(png_, info_, out, png_uint_32(part.rect.width), png_uint_32(part.rect.height),
                int(depth), encoding, recordEncoding, texts.data(), int(texts.size()))) {
    const std::string message = failure_.message;
    png_destroy_write_struct(&png_, &info_);
    throw std::runtime_error(message);
  }
}

PngRowEncoder::~PngRowEncoder() { png_destroy_write_struct(&png_, &info_); }

void PngRowEncoder::write(const Image& band) {
  packed_.resize(size_t(band.height()) * rowBytes_);
  arena_.execute([&] {
    // Each task writes only its own rows of packed_, at their place from the top of the band, so
    // the tasks need no lock.
    tbb::parallel_for(tbb::blocked_range<int>(0, band.height()),
                      [&](const tbb::blocked_range<int>& rows) {
                        packPngSamples(band, rows.begin(), rows.end(), depth_, encoding_,
                                       packed_.data());
                      });
  });
  writeStored(packed_.data(), band.height());
}

void PngRowEncoder::writeStored(const png_byte* rows, int count) { data_.write(rows, count); }

void PngRowEncoder::finish() {
  // Comes first so that image data still held back is written ahead of IEND.
  data_.finish();
  // Written as a plain chunk, since png_write_end would raise an error: libpng itself was given no
  // image rows.
  writeChunk("IEND", {});
}

void PngRowEncoder::writeImageData(std::span<const uint8_t> bytes) {
  // A chunk holds at most 2^31 - 1 bytes; pieces are far smaller unless a row alone is larger.
  constexpr size_t kChunkBytes = size_t(1) << 30;
  // A span of 2.5 GiB becomes chunks of 1, 1 and 0.5 GiB; an empty span writes no chunk.
  for (size_t offset = 0; offset < bytes.size(); offset += kChunkBytes) {
    writeChunk("IDAT", bytes.subspan(offset, std::min(kChunkBytes, bytes.size() - offset)));
  }
}

void PngRowEncoder::writeChunk(const char* name, std::span<const uint8_t> data) {
  if (!writePngChunk(png_, name, data.data(), data.size())) fail();
}

void PngRowEncoder::fail() const { throw std::runtime_error(failure_.message); }

}  // namespace zelkan::host
