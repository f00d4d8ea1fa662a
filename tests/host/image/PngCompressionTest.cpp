#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/image/DeflatePiece.h"
#include "host/image/ImageFiles.h"
#include "host/image/ImageWriteThreads.h"
#include "host/image/PngFile.h"
#include "host/image/PngImageData.h"
#include "host/image/PngLevel.h"
#include "host/image/PngRowEncoder.h"
#include "host/image/PngRowFilter.h"

// PNG image data filtered and deflated in pieces on many threads: every file decodes to exactly
// the picture written, with libpng and with the host's reader, and is the same bytes for any
// thread count and any way its rows are handed over.
namespace {

using zelkan::host::Image;
using zelkan::host::PicturePart;
using zelkan::host::PngDepth;

unsigned maxLevel(PngDepth depth) { return depth == PngDepth::Sixteen ? 65535 : 255; }

// The level stored at sample c of pixel (x, y): smooth ramps (which the prediction filters
// suit), scattered values (which none does) and flat runs, so that rows take different filters.
unsigned levelAt(int x, int y, int c, PngDepth depth) {
  const unsigned top = maxLevel(depth);
  const unsigned scattered = unsigned(x * 2654435761u ^ y * 40503u ^ c * 977u) >> 7;
  switch (c) {
    case 0:
      return unsigned(x * 3 + y * 5) % (top + 1);
    case 1:
      return y % 3 == 0 ? scattered % (top + 1) : unsigned(x / 4) % (top + 1);
    case 2:
      return y < 2 ? 17 : scattered % (top + 1);
    default:
      return (x + y) % 7 == 0 ? 0 : top;
  }
}

Image levelsPicture(int width, int height, PngDepth depth) {
  Image image(width, height);
  const float top = float(maxLevel(depth));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.at(x, y) = {float(levelAt(x, y, 0, depth)) / top, float(levelAt(x, y, 1, depth)) / top,
                        float(levelAt(x, y, 2, depth)) / top, float(levelAt(x, y, 3, depth)) / top};
    }
  }
  return image;
}

// The file's samples as libpng decodes them with no transformation, one level per sample;
// empty (and the test failed) when libpng reports any error.
struct Decoded {
  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colorType = 0;
  std::vector<unsigned> levels;
};

struct MemoryReader {
  const std::string* bytes;
  size_t at = 0;
};

void readFromMemory(png_structp png, png_bytep data, size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (length > reader->bytes->size() - reader->at) png_error(png, "read past the end");
  std::copy_n(reader->bytes->data() + reader->at, length, data);
  reader->at += length;
}

[[noreturn]] void onError(png_structp png, png_const_charp message) {
  ADD_FAILURE() << "libpng: " << message;
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp message) { ADD_FAILURE() << "libpng: " << message; }

Decoded decodeWithLibpng(const std::string& bytes) {
  Decoded decoded;
  MemoryReader reader{&bytes};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  png_infop info = png_create_info_struct(png);
  png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
  }
  png_set_read_fn(png, &reader, readFromMemory);
  png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  decoded.width = png_get_image_width(png, info);
  decoded.height = png_get_image_height(png, info);
  decoded.bitDepth = png_get_bit_depth(png, info);
  decoded.colorType = png_get_color_type(png, info);
  png_bytepp rows = png_get_rows(png, info);
  const size_t rowBytes = png_get_rowbytes(png, info);
  for (png_uint_32 y = 0; y < decoded.height; ++y) {
    for (size_t i = 0; i < rowBytes; i += decoded.bitDepth / 8) {
      decoded.levels.push_back(decoded.bitDepth == 16 ? (rows[y][i] << 8) | rows[y][i + 1]
                                                      : rows[y][i]);
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  EXPECT_EQ(reader.at, bytes.size()) << "bytes after the end of the PNG";
  return decoded;
}

// Restores the writer settings a test changes.
struct WriterSettings {
  explicit WriterSettings(int threads, int level = zelkan::host::kDefaultPngLevel) {
    zelkan::host::setImageWriteThreads(threads);
    zelkan::host::setPngLevel(level);
  }
  ~WriterSettings() {
    zelkan::host::setImageWriteThreads(1);
    zelkan::host::setPngLevel(zelkan::host::kDefaultPngLevel);
  }
};

// The bytes of image coded through the row encoder, handed over bandRows rows at a time.
std::string codedInBands(const Image& image, PngDepth depth, int bandRows) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&buffer, &size);
  {
    zelkan::host::PngRowEncoder encoder(out, PicturePart::whole(image.width(), image.height()),
                                        depth, zelkan::host::Encoding::Linear, false);
    for (int top = 0; top < image.height(); top += bandRows) {
      const int rows = std::min(bandRows, image.height() - top);
      Image band(image.width(), rows);
      for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < image.width(); ++x) band.at(x, y) = image.at(x, top + y);
      }
      encoder.write(band);
    }
    encoder.finish();
  }
  std::fclose(out);
  std::string bytes(buffer, size);
  std::free(buffer);
  return bytes;
}

