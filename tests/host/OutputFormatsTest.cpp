#include <Imath/half.h>
#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfInputFile.h>
#include <OpenEXR/ImfStandardAttributes.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "ScratchDirectory.h"
#include "host/image/ImageFiles.h"

// Every output format, depth and encoding written and read back through the host's own reader
// gives the values within the error its quantisation allows, computed here from the formats'
// definitions; what each file records of its encoding is read with the format's own library.
namespace {

using namespace zelkan::host;

// The sRGB curve from its definition, in double.
double srgb(double v) { return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

double clamped(double v) { return std::isnan(v) ? 0.0 : std::min(1.0, std::max(0.0, v)); }

// A 64 x 16 ramp of every level of 8 bits and many of 16 across each channel, values outside
// 0..1 and NaN in the first column, and an alpha of its own.
Image ramp() {
  Image image(64, 16);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const float t = float(y * image.width() + x) / float(image.width() * image.height() - 1);
      image.at(x, y) = {t, 1.0f - t, 0.5f * t + 0.25f, 0.25f + 0.75f * t};
    }
  }
  image.at(0, 0) = {-0.5f, 1.5f, NAN, 1.0f};
  return image;
}

struct FormatCase {
  const char* name;
  const char* file;
  OutputSettings settings;
  double step;  // the largest error the rounding allows, relative for halves
  bool srgb, half, jpeg;
};

OutputSettings with(PngDepth png, ExrDepth exr, std::optional<Encoding> encoding, int quality) {
  OutputSettings settings;
  settings.pngDepth = png;
  settings.exrDepth = exr;
  settings.encoding = encoding;
  settings.jpegQuality = quality;
  return settings;
}

const auto kLinear = Encoding::Linear;
const auto kSrgb = Encoding::Srgb;
const auto k8 = PngDepth::Eight;
const auto k16 = PngDepth::Sixteen;
const auto kFloat = ExrDepth::Float;
const auto kHalf = ExrDepth::Half;

// JPEG at quality 100 (every quantiser 1) without subsampling is off by at most 6 levels: each
// of a block's 64 DCT coefficients is rounded by up to half a level, which the inverse DCT,
// (1/4) sum C(u) C(v) cos cos, turns into at most 0.5 / 4 (sum_u C(u) |cos((2x+1) u pi/16)|)^2
// = 3.5 levels at a block's edge; the YCbCr conversion rounds Y, Cb and Cr by half a level each
// (1.2 levels back in R, G or B through 1.402 Cr and the like) and each way's final rounding
// adds half a level.
const FormatCase kFormats[] = {
    {"Png8Linear", "o.png", with(k8, kFloat, std::nullopt, 90), 0.5 / 255, false, false, false},
    {"Png16Linear", "o.png", with(k16, kFloat, kLinear, 90), 0.5 / 65535, false, false, false},
    {"Png8Srgb", "o.png", with(k8, kFloat, kSrgb, 90), 0.5 / 255, true, false, false},
    {"Png16Srgb", "o.png", with(k16, kFloat, kSrgb, 90), 0.5 / 65535, true, false, false},
    {"ExrFloat", "o.exr", with(k8, kFloat, std::nullopt, 90), 0.0, false, false, false},
    {"ExrHalf", "o.exr", with(k8, kHalf, std::nullopt, 90), 1.0 / 2048, false, true, false},
    {"JpegSrgb", "o.jpg", with(k8, kFloat, std::nullopt, 100), 6.0 / 255, true, false, true},
    {"JpegLinear", "o.jpeg", with(k8, kFloat, kLinear, 100), 6.0 / 255, false, false, true},
};

class OutputFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(OutputFormats, RoundTripWithinTheirQuantisation) {
  const FormatCase& c = GetParam();
  const ScratchDirectory dir;
  const Image written = ramp();
  writeImage(written, dir / c.file, c.settings);
  const Image read = readImage(dir / c.file);
  ASSERT_EQ(read.width(), written.width());
  ASSERT_EQ(read.height(), written.height());
  const bool exr = std::string(c.file).ends_with(".exr");
  for (int y = 0; y < read.height(); ++y) {
    for (int x = 0; x < read.width(); ++x) {
      if (exr && x == 0 && y == 0) continue;  // EXR keeps what 0..1 formats clamp
      const Rgba w = written.at(x, y), r = read.at(x, y);
      // JPEG has no alpha: the colour is over black, the alpha 1.
      const double a = clamped(w.a);
      const double in[4] = {w.r, w.g, w.b, w.a};
      const float out[4] = {r.r, r.g, r.b, r.a};
      for (int k = 0; k < 4; ++k) {
        double expected = k < 3 && c.jpeg ? clamped(in[k]) * a : in[k];
        if (c.jpeg && k == 3) expected = 1.0;
        if (!exr) expected = clamped(expected);
        if (c.srgb && k < 3) expected = srgb(expected);
        const double allowed = c.half ? c.step * std::fabs(expected) : c.step;
        ASSERT_NEAR(out[k], expected, allowed + 1e-7)
            << c.name << " channel " << k << " at " << x << ", " << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputFormats, testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

// What a PNG records of its encoding, read with libpng.
struct PngRecords {
  bool srgbChunk = false;
  png_fixed_point gamma = 0;
  png_fixed_point white[2] = {}, red[2] = {}, green[2] = {}, blue[2] = {};
  bool chromaticities = false;
};

PngRecords pngRecords(const std::filesystem::path& path) {
  PngRecords records;
  FILE* file = std::fopen(path.c_str(), "rb");
  EXPECT_NE(file, nullptr) << path;
  if (file == nullptr) return records;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_info(png, info);
    int intent = 0;
    records.srgbChunk = png_get_sRGB(png, info, &intent) != 0;
    png_get_gAMA_fixed(png, info, &records.gamma);
    records.chromaticities =
        png_get_cHRM_fixed(png, info, &records.white[0], &records.white[1], &records.red[0],
                           &records.red[1], &records.green[0], &records.green[1], &records.blue[0],
                           &records.blue[1]) != 0;
  } else {
    ADD_FAILURE() << "libpng could not read " << path;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return records;
}

// Rec. 709 primaries and the D65 white, x and y times 100000, as PNG's cHRM holds them.
void expectRec709(const PngRecords& r) {
  EXPECT_TRUE(r.chromaticities);
  EXPECT_EQ(r.white[0], 31270);
  EXPECT_EQ(r.white[1], 32900);
  EXPECT_EQ(r.red[0], 64000);
  EXPECT_EQ(r.red[1], 33000);
  EXPECT_EQ(r.green[0], 30000);
  EXPECT_EQ(r.green[1], 60000);
  EXPECT_EQ(r.blue[0], 15000);
  EXPECT_EQ(r.blue[1], 6000);
}

TEST(OutputRecords, PngSaysLinearWithGammaOneAndSrgbWithItsChunk) {
  const ScratchDirectory dir;
  for (const PngDepth depth : {PngDepth::Eight, PngDepth::Sixteen}) {
    writeImage(ramp(), dir / "linear.png", with(depth, kFloat, std::nullopt, 90));
    const PngRecords linear = pngRecords(dir / "linear.png");
    EXPECT_FALSE(linear.srgbChunk);
    EXPECT_EQ(linear.gamma, 100000);  // gamma 1.0: the samples are proportional to light
    expectRec709(linear);
    writeImage(ramp(), dir / "srgb.png", with(depth, kFloat, kSrgb, 90));
    const PngRecords srgbFile = pngRecords(dir / "srgb.png");
    EXPECT_TRUE(srgbFile.srgbChunk);
    // The gAMA an sRGB file carries for readers that do not know the chunk: 1 / 2.2.
    EXPECT_EQ(srgbFile.gamma, 45455);
    expectRec709(srgbFile);
  }
  // A page's PNG records nothing, so a browser shows its values as the page's own colours.
  dir.writeFile("page.png", pngBytes(ramp(), PngDepth::Eight));
  const PngRecords page = pngRecords(dir / "page.png");
  EXPECT_FALSE(page.srgbChunk);
  EXPECT_EQ(page.gamma, 0);
  EXPECT_FALSE(page.chromaticities);
  writeImage(ramp(), dir / "file.png", PngDepth::Eight);
  EXPECT_EQ(readImage(dir / "page.png").pixels(), readImage(dir / "file.png").pixels());
}

TEST(OutputRecords, ExrHoldsHalvesOrFloatsWithRec709Chromaticities) {
  const ScratchDirectory dir;
  for (const ExrDepth depth : {ExrDepth::Half, ExrDepth::Float}) {
    writeImage(ramp(), dir / "o.exr", with(k8, depth, std::nullopt, 90));
    Imf::InputFile in((dir / "o.exr").c_str());
    const Imf::Header& header = in.header();
    const Imf::PixelType type = depth == ExrDepth::Half ? Imf::HALF : Imf::FLOAT;
    int channels = 0;
    for (auto c = header.channels().begin(); c != header.channels().end(); ++c, ++channels) {
      EXPECT_EQ(c.channel().type, type) << c.name();
    }
    EXPECT_EQ(channels, 4);
    ASSERT_TRUE(Imf::hasChromaticities(header));
    const Imf::Chromaticities& chroma = Imf::chromaticities(header);
    EXPECT_FLOAT_EQ(chroma.red.x, 0.64f);
    EXPECT_FLOAT_EQ(chroma.red.y, 0.33f);
    EXPECT_FLOAT_EQ(chroma.green.x, 0.30f);
    EXPECT_FLOAT_EQ(chroma.green.y, 0.60f);
    EXPECT_FLOAT_EQ(chroma.blue.x, 0.15f);
    EXPECT_FLOAT_EQ(chroma.blue.y, 0.06f);
    EXPECT_FLOAT_EQ(chroma.white.x, 0.3127f);
    EXPECT_FLOAT_EQ(chroma.white.y, 0.3290f);
  }
  // A half keeps 11 significant bits: 1 + 2^-11 rounds to 1 (ties to even), 1 + 2^-10 stays.
  Image fine(2, 1);
  fine.at(0, 0) = {1.0f + 1.0f / 2048, 1.0f + 1.0f / 1024, 65504.0f, 1.0f};
  fine.at(1, 0) = {1.0e-3f, -2.0f, 0.0f, 0.0f};
  writeImage(fine, dir / "fine.exr", with(k8, ExrDepth::Half, std::nullopt, 90));
  const Image read = readImage(dir / "fine.exr");
  EXPECT_EQ(read.at(0, 0), (Rgba{1.0f, 1.0f + 1.0f / 1024, 65504.0f, 1.0f}));
  EXPECT_EQ(read.at(1, 0).g, -2.0f);
  EXPECT_NEAR(read.at(1, 0).r, 1.0e-3f, 1.0e-3f / 2048);
}

// Every compression is lossless: floats come back bit for bit and halves as rounded, and the
// file says which compression it holds; PIZ is the default.
TEST(OutputRecords, ExrCompressionsAreLosslessAndRecorded) {
  const ScratchDirectory dir;
  const Image written = ramp();
  const std::pair<ExrCompression, Imf::Compression> kinds[] = {
      {ExrCompression::None, Imf::NO_COMPRESSION},
      {ExrCompression::Rle, Imf::RLE_COMPRESSION},
      {ExrCompression::Zip, Imf::ZIP_COMPRESSION},
      {ExrCompression::Piz, Imf::PIZ_COMPRESSION}};
  for (const auto& [ours, library] : kinds) {
    SCOPED_TRACE(exrCompressionName(ours));
    for (const ExrDepth depth : {ExrDepth::Half, ExrDepth::Float}) {
      OutputSettings settings = with(k8, depth, std::nullopt, 90);
      settings.exrCompression = ours;
      writeImage(written, dir / "o.exr", settings);
      EXPECT_EQ(Imf::InputFile((dir / "o.exr").c_str()).header().compression(), library);
      const Image read = readImage(dir / "o.exr");
      ASSERT_EQ(read.pixels().size(), written.pixels().size());
      for (size_t i = 0; i < read.pixels().size(); ++i) {
        const Rgba w = written.pixels()[i];
        const Rgba expected = depth == ExrDepth::Float
                                  ? w
                                  : Rgba{float(Imath::half(w.r)), float(Imath::half(w.g)),
                                         float(Imath::half(w.b)), float(Imath::half(w.a))};
        ASSERT_EQ(std::memcmp(&read.pixels()[i], &expected, sizeof(Rgba)), 0) << "pixel " << i;
      }
    }
  }
  writeImage(written, dir / "default.exr", OutputSettings());
  EXPECT_EQ(Imf::InputFile((dir / "default.exr").c_str()).header().compression(),
            Imf::PIZ_COMPRESSION);
}

// What a JPEG holds: three components, none subsampled, and the luminance quantiser the
// quality gives (the standard table scaled: all ones at 100, the table itself at 50).
struct JpegRecords {
  int components = 0;
  bool subsampled = true;
  int firstQuantiser = 0, lastQuantiser = 0;
};

JpegRecords jpegRecords(const std::filesystem::path& path) {
  JpegRecords records;
  FILE* file = std::fopen(path.c_str(), "rb");
  EXPECT_NE(file, nullptr) << path;
  if (file == nullptr) return records;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  records.components = info.num_components;
  records.subsampled = false;
  for (int k = 0; k < info.num_components; ++k) {
    records.subsampled |= info.comp_info[k].h_samp_factor != info.max_h_samp_factor ||
                          info.comp_info[k].v_samp_factor != info.max_v_samp_factor;
  }
  records.firstQuantiser = info.quant_tbl_ptrs[0]->quantval[0];
  records.lastQuantiser = info.quant_tbl_ptrs[0]->quantval[63];
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return records;
}

TEST(OutputRecords, JpegIsFullColourAtTheQualityAsked) {
  const ScratchDirectory dir;
  writeImage(ramp(), dir / "q100.jpg", with(k8, kFloat, std::nullopt, 100));
  writeImage(ramp(), dir / "q50.jpg", with(k8, kFloat, std::nullopt, 50));
  const JpegRecords best = jpegRecords(dir / "q100.jpg");
  EXPECT_EQ(best.components, 3);
  EXPECT_FALSE(best.subsampled);
  EXPECT_EQ(best.firstQuantiser, 1);
  EXPECT_EQ(best.lastQuantiser, 1);
  const JpegRecords half = jpegRecords(dir / "q50.jpg");
  // The first and last entries of the standard luminance table (natural order, zigzag last).
  EXPECT_EQ(half.firstQuantiser, 16);
  EXPECT_EQ(half.lastQuantiser, 99);
}

// A JPEG part could not be merged without loss: it is refused before anything is written.
TEST(OutputRecords, JpegPartsAreRefused) {
  const ScratchDirectory dir;
  const PicturePart part{64, 32, {0, 0, 64, 16}, "a fingerprint"};
  try {
    writeImage(ramp(), dir / "p.jpg", OutputSettings(), part);
    FAIL() << "a JPEG part was written";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("a part cannot be written as JPEG"), std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(dir.names().empty());
}

}  // namespace
