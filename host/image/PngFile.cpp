#include "host/image/PngFile.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/InputError.h"
#include "host/image/AtomicFile.h"
#include "host/image/ImageSource.h"

namespace zelkan::host {
namespace {

// libpng reports errors by calling back; the message is kept here and the call jumps back to
// the setjmp of the coding function, whose frame holds only trivially destructible values.
struct PngFailure {
  char message[200] = "unknown libpng error";
};

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
  std::snprintf(failure->message, sizeof failure->message, "%s", message);
  png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// libpng's output into the atomic file's stream; a failed write ends the coding with the
// system's reason.
void writeToStream(png_structp png, png_bytep data, size_t length) {
  if (std::fwrite(data, 1, length, static_cast<FILE*>(png_get_io_ptr(png))) != length) {
    png_error(png, std::strerror(errno));
  }
}

unsigned quantize(float value, float levels) {
  const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  return unsigned(std::lround(clamped * levels));
}

// Big-endian samples, as PNG stores them.
std::vector<png_byte> packRows(const Image& image, PngDepth depth) {
  const bool wide = depth == PngDepth::Sixteen;
  const float levels = wide ? 65535.0f : 255.0f;
  std::vector<png_byte> bytes;
  bytes.reserve(image.pixels().size() * 4 * (wide ? 2 : 1));
  for (const Rgba& p : image.pixels()) {
    for (float value : {p.r, p.g, p.b, p.a}) {
      const unsigned level = quantize(value, levels);
      if (wide) bytes.push_back(png_byte(level >> 8));
      bytes.push_back(png_byte(level & 0xff));
    }
  }
  return bytes;
}

bool encodePng(FILE* out, int width, int height, int bitDepth, png_bytepp rows,
               PngFailure& failure) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, writeToStream, nullptr);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), bitDepth,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// A read in progress: libpng's structures, freed however the read ends, and the reason of the
// failure that ended it. Every libpng call is made in a step function below that sets the jump
// target first, so a failure ends that step (returning false) and nothing else.
struct PngReading {
  PngFailure failure;
  png_structp png = nullptr;
  png_infop info = nullptr;

  PngReading() {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
    if (png != nullptr) info = png_create_info_struct(png);
  }
  ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }
  PngReading(const PngReading&) = delete;
  PngReading& operator=(const PngReading&) = delete;
};

// What the header says, and the layout of the rows the decoder hands back: interleaved RGBA
// samples of 8 or 16 bits, big-endian.
struct PngLayout {
  png_uint_32 width = 0, height = 0;
  bool wide = false, interlaced = false;
  size_t rowBytes = 0;
};

bool startPng(PngReading& reading, FILE* in, PngLayout& layout) {
  png_structp png = reading.png;
  png_infop info = reading.info;
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, in);
  png_read_info(png, info);
  layout.width = png_get_image_width(png, info);
  layout.height = png_get_image_height(png, info);
  if (!isAcceptedImageSize(layout.width, layout.height)) return true;
  const int colorType = png_get_color_type(png, info);
  layout.wide = png_get_bit_depth(png, info) == 16;
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) {
    png_set_expand_gray_1_2_4_to_8(png);
  }
  const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (hasTransparency) png_set_tRNS_to_alpha(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(png);
  }
  if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency) {
    png_set_add_alpha(png, 0xffff, PNG_FILLER_AFTER);
  }
  layout.interlaced = png_set_interlace_handling(png) > 1;
  png_read_update_info(png, info);
  layout.rowBytes = png_get_rowbytes(png, info);
  return true;
}

bool readPngRow(PngReading& reading, png_bytep row) {
  if (setjmp(png_jmpbuf(reading.png))) return false;
  png_read_row(reading.png, row, nullptr);
  return true;
}

// Every pass of an interlaced picture, into rows that together hold all of it.
bool readPngPasses(PngReading& reading, png_bytepp rows) {
  if (setjmp(png_jmpbuf(reading.png))) return false;
  png_read_image(reading.png, rows);
  return true;
}

bool finishPng(PngReading& reading) {
  if (setjmp(png_jmpbuf(reading.png))) return false;
  png_read_end(reading.png, nullptr);
  return true;
}

// One decoded row into row y of the image, each sample scaled to 0..1.
void convertRow(const png_byte* sample, bool wide, Image& image, int y) {
  const float levels = wide ? 65535.0f : 255.0f;
  auto next = [&] {
    const unsigned level = wide ? (unsigned(sample[0]) << 8) | sample[1] : sample[0];
    sample += wide ? 2 : 1;
    return float(level) / levels;
  };
  for (int x = 0; x < image.width(); ++x) {
    Rgba& p = image.at(x, y);
    p.r = next();
    p.g = next();
    p.b = next();
    p.a = next();
  }
}

// Decodes into an image whose pixels are set only as rows arrive, so a file that claims a large
// picture but ends early costs only what it held. Interlaced files deliver every row in each
// pass, so they are decoded whole first, into bytes left unset until libpng writes them.
bool decodePng(PngReading& reading, const PngLayout& layout, Image& image) {
  const int height = image.height();
  if (!layout.interlaced) {
    const std::unique_ptr<png_byte[]> row(new png_byte[layout.rowBytes]);
    for (int y = 0; y < height; ++y) {
      if (!readPngRow(reading, row.get())) return false;
      convertRow(row.get(), layout.wide, image, y);
    }
    return finishPng(reading);
  }
  const std::unique_ptr<png_byte[]> bytes(new png_byte[layout.rowBytes * size_t(height)]);
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = bytes.get() + y * layout.rowBytes;
  if (!readPngPasses(reading, rows.data()) || !finishPng(reading)) return false;
  for (int y = 0; y < height; ++y) convertRow(rows[size_t(y)], layout.wide, image, y);
  return true;
}

// Codes image into out; false with failure's message when that fails.
bool encodeImage(const Image& image, PngDepth depth, FILE* out, PngFailure& failure) {
  std::vector<png_byte> bytes = packRows(image, depth);
  const size_t rowBytes = size_t(image.width()) * 4 * (depth == PngDepth::Sixteen ? 2 : 1);
  std::vector<png_bytep> rows(size_t(image.height()));
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = bytes.data() + y * rowBytes;
  return encodePng(out, image.width(), image.height(), int(depth), rows.data(), failure);
}

}  // namespace

void writePng(const Image& image, const std::filesystem::path& path, PngDepth depth) {
  AtomicFile file(path);
  PngFailure failure;
  if (!encodeImage(image, depth, file.stream(), failure)) {
    throw InputError(path.string(), "", std::string("cannot write PNG: ") + failure.message);
  }
  file.commit();
}

std::string pngBytes(const Image& image, PngDepth depth) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&buffer, &size);
  if (out == nullptr) throw std::bad_alloc();
  PngFailure failure;
  const bool coded = encodeImage(image, depth, out, failure);
  std::fclose(out);
  std::string bytes(buffer, size);
  std::free(buffer);
  if (!coded) throw std::runtime_error(std::string("cannot code PNG: ") + failure.message);
  return bytes;
}

Image readPng(const ImageSource& source) {
  PngReading reading;
  PngLayout layout;
  auto unreadable = [&] {
    return InputError(source.name, "",
                      std::string("not a readable PNG: ") + reading.failure.message);
  };
  if (!startPng(reading, source.stream, layout)) throw unreadable();
  admitImageSize(source, layout.width, layout.height);
  Image image(int(layout.width), int(layout.height), Image::Unset());
  if (!decodePng(reading, layout, image)) throw unreadable();
  return image;
}

}  // namespace zelkan::host
