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
#include "host/image/ImageSource.h"
#include "host/image/PngBandWriter.h"
#include "host/image/PngCoding.h"

namespace zelkan::host {
namespace {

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

// Every pass of an interlaced picture, into rows that together hold all of it.
bool readPngPasses(PngReading& reading, png_bytepp rows) {
  if (setjmp(png_jmpbuf(reading.png))) return false;
  png_read_image(reading.png, rows);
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
    return finishPngReading(reading);
  }
  const std::unique_ptr<png_byte[]> bytes(new png_byte[layout.rowBytes * size_t(height)]);
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = bytes.get() + y * layout.rowBytes;
  if (!readPngPasses(reading, rows.data()) || !finishPngReading(reading)) return false;
  for (int y = 0; y < height; ++y) convertRow(rows[size_t(y)], layout.wide, image, y);
  return true;
}

}  // namespace

void writePng(const Image& image, const std::filesystem::path& path, PngDepth depth,
              Encoding encoding) {
  PngBandWriter writer(path, PicturePart::whole(image.width(), image.height()), depth, encoding);
  writer.write(image);
  writer.commit();
}

std::string pngBytes(const Image& image, PngDepth depth) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&buffer, &size);
  if (out == nullptr) throw std::bad_alloc();
  try {
    PngRowEncoder encoder(out, PicturePart::whole(image.width(), image.height()), depth,
                          Encoding::Linear, false);
    encoder.write(image);
    encoder.finish();
  } catch (const std::runtime_error& e) {
    std::fclose(out);
    std::free(buffer);
    throw std::runtime_error(std::string("cannot code PNG: ") + e.what());
  }
  std::fclose(out);
  std::string bytes(buffer, size);
  std::free(buffer);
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
