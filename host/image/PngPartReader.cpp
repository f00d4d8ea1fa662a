/*
 * Opens a PNG as a part of a larger picture and hands out its rows as stored. The constructor
 * reads everything before the image data, refuses a file whose layout or recorded place does not
 * fit, and fills file_. After that read moves down the rows and finish reads what follows them,
 * all on the same libpng state, so rows come once and in order. Failed libpng steps end in fail,
 * which throws.
 */
#include "host/image/PngPartReader.h"

#include <csetjmp>
#include <cstdio>
#include <optional>
#include <string>

#include "host/core/InputError.h"
#include "host/image/PartRegionText.h"

namespace zelkan::host {
namespace {

bool startPart(PngReading& reading, FILE* in) {
  png_structp png = reading.png;
  png_infop info = reading.info;
  // The null checks come first because png_jmpbuf needs a valid structure.
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, in);
  // Set before the header is read, since libpng checks the size against its limits there.
  png_set_user_limits(png, kPngMaxSide, kPngMaxSide);
  png_read_info(png, info);
  // No conversions are asked for, so rows arrive with the file's own samples, 16-bit ones
  // big-endian.
  png_read_update_info(png, info);
  return true;
}

// The text of the chunk named key, when the file has one.
std::optional<std::string> textChunk(const PngReading& reading, const char* key) {
  // The array belongs to libpng, so matches are returned as copies. Only text ahead of the image
  // data has been read by now; with none, count stays 0.
  png_textp texts = nullptr;
  int count = 0;
  png_get_text(reading.png, reading.info, &texts, &count);
  for (int i = 0; i < count; ++i) {
    if (std::string(texts[i].key) == key) return std::string(texts[i].text, texts[i].text_length);
  }
  return std::nullopt;
}

}  // namespace

PngPartReader::PngPartReader(const std::filesystem::path& path, std::unique_ptr<RegularFile> file)
    : stream_(std::move(file)) {
  file_.path = path;
  file_.format = OutputFormat::Png;
  const auto refuse = [&](const std::string& rule) {
    throw InputError(path.string(), "", "not a part file: " + rule);
  };
  if (!startPart(reading_, stream_->stream())) fail();
  const png_uint_32 width = png_get_image_width(reading_.png, reading_.info);
  const png_uint_32 height = png_get_image_height(reading_.png, reading_.info);
  const int bitDepth = png_get_bit_depth(reading_.png, reading_.info);
  // Since nothing is converted, the stored layout must already be the one pixelBytes counts on,
  // and an interlaced file would not give finished rows in one pass.
  if (png_get_color_type(reading_.png, reading_.info) != PNG_COLOR_TYPE_RGB_ALPHA ||
      (bitDepth != 8 && bitDepth != 16) ||
      png_get_interlace_type(reading_.png, reading_.info) != PNG_INTERLACE_NONE) {
    refuse("its pixels are not RGBA of 8 or 16 bits, in rows from the top");
  }
  file_.output.pngDepth = bitDepth == 16 ? PngDepth::Sixteen : PngDepth::Eight;
  file_.output.encoding =
      png_get_valid(reading_.png, reading_.info, PNG_INFO_sRGB) ? Encoding::Srgb : Encoding::Linear;
  const std::optional<std::string> region = textChunk(reading_, kPngRegionKey);
  const std::optional<std::string> fingerprint = textChunk(reading_, kPngFingerprintKey);
  if (!region || !fingerprint || fingerprint->empty()) {
    refuse(
        "it records no place and fingerprint (parts are baked or rendered with --region or "
        "--tile)");
  }
  const std::optional<PicturePart> place = parsePartRegionText(*region);
  // A region of W 1920 and H 256 needs a PNG of exactly 1920x256. The casts keep their values
  // because parsing has refused sizes below 1.
  if (!place || png_uint_32(place->rect.width) != width ||
      png_uint_32(place->rect.height) != height) {
    refuse("its " + std::string(kPngRegionKey) + " '" + *region +
           "' is not a region of its own size inside a picture");
  }
  file_.part = *place;
  // The parsed place has an empty fingerprint, so isPart holds only once this is set.
  file_.part.fingerprint = *fingerprint;
}

void PngPartReader::read(int count, unsigned char* rows, size_t rowStride) {
  for (int y = 0; y < count; ++y) {
    if (!readPngRow(reading_, rows + size_t(y) * rowStride)) fail();
  }
}

void PngPartReader::finish() {
  if (!finishPngReading(reading_)) fail();
}

void PngPartReader::fail() const {
  // The end-of-file flag is set only when a read ran past the end, so it tells a file that stops
  // early from one with bad data, for which libpng's own message is given.
  if (std::feof(stream_->stream())) {
    throw InputError(file_.path.string(), "",
                     "not a readable PNG: the file ends before its last row (is it cut short?)");
  }
  throw InputError(file_.path.string(), "",
                   std::string("not a readable PNG: ") + reading_.failure.message);
}

}  // namespace zelkan::host