struct RoundTripCase {
  const char* name;
  int width, height;
  PngDepth depth;
  int level;
};

class PngRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(PngRoundTrip, LibpngAndTheHostReaderGiveBackEveryLevelWritten) {
  const RoundTripCase& c = GetParam();
  const WriterSettings settings(4, c.level);
  const Image image = levelsPicture(c.width, c.height, c.depth);
  const std::string bytes = zelkan::host::pngBytes(image, c.depth);

  const Decoded decoded = decodeWithLibpng(bytes);
  ASSERT_EQ(decoded.width, png_uint_32(c.width));
  ASSERT_EQ(decoded.height, png_uint_32(c.height));
  EXPECT_EQ(decoded.bitDepth, int(c.depth));
  EXPECT_EQ(decoded.colorType, PNG_COLOR_TYPE_RGB_ALPHA);
  ASSERT_EQ(decoded.levels.size(), size_t(c.width) * c.height * 4);
  size_t wrong = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      for (int s = 0; s < 4; ++s) {
        wrong += decoded.levels[(size_t(y) * c.width + x) * 4 + s] != levelAt(x, y, s, c.depth);
      }
    }
  }
  EXPECT_EQ(wrong, 0u) << "samples libpng decodes differently from what was written";

  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("zelkan-png-round-trip-" + std::to_string(getpid()) + ".png");
  zelkan::host::writePng(image, path, c.depth);
  const Image read = zelkan::host::readImage(path);
  std::filesystem::remove(path);
  EXPECT_TRUE(read.pixels() == image.pixels()) << "the host reads back another picture";
}

