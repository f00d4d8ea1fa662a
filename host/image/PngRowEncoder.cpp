#include "host/image/PngRowEncoder.h"

#include <csetjmp>
#include <stdexcept>
#include <string>

#include "host/image/PartRegionText.h"
#include "host/image/SampleLevels.h"

namespace zelkan::host {
namespace {

// Big-endian samples, as PNG stores them.
void packRows(const Image& image, PngDepth depth, Encoding encoding, std::vector<png_byte>& bytes) {
  const bool wide = depth == PngDepth::Sixteen;
  const bool srgb = encoding == Encoding::Srgb;
  const float levels = wide ? 65535.0f : 255.0f;
  bytes.resize(image.pixels().size() * 4 * (wide ? 2 : 1));
  png_byte* next = bytes.data();
  for (const Rgba& p : image.pixels()) {
    const unsigned samples[4] = {sampleLevel(p.r, levels, srgb), sampleLevel(p.g, levels, srgb),
                                 sampleLevel(p.b, levels, srgb), sampleLevel(p.a, levels, false)};
    for (const unsigned level : samples) {
      if (wide) *next++ = png_byte(level >> 8);
      *next++ = png_byte(level & 0xff);
    }
  }
}

// The encoding's chunks: sRGB with its gAMA and cHRM, or gAMA 1.0 and the cHRM of Rec. 709
// primaries with a D65 white.
void writeEncoding(png_structp png, png_infop info, Encoding encoding) {
  if (encoding == Encoding::Srgb) {
    png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    return;
  }
  png_set_gAMA_fixed(png, info, PNG_GAMMA_LINEAR);
  png_set_cHRM_fixed(png, info, 31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000);
}

bool startPng(png_structp png, png_infop info, FILE* out, png_uint_32 width, png_uint_32 height,
              int bitDepth, Encoding encoding, bool recordEncoding, png_textp texts,
              int textCount) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, writeToStream, nullptr);
  png_set_user_limits(png, kPngMaxSide, kPngMaxSide);
  png_set_IHDR(png, info, width, height, bitDepth, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (recordEncoding) writeEncoding(png, info, encoding);
  if (textCount > 0) png_set_text(png, info, texts, textCount);
  png_write_info(png, info);
  return true;
}

bool writePngRows(png_structp png, const png_byte* rows, size_t rowBytes, int count) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (int y = 0; y < count; ++y) png_write_row(png, rows + size_t(y) * rowBytes);
  return true;
}

bool finishPng(png_structp png) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_end(png, nullptr);
  return true;
}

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
      rowBytes_(size_t(part.rect.width) * 4 * (depth == PngDepth::Sixteen ? 2 : 1)) {
  png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure_, onPngError, onPngWarning);
  if (png_ != nullptr) info_ = png_create_info_struct(png_);
  if (png_ == nullptr || info_ == nullptr) {
    png_destroy_write_struct(&png_, &info_);
    throw std::bad_alloc();
  }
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
  packRows(band, depth_, encoding_, packed_);
  writeStored(packed_.data(), band.height());
}

void PngRowEncoder::writeStored(const png_byte* rows, int count) {
  if (!writePngRows(png_, rows, rowBytes_, count)) fail();
}

void PngRowEncoder::finish() {
  if (!finishPng(png_)) fail();
}

void PngRowEncoder::fail() const { throw std::runtime_error(failure_.message); }

}  // namespace zelkan::host
