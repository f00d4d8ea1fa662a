/*
 * Exercises reading and writing PNG, EXR and JPEG pictures, replacing output files whole, and the
 * limits on picture size. Files come from the host's own writers, from libpng and libjpeg driven
 * directly, or from bytes put together by hand, so the reader is also checked against encoders
 * other than its own. Readable files are compared pixel by pixel with values worked out here;
 * unreadable ones must end in an InputError that carries the path and the reason. The tests that
 * write files do so in a ScratchDirectory, whose list of names then shows whether anything was
 * left behind. Peak memory is measured in a child process, and the one test that raises the stop
 * request clears it again for those after it.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on
#include <png.h>
#include <zlib.h>

#include "ChildProcess.h"
#include "ScratchDirectory.h"
#include "host/core/InputError.h"
#include "host/core/StopRequest.h"
#include "host/image/AtomicFile.h"
#include "host/image/ExrFile.h"
#include "host/image/ImageFiles.h"

namespace {

using zelkan::host::AtomicFile;
using zelkan::host::Image;
using zelkan::host::InputError;
using zelkan::host::PngDepth;
using zelkan::host::Rgba;

// A file that cannot be opened gives an empty string, the same as an empty file, so callers
// compare with contents they know not to be empty.
std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A 3x2 image whose samples are distinct 16-bit levels, k / 65535.
Image sixteenBitLevels() {
  Image image(3, 2);
  int k = 0;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      // The 24 samples use k = 0 to 23, and 23 * 2731 = 62813 stays below 65536, so the remainder
      // changes nothing and no level repeats. A braced list is evaluated left to right: pixel (1,
      // 0) takes k = 4, 5, 6, 7 for red, green, blue and alpha.
      auto level = [&] { return float(k++ * 2731 % 65536) / 65535.0f; };
      image.at(x, y) = {level(), level(), level(), level()};
    }
  }
  return image;
}

TEST(PngFile, SixteenBitRoundTripGivesBackEveryLevelExactly) {
  ScratchDirectory dir;
  const Image written = sixteenBitLevels();
  writeImage(written, dir / "levels.png", PngDepth::Sixteen);
  const Image read = zelkan::host::readImage(dir / "levels.png");
  ASSERT_EQ(read.width(), 3);
  ASSERT_EQ(read.height(), 2);
  // Compared without a tolerance: the writer has to recover each integer level from its float, and
  // the reader has to arrive at the same float as float(level) / 65535.0f.
  EXPECT_EQ(read.pixels(), written.pixels());
}

TEST(PngFile, EightBitWriteRoundsClampsAndStoresRowZeroFirst) {
  ScratchDirectory dir;
  Image image(1, 2);
  image.at(0, 0) = {0.5f, 1.5f, -0.25f, 1.0f};
  // NaN is expected to be stored as 0. This row differs from the one above, so a file written
  // bottom row first would fail.
  image.at(0, 1) = {0.2f, std::nanf(""), 1.0f, 0.0f};
  writeImage(image, dir / "eight.png", PngDepth::Eight);
  const Image read = zelkan::host::readImage(dir / "eight.png");
  // 0.5 * 255 = 127.5 rounds away from zero to 128; 0.2 * 255 = 51.
  EXPECT_EQ(read.at(0, 0), (Rgba{128 / 255.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_EQ(read.at(0, 1), (Rgba{51 / 255.0f, 0.0f, 1.0f, 0.0f}));
}

// A PNG layout written by libpng itself: the samples stored at each pixel (one per channel of
// the colour type, at the bit depth) and the RGBA the host must read there, worked out from the
// format's rules: levels scaled to 0..1, grey repeated into red, green and blue, a low-depth grey
// widened by repeating its bits (4-bit v is 8-bit 17 v), palette entries looked up, tRNS giving
// palette alpha or making the one keyed colour transparent, and opaque alpha where none is stored.
struct PngFormatCase {
  const char* name;
  int colorType, bitDepth;
  std::vector<png_color> palette;
  std::vector<png_byte> paletteAlpha;
  // A grey case sets only the last member, gray; an RGB case sets red, green and blue. Palette
  // cases leave it empty and use paletteAlpha instead.
  std::optional<png_color_16> keyColour;
  // Gives the samples in the file's channel order, each of which has to fit in bitDepth bits:
  // packPngRow does not mask them, so a larger one would spill into its neighbour.
  std::function<std::vector<unsigned>(int x, int y)> stored;
  std::function<Rgba(int x, int y)> expected;
};

// The stored samples of one row, packed most significant bits first, 16-bit ones big-endian.
std::vector<png_byte> packPngRow(const PngFormatCase& c, int y, int width) {
  std::vector<png_byte> row;
  unsigned bits = 0, used = 0;
  for (int x = 0; x < width; ++x) {
    for (unsigned sample : c.stored(x, y)) {
      if (c.bitDepth == 16) {
        row.insert(row.end(), {png_byte(sample >> 8), png_byte(sample & 0xff)});
        continue;
      }
      // Samples gather from the left until a byte is full. The depths used here below 16 are 1, 4
      // and 8, which all divide 8, so used reaches exactly 8. In row 0 of Grey4 the samples 0, 3,
      // 6, 9 become the bytes 0x03 and 0x69.
      bits = (bits << c.bitDepth) | sample;
      used += unsigned(c.bitDepth);
      if (used == 8) {
        row.push_back(png_byte(bits));
        bits = used = 0;
      }
    }
  }
  // PNG starts each row on a new byte, so leftover bits move to the top of a last one. Row 0 of
  // Grey1 has 11 one-bit samples: eight fill 0x55, and the remaining 0, 1, 0 shifted left by 5
  // give 0x40.
  if (used > 0) row.push_back(png_byte(bits << (8 - used)));
  return row;
}

// An ASSERT or FAIL in here returns only from this function. The calling test goes on and then
// meets the missing or incomplete file.
void writeFormatPng(const std::filesystem::path& path, const PngFormatCase& c, int width,
                    int height, bool interlaced) {
  std::vector<std::vector<png_byte>> rows;
  for (int y = 0; y < height; ++y) rows.push_back(packPngRow(c, y, width));
  // The pointers lead into rows, which therefore has to stay unchanged until png_write_image is
  // done.
  std::vector<png_bytep> rowPointers;
  for (auto& row : rows) rowPointers.push_back(row.data());
  FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to here with a non-zero result. The vectors are built
  // before this point and no object with a destructor is made after it, so the jump skips no
  // clean-up.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    FAIL() << "libpng could not write " << path;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), c.bitDepth, c.colorType,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!c.palette.empty()) png_set_PLTE(png, info, c.palette.data(), int(c.palette.size()));
  // One tRNS call serves both uses: a palette case passes its alphas and no colour, a keyed case
  // passes zero alphas and its colour. Palette entries beyond the given alphas are opaque.
  if (!c.paletteAlpha.empty() || c.keyColour) {
    png_set_tRNS(png, info, c.paletteAlpha.data(), int(c.paletteAlpha.size()),
                 c.keyColour ? &*c.keyColour : nullptr);
  }
  png_write_info(png, info);
  // libpng runs all seven Adam7 passes itself from complete rows, so the same rows serve both
  // layouts.
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered data may reach the disk only on closing, so a full disk can show up first in this
  // result.
  ASSERT_EQ(std::fclose(out), 0);
}

// levels is the highest level, 255 or 65535, not the number of levels: greyLevel(255, 255.0f) is
// exactly 1.
Rgba greyLevel(unsigned level, float levels, float alpha = 1.0f) {
  const float v = float(level) / levels;
  return {v, v, v, alpha};
}

// Eight entries whose red, green and blue differ: entry i is (30 i, 255 - 30 i, 7 i).
std::vector<png_color> eightColours() {
  std::vector<png_color> colours;
  for (int i = 0; i < 8; ++i)
    colours.push_back({png_byte(30 * i), png_byte(255 - 30 * i), png_byte(7 * i)});
  return colours;
}

// Each entry states its picture twice, as stored samples and as expected colours, and the two must
// be changed together. The formulas stay within the bit depth for x up to 10 and y up to 8:
// GreyAlpha8 reaches 20 * 10 + 6 * 8 = 248 and Grey16KeyedTransparent 48806. A larger test picture
// would need new ones.
const PngFormatCase kPngFormats[] = {
    {"Grey1",
     PNG_COLOR_TYPE_GRAY,
     1,
     {},
     {},
     std::nullopt,
     [](int x, int y) { return std::vector<unsigned>{unsigned(x + y) % 2}; },
     [](int x, int y) {
       return (x + y) % 2 ? Rgba{1, 1, 1, 1} : Rgba{0, 0, 0, 1};
     }},
    {"Grey4",
     PNG_COLOR_TYPE_GRAY,
     4,
     {},
     {},
     std::nullopt,
     [](int x, int y) { return std::vector<unsigned>{unsigned(3 * x + y) % 16}; },
     [](int x, int y) { return greyLevel(17 * (unsigned(3 * x + y) % 16), 255.0f); }},
    {"Grey16KeyedTransparent",
     PNG_COLOR_TYPE_GRAY,
     16,
     {},
     {},
     png_color_16{0, 0, 0, 0, 1000},
     [](int x, int y) {
       // Only the diagonal may hold the key. Elsewhere 1000 never occurs: with x = 0 the values
       // step from 977 to 1954, and with x = 1 they begin at 4099.
       return std::vector<unsigned>{x == y ? 1000u : unsigned(x * 4099 + y * 977)};
     },
     [](int x, int y) {
       return x == y ? greyLevel(1000, 65535.0f, 0.0f)
                     : greyLevel(unsigned(x * 4099 + y * 977), 65535.0f);
     }},
    {"GreyAlpha8",
     PNG_COLOR_TYPE_GRAY_ALPHA,
     8,
     {},
     {},
     std::nullopt,
     [](int x, int y) {
       return std::vector<unsigned>{unsigned(20 * x + 6 * y), unsigned(5 * x + 25 * y)};
     },
     [](int x, int y) {
       return greyLevel(unsigned(20 * x + 6 * y), 255.0f, float(5 * x + 25 * y) / 255.0f);
     }},
    {"Palette4WithAlpha",
     PNG_COLOR_TYPE_PALETTE,
     4,
     eightColours(),
     {0, 100, 255},
     std::nullopt,
     [](int x, int y) { return std::vector<unsigned>{unsigned(x + 2 * y) % 8}; },
     [](int x, int y) {
       // Eight palette entries but three alphas: pixel (2, 0) uses entry 2 with its stored alpha
       // 255, while pixel (1, 1) uses entry 3, colour (90, 165, 21), which has no alpha and must
       // read as opaque.
       const int i = (x + 2 * y) % 8;
       const float alpha[] = {0.0f, 100 / 255.0f, 1.0f};
       return Rgba{30 * i / 255.0f, (255 - 30 * i) / 255.0f, 7 * i / 255.0f,
                   i < 3 ? alpha[i] : 1.0f};
     }},
    {"Rgb8Keyed",
     PNG_COLOR_TYPE_RGB,
     8,
     {},
     {},
     png_color_16{0, 10, 20, 30, 0},
     [](int x, int y) {
       // Other pixels share the key's blue of 30, but their red is a multiple of 20 and so never
       // 10. A reader that compared only part of the colour would make some of them transparent.
       return x == 2 * y ? std::vector<unsigned>{10, 20, 30}
                         : std::vector<unsigned>{unsigned(20 * x), unsigned(25 * y), 30};
     },
     [](int x, int y) {
       return x == 2 * y ? Rgba{10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 0.0f}
                         : Rgba{20 * x / 255.0f, 25 * y / 255.0f, 30 / 255.0f, 1.0f};
     }},
    {"Rgb16",
     PNG_COLOR_TYPE_RGB,
     16,
     {},
     {},
     std::nullopt,
     [](int x, int y) {
       return std::vector<unsigned>{unsigned(6007 * x), unsigned(7001 * y), 65535};
     },
     [](int x, int y) {
       return Rgba{6007 * x / 65535.0f, 7001 * y / 65535.0f, 1.0f, 1.0f};
     }},
    {"Rgba8",
     PNG_COLOR_TYPE_RGB_ALPHA,
     8,
     {},
     {},
     std::nullopt,
     [](int x, int y) {
       return std::vector<unsigned>{unsigned(20 * x), unsigned(25 * y), unsigned(x * y), 200};
     },
     [](int x, int y) {
       return Rgba{20 * x / 255.0f, 25 * y / 255.0f, float(x * y) / 255.0f, 200 / 255.0f};
     }},
};

class PngFormat : public testing::TestWithParam<PngFormatCase> {};

// Both layouts of the picture: row after row, and interlaced (every pass non-empty at 11 x 9).
TEST_P(PngFormat, ReadsEveryPixelAsTheFormatDefinesItWithOrWithoutInterlacing) {
  ScratchDirectory dir;
  const PngFormatCase& c = GetParam();
  const int width = 11, height = 9;
  writeFormatPng(dir / "plain.png", c, width, height, false);
  writeFormatPng(dir / "interlaced.png", c, width, height, true);
  // Byte 28 follows the 8-byte signature, the chunk's length and type (8), width and height (8),
  // and the depth, colour type, compression and filter bytes (4). Without this check the second
  // file might be a plain one and the comparison below would prove nothing.
  ASSERT_EQ(fileBytes(dir / "interlaced.png").at(28), 1) << "the header's interlace method";
  const Image plain = zelkan::host::readImage(dir / "plain.png");
  const Image interlaced = zelkan::host::readImage(dir / "interlaced.png");
  ASSERT_EQ(plain.width(), width);
  ASSERT_EQ(plain.height(), height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      EXPECT_EQ(plain.at(x, y), c.expected(x, y)) << "at " << x << "," << y;
    }
  }
  ASSERT_EQ(interlaced.width(), width);
  ASSERT_EQ(interlaced.height(), height);
  // The plain picture has been checked against the expected colours above, so equality with it is
  // enough here.
  EXPECT_EQ(interlaced.pixels(), plain.pixels());
}

INSTANTIATE_TEST_SUITE_P(Formats, PngFormat, testing::ValuesIn(kPngFormats),
                         [](const testing::TestParamInfo<PngFormatCase>& info) {
                           return info.param.name;
                         });

TEST(ExrFile, FloatRoundTripKeepsValuesOutsideZeroToOne) {
  ScratchDirectory dir;
  Image image(2, 1);
  // 0.1 and 1/3 have no exact half-float form and 1e6 lies beyond the half range, so the exact
  // comparison below passes only if full 32-bit floats are stored.
  image.at(0, 0) = {-1.5f, 0.1f, 1e6f, 0.5f};
  image.at(1, 0) = {3.25f, 1.0f / 3.0f, 0.0f, 1.0f};
  // The upper-case extension has to select EXR all the same, and the PNG depth passed along must
  // not reduce the samples.
  writeImage(image, dir / "float.EXR", PngDepth::Eight);
  EXPECT_EQ(fileBytes(dir / "float.EXR").substr(0, 4), std::string("\x76\x2f\x31\x01", 4));
  EXPECT_EQ(zelkan::host::readImage(dir / "float.EXR").pixels(), image.pixels());
}

// An independent encoder: libjpeg itself. Every row of the width x height picture is row (of
// components samples a pixel); configure sets the compression up after its defaults.
void writeJpeg(const std::filesystem::path& path, int width, int height, int components,
               const std::vector<JSAMPLE>& row,
               const std::function<void(jpeg_compress_struct&)>& configure) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // The standard handler ends the process on a fatal encoder error, so no error comes back to the
  // caller.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  FILE* out = std::fopen(path.c_str(), "wb");
  jpeg_stdio_dest(&info, out);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = components;
  // The colour space has to be set before jpeg_set_defaults, which derives the file's own colour
  // space and component settings from it. configure comes after, or the defaults would overwrite
  // its choices.
  info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  configure(info);
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines advances next_scanline, which is what ends this loop. The same row goes
  // in each time; the cast is there because the library's row type is not const.
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {const_cast<JSAMPLE*>(row.data())};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Finishing still writes the last data and the end marker through out, so the file is closed
  // only afterwards.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(out);
}

// A flat colour at full quality.
void writeFlatJpeg(const std::filesystem::path& path, int width, int height, JSAMPLE r, JSAMPLE g,
                   JSAMPLE b) {
  std::vector<JSAMPLE> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), {r, g, b});
  writeJpeg(path, width, height, 3, row,
            [](jpeg_compress_struct& info) { jpeg_set_quality(&info, 100, TRUE); });
}

TEST(JpegFile, ReadsAFlatColourWithinCompressionError) {
  ScratchDirectory dir;
  writeFlatJpeg(dir / "flat.jpg", 16, 8, 200, 100, 50);
  const Image image = zelkan::host::readImage(dir / "flat.jpg");
  ASSERT_EQ(image.width(), 16);
  ASSERT_EQ(image.height(), 8);
  for (const Rgba& p : image.pixels()) {
    // Even a flat colour shifts a little, as JPEG rounds it on the way to luma and chroma and
    // back; two levels of 255 are allowed. JPEG stores no alpha, so that is exactly 1.
    EXPECT_NEAR(p.r * 255.0f, 200.0f, 2.0f);
    EXPECT_NEAR(p.g * 255.0f, 100.0f, 2.0f);
    EXPECT_NEAR(p.b * 255.0f, 50.0f, 2.0f);
    EXPECT_EQ(p.a, 1.0f);
  }
}

// A grey 16 x 16 progressive JPEG of 631 scans: the DC scan, then each of the 63 AC
// coefficients in a first scan and nine refinements of one bit each. Valid, and costly: each
// scan is a pass over the whole picture.
void writeJpegOfManyScans(const std::filesystem::path& path) {
  std::vector<jpeg_scan_info> scans;
  scans.push_back({1, {0}, 0, 0, 0, 0});
  for (int k = 1; k < 64; ++k) {
    // The last two numbers are the bit position known before the scan and the one reached by it.
    // Coefficient k comes first without its low nine bits (0, 9), then (9, 8), (8, 7) and so on to
    // (1, 0), each adding one bit: ten scans, and 1 + 63 * 10 = 631 in all.
    scans.push_back({1, {0}, k, k, 0, 9});
    for (int bit = 9; bit > 0; --bit) scans.push_back({1, {0}, k, k, bit, bit - 1});
  }
  std::vector<JSAMPLE> row(16);
  for (int x = 0; x < 16; ++x) row[size_t(x)] = JSAMPLE(x * 16);
  writeJpeg(path, 16, 16, 1, row, [&scans](jpeg_compress_struct& info) {
    // libjpeg keeps this pointer rather than a copy and uses it until compression ends. scans
    // outlives that, as writeJpeg finishes before it returns.
    info.scan_info = scans.data();
    info.num_scans = int(scans.size());
  });
}

TEST(JpegFile, AFileOfMoreScansThanAnEncoderWritesIsRefused) {
  ScratchDirectory dir;
  writeJpegOfManyScans(dir / "scans.jpg");
  try {
    zelkan::host::readImage(dir / "scans.jpg");
    FAIL() << "read";
  } catch (const InputError& e) {
    EXPECT_EQ(e.rule(), "not a readable JPEG: more than 500 scans");
  }
}

struct AdmissionCase {
  // Also the file's name in the scratch directory, with a one-letter stem: the suite's test names
  // are cut from it by position.
  const char* name;
  void (*write)(const std::filesystem::path&);
};

class ImageAdmission : public testing::TestWithParam<AdmissionCase> {};

// The reader asks with the picture's size before holding it, and a refusal is its error.
TEST_P(ImageAdmission, IsAskedWithTheSizeAndItsRefusalIsTheError) {
  ScratchDirectory dir;
  const std::filesystem::path path = dir / GetParam().name;
  GetParam().write(path);
  std::vector<std::pair<int, int>> asked;
  try {
    // A non-empty answer refuses the picture and becomes the error's rule; an empty one, as in the
    // last line of this test, lets the read go on.
    zelkan::host::readImage(path, [&asked](int width, int height) {
      asked.emplace_back(width, height);
      return std::string("too large for this test");
    });
    FAIL() << "read";
  } catch (const InputError& e) {
    EXPECT_EQ(e.file(), path.string());
    EXPECT_EQ(e.rule(), "too large for this test");
  }
  // Asked exactly once, width first: the sides differ, so swapped arguments would show.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{24, 16}}));
  EXPECT_EQ(zelkan::host::readImage(path, [](int, int) { return std::string(); }).width(), 24);
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageAdmission,
                         testing::Values(AdmissionCase{"a.png",
                                                       [](const std::filesystem::path& p) {
                                                         writePng(Image(24, 16), p,
                                                                  PngDepth::Eight);
                                                       }},
                                         AdmissionCase{"a.exr",
                                                       [](const std::filesystem::path& p) {
                                                         zelkan::host::writeExr(Image(24, 16), p);
                                                       }},
                                         AdmissionCase{"a.jpg",
                                                       [](const std::filesystem::path& p) {
                                                         writeFlatJpeg(p, 24, 16, 1, 2, 3);
                                                       }}),
                         [](const testing::TestParamInfo<AdmissionCase>& info) {
                           // Drops "a." to leave png, exr or jpg, since a test name may not
                           // contain a dot.
                           return std::string(info.param.name).substr(2);
                         });

// The byte order of PNG's integers: 4096, which is 0x00001000, becomes 00 00 10 00.
std::string bigEndian(uint32_t v) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += char((v >> shift) & 0xff);
  return bytes;
}

// A chunk with its length and CRC: type and data as given.
std::string pngChunk(const std::string& typeAndData) {
  // The CRC covers the type and the data but not the length, and the length counts the data alone,
  // hence the 4 taken off below. "IDAT" by itself gives a chunk of length 0. The argument needs at
  // least the four type letters, or the subtraction would wrap.
  const uLong crc =
      crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), uInt(typeAndData.size()));
  return bigEndian(uint32_t(typeAndData.size() - 4)) + typeAndData + bigEndian(uint32_t(crc));
}

// A PNG declaring the given size (8-bit RGBA) whose image data is missing.
std::string pngHeaderOnly(uint32_t width, uint32_t height) {
  // The explicit counts matter: the five bytes that end the header include zeros, at which a plain
  // C string would stop.
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         pngChunk("IHDR" + bigEndian(width) + bigEndian(height) +
                  std::string("\x08\x06\x00\x00\x00", 5)) +
         pngChunk("IDAT");
}

struct BadImageCase {
  const char* name;
  std::string bytes;  // written as the file unless it is a directory case
  // A part of the message that has to appear somewhere in what(), not the whole text.
  const char* expected;
};

class BadImageFile : public testing::TestWithParam<BadImageCase> {};

TEST_P(BadImageFile, GivesAnErrorNamingTheFileAndTheReason) {
  ScratchDirectory dir;
  const BadImageCase& c = GetParam();
  const std::filesystem::path path = dir / c.name;
  // Two values of bytes are instructions rather than contents. An empty string is not one of them:
  // it is written as an empty file.
  if (c.bytes == "<directory>") {
    std::filesystem::create_directory(path);
  } else if (c.bytes != "<missing>") {
    dir.writeFile(c.name, c.bytes);
  }
  try {
    zelkan::host::readImage(path);
    FAIL() << "no error for " << c.name;
  } catch (const InputError& e) {
    EXPECT_EQ(e.file(), path.string());
    EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
  }
}

// Runs while the test cases are being registered, before any test, so it uses a directory of its
// own and hands back only the bytes.
std::string truncatedPng() {
  ScratchDirectory dir;
  writePng(sixteenBitLevels(), dir / "whole.png", PngDepth::Sixteen);
  const std::string whole = fileBytes(dir / "whole.png");
  // The closing IEND chunk takes 12 bytes, so cutting 20 also damages the chunk before it.
  return whole.substr(0, whole.size() - 20);
}

std::string truncatedJpeg() {
  ScratchDirectory dir;
  writeFlatJpeg(dir / "whole.jpg", 64, 64, 10, 20, 30);
  const std::string whole = fileBytes(dir / "whole.jpg");
  return whole.substr(0, whole.size() / 2);
}

// The two oversized headers fail for different reasons: 100000 is too long for a side, while 16384
// is an accepted side and only the product 16384 * 16384 is too large. Both files carry no pixels,
// so the refusal has to come from the header.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadImageFile,
    testing::Values(BadImageCase{"missing.png", "<missing>", "cannot open"},
                    BadImageCase{"folder.png", "<directory>", "is a directory"},
                    BadImageCase{"empty.png", "", "not a PNG, JPEG or EXR file"},
                    BadImageCase{"text.png", "hello, world", "not a PNG, JPEG or EXR file"},
                    BadImageCase{"cut.png", truncatedPng(), "not a readable PNG"},
                    BadImageCase{"cut.jpg", truncatedJpeg(), "not a readable JPEG"},
                    BadImageCase{"huge.png", pngHeaderOnly(100000, 100000), "larger than the host"},
                    BadImageCase{"wide.png", pngHeaderOnly(16384, 16384), "larger than the host"},
                    BadImageCase{"cut.exr", "\x76\x2f\x31\x01garbage", "not a readable EXR"}),
    [](const testing::TestParamInfo<BadImageCase>& info) {
      std::string name = info.param.name;
      // Keeps the extension in the name, as in cut_png, cut_jpg and cut_exr, which would otherwise
      // collide. isalnum is undefined for negative values, hence the cast.
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// The first rows of a 16384 x 4096 16-bit RGBA picture (1 GiB as the host holds it), compressed
// as a stream that goes on, and then the file ends: what a download cut short looks like.
std::string largePngCutAfterRows(int rows) {
  const uint32_t width = 16384, height = 4096;
  std::string raw;
  for (int y = 0; y < rows; ++y) {
    raw += '\0';  // no filter
    // 16384 pixels of four 2-byte samples make 131072 bytes a row, 131073 with the filter byte;
    // four rows come to 524292 bytes.
    for (uint32_t x = 0; x < width * 8; ++x) raw += char((x * 7 + uint32_t(y)) & 0xff);
  }
  std::string compressed(compressBound(uLong(raw.size())), '\0');
  z_stream stream{};
  deflateInit(&stream, Z_BEST_SPEED);
  stream.next_in = reinterpret_cast<Bytef*>(raw.data());
  stream.avail_in = uInt(raw.size());
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = uInt(compressed.size());
  // A sync flush puts out everything compressed so far without marking the end of the stream.
  // Z_FINISH would instead make a complete stream that is merely too short for the picture.
  deflate(&stream, Z_SYNC_FLUSH);
  compressed.resize(stream.total_out);
  deflateEnd(&stream);
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         pngChunk("IHDR" + bigEndian(width) + bigEndian(height) +
                  std::string("\x10\x06\x00\x00\x00", 5)) +
         pngChunk("IDAT" + compressed);
}

// What a read did in a child process of its own: the error's rule ("" when the read succeeded)
// and how far the peak resident size rose over the child's size at the fork.
struct IsolatedRead {
  std::string rule;
  long peakGrowthKb = 0;
};

// The peak resident size never goes down within a process, so in the test process an earlier,
// larger peak would hide what this read costs.
IsolatedRead readInChild(const std::filesystem::path& path) {
  const std::optional<std::string> report = answerOfChild([&path] {
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    std::string rule;
    try {
      zelkan::host::readImage(path);
    } catch (const InputError& e) {
      rule = e.rule();
    } catch (const std::exception& e) {
      // Marked apart from a proper refusal, so that a test looking for a reader's message fails
      // and shows what was thrown.
      rule = std::string("not an InputError: ") + e.what();
    }
    getrusage(RUSAGE_SELF, &after);
    return std::to_string(after.ru_maxrss - before.ru_maxrss) + " " + rule;
  });
  if (!report) return {"the child failed", 0};
  // Only the first space separates: the number has none, but the rule may. "5120 not a readable
  // PNG: x" gives 5120 and the whole text after it.
  const size_t space = report->find(' ');
  return {report->substr(space + 1), std::stol(report->substr(0, space))};
}

// The file holds 4 of 4096 rows: refusing it must not cost anything near the whole picture.
TEST(PngFile, ACutFileClaimingALargePictureIsRefusedWithoutHoldingThePicture) {
  ScratchDirectory dir;
  dir.writeFile("cut-large.png", largePngCutAfterRows(4));
  const IsolatedRead read = readInChild(dir / "cut-large.png");
  EXPECT_EQ(read.rule.rfind("not a readable PNG: ", 0), 0u) << read.rule;
  // AddressSanitizer's shadow memory for the picture's address range counts as resident.
  if (!kAddressSanitizer) {
    // 64 MiB leaves room for decoder buffers and the rows that are there, yet is a sixteenth of
    // the 1 GiB the whole picture would take.
    EXPECT_LT(read.peakGrowthKb, 64 * 1024) << "peak resident growth in KiB";
  }
}

// Damaged copies of good files (bytes changed or the file cut short at pseudo-random places)
// either still read or give an InputError naming the file: never another exception or a crash.
TEST(ImageFiles, DamagedFilesAreRefusedCleanly) {
  ScratchDirectory dir;
  Image picture(24, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 24; ++x) picture.at(x, y) = {x / 23.0f, y / 15.0f, 0.5f, 1.0f};
  }
  writePng(picture, dir / "good.png", PngDepth::Sixteen);
  zelkan::host::writeExr(picture, dir / "good.exr");
  writeFlatJpeg(dir / "good.jpg", 24, 16, 90, 120, 200);
  // A fixed start makes every run damage the files in the same way, so a failure can be repeated.
  uint32_t state = 99;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    // The low bits of a generator that wraps at a power of two repeat after few steps, so they are
    // dropped.
    return state >> 8;
  };
  for (const char* name : {"good.png", "good.exr", "good.jpg"}) {
    const std::string good = fileBytes(dir / name);
    for (int trial = 0; trial < 150; ++trial) {
      std::string bytes = good;
      // A third of the trials cut the file to between 0 and size - 1 bytes; the others overwrite
      // one to four bytes, sometimes with the value already there.
      if (trial % 3 == 0) {
        bytes.resize(next() % bytes.size());
      } else {
        for (int edits = 1 + int(next() % 4); edits > 0; --edits) {
          bytes[next() % bytes.size()] = char(next() & 0xff);
        }
      }
      // The name has no extension, so the format can only be recognised from the contents, which
      // the edits may have changed.
      dir.writeFile("damaged", bytes);
      try {
        zelkan::host::readImage(dir / "damaged");
      } catch (const InputError& e) {
        // Only InputError is caught: any other exception leaves the test body and fails the test.
        EXPECT_EQ(e.file(), (dir / "damaged").string());
      }
    }
  }
}

struct UnwritableCase {
  const char* name;
  const char* target;  // below the scratch directory
  const char* expected;
};

class UnwritableOutput : public testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableOutput, FailsNamingTheFileAndLeavesNothingBehind) {
  ScratchDirectory dir;
  dir.writeFile("plain-file", "x");
  // The loop below swaps the target's extension, so the case that writes onto a directory needs
  // one under each name.
  std::filesystem::create_directory(dir / "existing-dir.png");
  std::filesystem::create_directory(dir / "existing-dir.exr");
  const std::set<std::string> before = dir.names();
  const std::filesystem::path target = dir.path() / GetParam().target;
  for (const char* extension : {".png", ".exr"}) {
    const std::filesystem::path path = std::filesystem::path(target).replace_extension(extension);
    try {
      writeImage(sixteenBitLevels(), path, PngDepth::Eight);
      FAIL() << "no error writing " << path;
    } catch (const InputError& e) {
      EXPECT_EQ(e.file(), path.string());
      EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
    // Checked after each format: neither a partial output nor a temporary file may remain.
    EXPECT_EQ(dir.names(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableOutput,
    testing::Values(UnwritableCase{"NoSuchDirectory", "absent/out.png", "No such file"},
                    UnwritableCase{"BelowAFile", "plain-file/out.png", "Not a directory"},
                    UnwritableCase{"OntoADirectory", "existing-dir.png", "is a directory"}),
    [](const testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });

TEST(AtomicFile, UncommittedFileLeavesNoTraceAndKeepsTheOldTarget) {
  ScratchDirectory dir;
  dir.writeFile("out.png", "old");
  {
    AtomicFile file(dir / "out.png");
    std::fputs("partial", file.stream());
    // While the write is open there are two names: the untouched target and the file that receives
    // the new data. Leaving the block without commit has to remove the second.
    EXPECT_EQ(dir.names().size(), 2u);
  }
  EXPECT_EQ(dir.names(), std::set<std::string>{"out.png"});
  EXPECT_EQ(fileBytes(dir / "out.png"), "old");
}

TEST(AtomicFile, AStopRequestBeforeCommitAbandonsTheWrite) {
  ScratchDirectory dir;
  dir.writeFile("out.png", "old");
  zelkan::host::requestStop();
  // EXPECT rather than ASSERT, so that the line after it runs even on failure; a request left
  // standing would also interrupt the writes of later tests.
  EXPECT_THROW(writePng(sixteenBitLevels(), dir / "out.png", PngDepth::Eight),
               zelkan::host::Interrupted);
  zelkan::host::clearStopRequest();
  EXPECT_EQ(dir.names(), std::set<std::string>{"out.png"});
  EXPECT_EQ(fileBytes(dir / "out.png"), "old");
}

TEST(AtomicFile, CommitReplacesTheTargetWhole) {
  ScratchDirectory dir;
  dir.writeFile("out.txt", "old");
  AtomicFile file(dir / "out.txt");
  std::fputs("new contents", file.stream());
  file.commit();
  // file is still in scope here, so commit itself must have written the data out and removed the
  // second name, not the destructor.
  EXPECT_EQ(dir.names(), std::set<std::string>{"out.txt"});
  EXPECT_EQ(fileBytes(dir / "out.txt"), "new contents");
}

TEST(ImageFiles, OutputExtensionMustBePngOrExr) {
  ScratchDirectory dir;
  EXPECT_EQ(zelkan::host::outputFormatFor("a/b.PNG"), zelkan::host::OutputFormat::Png);
  EXPECT_EQ(zelkan::host::outputFormatFor("b.exr"), zelkan::host::OutputFormat::Exr);
  try {
    writeImage(sixteenBitLevels(), dir / "out.tif", PngDepth::Eight);
    FAIL();
  } catch (const InputError& e) {
    EXPECT_NE(std::string(e.what()).find(".png, .exr, .jpg or .jpeg"), std::string::npos)
        << e.what();
  }
  // The extension has to be refused before any file is created.
  EXPECT_TRUE(dir.names().empty());
}

TEST(Image, RefusesSizesBeyondTheLimitsBeforeAllocating) {
  EXPECT_THROW(Image(100000, 100000), std::length_error);
  EXPECT_THROW(Image(0, 5), std::length_error);
  // Each side is within its limit here, but not the number of pixels. The last lines give the
  // exact bounds: 16384 * 4096 = 67108864 pixels pass, one more row does not, and a side of 16385
  // fails even at height 1.
  EXPECT_THROW(Image(16384, 16384), std::length_error);
  EXPECT_NO_THROW(Image(16384, 1));
  EXPECT_TRUE(zelkan::host::isAcceptedImageSize(16384, 4096));
  EXPECT_FALSE(zelkan::host::isAcceptedImageSize(16384, 4097));
  EXPECT_FALSE(zelkan::host::isAcceptedImageSize(16385, 1));
}

}  // namespace

namespace {

// The image fuzzer's corpus, its regression inputs included: each reads or is refused with an
// InputError naming it, as the fuzzer requires; the regression inputs (damaged or overreaching
// files) are all refused.
TEST(ImageFiles, EveryInputOfTheFuzzCorpusReadsOrIsRefused) {
  const std::filesystem::path corpus =
      std::filesystem::path(ZELKAN_SOURCE_DIR) / "fuzz" / "corpus" / "image";
  int regressions = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    // True only when the name begins with the prefix: rfind from position 0 can match nowhere
    // else.
    const bool regression = entry.path().filename().string().rfind("regression-", 0) == 0;
    regressions += regression ? 1 : 0;
    try {
      zelkan::host::readImage(entry.path());
      EXPECT_FALSE(regression) << entry.path() << " was read";
    } catch (const InputError& e) {
      EXPECT_EQ(e.file(), entry.path().string());
    }
  }
  // Without this, a corpus with no regression inputs, or with renamed ones, would pass with
  // nothing checked for refusal.
  EXPECT_GT(regressions, 0);
}

}  // namespace