// Rows of one piece: 1000 px of 8 bits is 32 rows a piece; 16384 px of 16 bits is more than a
// piece and a deflate window a row; 5 px is 6241 rows a piece.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PngRoundTrip,
    testing::Values(RoundTripCase{"OnePixel8", 1, 1, PngDepth::Eight, 6},
                    RoundTripCase{"OnePixel16", 1, 1, PngDepth::Sixteen, 6},
                    RoundTripCase{"Small8Stored", 7, 3, PngDepth::Eight, 0},
                    RoundTripCase{"Odd8", 333, 77, PngDepth::Eight, 6},
                    RoundTripCase{"Odd16Smallest", 333, 77, PngDepth::Sixteen, 9},
                    RoundTripCase{"ManyPieces8Fastest", 1000, 150, PngDepth::Eight, 1},
                    RoundTripCase{"ManyPieces16", 1000, 150, PngDepth::Sixteen, 6},
                    RoundTripCase{"RowsLongerThanAPiece16", 16384, 3, PngDepth::Sixteen, 6},
                    RoundTripCase{"Narrow8", 5, 16000, PngDepth::Eight, 6}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

TEST(PngImageData, TheFileIsTheSameBytesForAnyThreadCount) {
  for (PngDepth depth : {PngDepth::Eight, PngDepth::Sixteen}) {
    const Image image = levelsPicture(1000, 150, depth);
    std::string reference;
    {
      const WriterSettings settings(1);
      reference = zelkan::host::pngBytes(image, depth);
    }
    for (int threads : {2, 5, 16}) {
      const WriterSettings settings(threads);
      EXPECT_TRUE(zelkan::host::pngBytes(image, depth) == reference)
          << int(depth) << " bits at " << threads << " threads";
    }
  }
}

// Bands that end inside a piece, on its last row, and just after it: the same file as the
// picture written whole (kept apart from the thread-count test, which also runs under
// ThreadSanitizer, where this one would only repeat it slowly).
TEST(PngImageData, TheFileIsTheSameBytesInAnyBanding) {
  for (PngDepth depth : {PngDepth::Eight, PngDepth::Sixteen}) {
    const Image image = levelsPicture(1000, 150, depth);
    const int pieceRows =
        int(zelkan::host::pngPieceRows(1000 * (depth == PngDepth::Eight ? 4 : 8)));
    std::string reference;
    {
      const WriterSettings settings(1);
      reference = zelkan::host::pngBytes(image, depth);
    }
    const WriterSettings settings(3);
    for (int bandRows : {1, 7, pieceRows - 1, pieceRows, pieceRows + 1, 150}) {
      EXPECT_TRUE(codedInBands(image, depth, bandRows) == reference)
          << int(depth) << " bits in bands of " << bandRows << " rows";
    }
  }
}

// Values on either side of every half level, and on it: each is stored as lround rounds it.
TEST(PngImageData, SamplesAreTheNearestLevelWithHalvesRoundedUp) {
  const WriterSettings settings(2);
  for (PngDepth depth : {PngDepth::Eight, PngDepth::Sixteen}) {
    const float top = float(maxLevel(depth));
    std::vector<float> values = {-1.0f, 0.0f, 1.0f, 2.0f};
    for (unsigned level = 0; level < maxLevel(depth); level += depth == PngDepth::Eight ? 1 : 97) {
      const float half = (float(level) + 0.5f) / top;
      values.insert(values.end(), {std::nextafter(half, 0.0f), half, std::nextafter(half, 1.0f)});
    }
    const int width = int((values.size() + 3) / 4);
    Image image(width, 1);
    for (size_t i = 0; i < values.size(); ++i) {
      zelkan::host::Rgba& p = image.at(int(i / 4), 0);
      float* const channels[] = {&p.r, &p.g, &p.b, &p.a};
      *channels[i % 4] = values[i];
    }
    const Decoded decoded = decodeWithLibpng(zelkan::host::pngBytes(image, depth));
    ASSERT_EQ(decoded.levels.size(), size_t(width) * 4);
    for (size_t i = 0; i < values.size(); ++i) {
      const float clamped = std::clamp(values[i], 0.0f, 1.0f);
      EXPECT_EQ(decoded.levels[i], unsigned(std::lround(clamped * top)))
          << int(depth) << " bits, value " << values[i];
    }
  }
}

TEST(PngImageData, ALowerLevelIsNoSmaller) {
  const Image image = levelsPicture(400, 200, PngDepth::Eight);
  size_t previous = 0;
  for (int level : {9, 6, 1, 0}) {
    const WriterSettings settings(4, level);
    const size_t size = zelkan::host::pngBytes(image, PngDepth::Eight).size();
    EXPECT_GE(size, previous) << "level " << level;
    previous = size;
  }
  // Stored: every filtered byte is in the file.
  EXPECT_GT(previous, size_t(400) * 200 * 4);
}

TEST(PngImageData, RowsMissingOrTooManyAreRefused) {
  FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  const Image band(9, 4);
  {
    zelkan::host::PngRowEncoder encoder(out, PicturePart::whole(9, 10), PngDepth::Eight,
                                        zelkan::host::Encoding::Linear, false);
    encoder.write(band);
    encoder.write(band);
    try {
      encoder.finish();
      ADD_FAILURE() << "a PNG of 8 of its 10 rows was finished";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("only 8 of its 10 rows"), std::string::npos) << e.what();
    }
    EXPECT_THROW(encoder.write(band), std::logic_error);
  }
  std::fclose(out);
}

// A row's filter: the type byte, then each byte less its prediction from the byte a pixel to
// the left (a), above (b) and above-left (c), worked out by hand.
struct FilterCase {
  const char* name;
  std::vector<uint8_t> above, row, filtered;
};

class PngRowFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(PngRowFilter, TakesTheFilterOfLeastMagnitude) {
  const FilterCase& c = GetParam();
  std::vector<uint8_t> out(c.row.size() + 1);
  zelkan::host::filterPngRow(c.row.data(), c.above.data(), c.row.size(), 4, out.data());
  EXPECT_EQ(out, c.filtered);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PngRowFilter,
    testing::Values(
        // Small bytes under zeros, then zeros: predicting from the left only adds to them, and
        // Up (zeros above) ties with None, which is first.
        FilterCase{"None",
                   {0, 0, 0, 0, 0, 0, 0, 0},
                   {1, 2, 1, 2, 0, 0, 0, 0},
                   {0, 1, 2, 1, 2, 0, 0, 0, 0}},
        // A flat row under zeros: a = the pixel to the left leaves only the first pixel.
        FilterCase{"Sub",
                   {0, 0, 0, 0, 0, 0, 0, 0},
                   {90, 90, 90, 90, 90, 90, 90, 90},
                   {1, 90, 90, 90, 90, 0, 0, 0, 0}},
        // The row above repeated: Up and Paeth both give zeros; the lower type wins.
        FilterCase{"UpBeforePaeth",
                   {10, 80, 150, 220, 30, 120, 60, 5},
                   {10, 80, 150, 220, 30, 120, 60, 5},
                   {2, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Each byte the mean of the one to its left and the one above: (a + b) / 2 exactly;
        // the first pixel has a = 0, so b / 2.
        FilterCase{"Average",
                   {100, 100, 100, 100, 20, 40, 60, 80},
                   {50, 50, 50, 50, 35, 45, 55, 65},
                   {3, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Paeth predicts from whichever of a, b, c is nearest a + b - c: b for the first pixel
        // (a = c = 0) and the second (c = a = 100), missing it by 2; a for the third (c = b),
        // which it matches, where Up misses by 2 again.
        FilterCase{"Paeth",
                   {100, 100, 100, 100, 60, 60, 60, 60, 60, 60, 60, 60},
                   {100, 100, 100, 100, 62, 62, 62, 62, 62, 62, 62, 62},
                   {4, 0, 0, 0, 0, 2, 2, 2, 2, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

TEST(DeflatePiece, TheHeaderIsZlibsOwnForEveryLevel) {
  const std::string data(1000, 'z');
  for (int level = 0; level <= 9; ++level) {
    std::vector<Bytef> stream(compressBound(uLong(data.size())));
    uLongf size = uLongf(stream.size());
    ASSERT_EQ(compress2(stream.data(), &size, reinterpret_cast<const Bytef*>(data.data()),
                        uLong(data.size()), level),
              Z_OK);
    const auto header = zelkan::host::zlibHeader(level);
    EXPECT_EQ(header[0], stream[0]) << "level " << level;
    EXPECT_EQ(header[1], stream[1]) << "level " << level;
  }
}

// Pieces of a stream of four copies of one block of noise: deflated apart with the history
// before each, they join into one stream zlib inflates to the data, and each copy after the
// first costs little, as matches reach back into the piece before.
TEST(DeflatePiece, PiecesJoinIntoOneStreamWhoseMatchesReachAcrossTheSeams) {
  constexpr size_t kBlock = 20000;
  std::vector<uint8_t> data;
  uint32_t state = 12345;
  for (size_t i = 0; i < kBlock; ++i)
    data.push_back(uint8_t((state = state * 1664525u + 1013904223u) >> 24));
  for (int copy = 1; copy < 4; ++copy) data.insert(data.end(), data.begin(), data.begin() + kBlock);
  zelkan::host::PieceDeflater deflater(6);
  for (const bool history : {true, false}) {
    const auto header = zelkan::host::zlibHeader(6);
    std::vector<uint8_t> stream(header.begin(), header.end());
    for (size_t begin = 0; begin < data.size(); begin += kBlock) {
      const size_t from =
          history ? begin - std::min(begin, zelkan::host::kDeflateWindowBytes) : begin;
      deflater.deflate({data.data() + from, begin - from}, {data.data() + begin, kBlock},
                       begin + kBlock == data.size(), stream);
    }
    const uLong adler = adler32(1, data.data(), uInt(data.size()));
    for (int shift = 24; shift >= 0; shift -= 8) stream.push_back(uint8_t(adler >> shift));
    if (history) {
      EXPECT_LT(stream.size(), kBlock + kBlock / 2) << "the copies were not matched";
      std::vector<uint8_t> inflated(data.size());
      uLongf size = uLongf(inflated.size());
      ASSERT_EQ(uncompress(inflated.data(), &size, stream.data(), uLong(stream.size())), Z_OK);
      EXPECT_EQ(size, data.size());
      EXPECT_TRUE(inflated == data);
    } else {
      EXPECT_GT(stream.size(), 4 * kBlock) << "pieces without history cannot match each other";
    }
  }
}

}  // namespace
