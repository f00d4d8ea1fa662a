#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on
#include <zlib.h>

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
  EXPECT_EQ(read.pixels(), written.pixels());
}

TEST(PngFile, EightBitWriteRoundsClampsAndStoresRowZeroFirst) {
  ScratchDirectory dir;
  Image image(1, 2);
  image.at(0, 0) = {0.5f, 1.5f, -0.25f, 1.0f};
  image.at(0, 1) = {0.2f, std::nanf(""), 1.0f, 0.0f};
  writeImage(image, dir / "eight.png", PngDepth::Eight);
  const Image read = zelkan::host::readImage(dir / "eight.png");
  // 0.5 * 255 = 127.5 rounds away from zero to 128; 0.2 * 255 = 51.
  EXPECT_EQ(read.at(0, 0), (Rgba{128 / 255.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_EQ(read.at(0, 1), (Rgba{51 / 255.0f, 0.0f, 1.0f, 0.0f}));
}

TEST(ExrFile, FloatRoundTripKeepsValuesOutsideZeroToOne) {
  ScratchDirectory dir;
  Image image(2, 1);
  image.at(0, 0) = {-1.5f, 0.1f, 1e6f, 0.5f};
  image.at(1, 0) = {3.25f, 1.0f / 3.0f, 0.0f, 1.0f};
  writeImage(image, dir / "float.EXR", PngDepth::Eight);
  EXPECT_EQ(fileBytes(dir / "float.EXR").substr(0, 4), std::string("\x76\x2f\x31\x01", 4));
  EXPECT_EQ(zelkan::host::readImage(dir / "float.EXR").pixels(), image.pixels());
}

// An independent encoder: libjpeg itself, at full quality, for a flat colour.
void writeFlatJpeg(const std::filesystem::path& path, int width, int height, JSAMPLE r, JSAMPLE g,
                   JSAMPLE b) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  FILE* out = std::fopen(path.c_str(), "wb");
  jpeg_stdio_dest(&info, out);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), {r, g, b});
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(out);
}

TEST(JpegFile, ReadsAFlatColourWithinCompressionError) {
  ScratchDirectory dir;
  writeFlatJpeg(dir / "flat.jpg", 16, 8, 200, 100, 50);
  const Image image = zelkan::host::readImage(dir / "flat.jpg");
  ASSERT_EQ(image.width(), 16);
  ASSERT_EQ(image.height(), 8);
  for (const Rgba& p : image.pixels()) {
    EXPECT_NEAR(p.r * 255.0f, 200.0f, 2.0f);
    EXPECT_NEAR(p.g * 255.0f, 100.0f, 2.0f);
    EXPECT_NEAR(p.b * 255.0f, 50.0f, 2.0f);
    EXPECT_EQ(p.a, 1.0f);
  }
}

std::string bigEndian(uint32_t v) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += char((v >> shift) & 0xff);
  return bytes;
}

// A chunk with its length and CRC: type and data as given.
std::string pngChunk(const std::string& typeAndData) {
  const uLong crc =
      crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), uInt(typeAndData.size()));
  return bigEndian(uint32_t(typeAndData.size() - 4)) + typeAndData + bigEndian(uint32_t(crc));
}

// A PNG declaring the given size (8-bit RGBA) whose image data is missing.
std::string pngHeaderOnly(uint32_t width, uint32_t height) {
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         pngChunk("IHDR" + bigEndian(width) + bigEndian(height) +
                  std::string("\x08\x06\x00\x00\x00", 5)) +
         pngChunk("IDAT");
}

struct BadImageCase {
  const char* name;
  std::string bytes;  // written as the file unless it is a directory case
  const char* expected;
};

class BadImageFile : public testing::TestWithParam<BadImageCase> {};

TEST_P(BadImageFile, GivesAnErrorNamingTheFileAndTheReason) {
  ScratchDirectory dir;
  const BadImageCase& c = GetParam();
  const std::filesystem::path path = dir / c.name;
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

std::string truncatedPng() {
  ScratchDirectory dir;
  writePng(sixteenBitLevels(), dir / "whole.png", PngDepth::Sixteen);
  const std::string whole = fileBytes(dir / "whole.png");
  return whole.substr(0, whole.size() - 20);
}

std::string truncatedJpeg() {
  ScratchDirectory dir;
  writeFlatJpeg(dir / "whole.jpg", 64, 64, 10, 20, 30);
  const std::string whole = fileBytes(dir / "whole.jpg");
  return whole.substr(0, whole.size() / 2);
}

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
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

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
  uint32_t state = 99;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (const char* name : {"good.png", "good.exr", "good.jpg"}) {
    const std::string good = fileBytes(dir / name);
    for (int trial = 0; trial < 150; ++trial) {
      std::string bytes = good;
      if (trial % 3 == 0) {
        bytes.resize(next() % bytes.size());
      } else {
        for (int edits = 1 + int(next() % 4); edits > 0; --edits) {
          bytes[next() % bytes.size()] = char(next() & 0xff);
        }
      }
      dir.writeFile("damaged", bytes);
      try {
        zelkan::host::readImage(dir / "damaged");
      } catch (const InputError& e) {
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
    EXPECT_EQ(dir.names(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableOutput,
    testing::Values(UnwritableCase{"NoSuchDirectory", "absent/out.png", "No such file"},
                    UnwritableCase{"BelowAFile", "plain-file/out.png", "Not a directory"},
                    UnwritableCase{"OntoADirectory", "existing-dir.png", "Is a directory"}),
    [](const testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });

TEST(AtomicFile, UncommittedFileLeavesNoTraceAndKeepsTheOldTarget) {
  ScratchDirectory dir;
  dir.writeFile("out.png", "old");
  {
    AtomicFile file(dir / "out.png");
    std::fputs("partial", file.stream());
    EXPECT_EQ(dir.names().size(), 2u);
  }
  EXPECT_EQ(dir.names(), std::set<std::string>{"out.png"});
  EXPECT_EQ(fileBytes(dir / "out.png"), "old");
}

TEST(AtomicFile, AStopRequestBeforeCommitAbandonsTheWrite) {
  ScratchDirectory dir;
  dir.writeFile("out.png", "old");
  zelkan::host::requestStop();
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
    EXPECT_NE(std::string(e.what()).find(".png or .exr"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(dir.names().empty());
}

TEST(Image, RefusesSizesBeyondTheLimitsBeforeAllocating) {
  EXPECT_THROW(Image(100000, 100000), std::length_error);
  EXPECT_THROW(Image(0, 5), std::length_error);
  EXPECT_THROW(Image(16384, 16384), std::length_error);
  EXPECT_NO_THROW(Image(16384, 1));
  EXPECT_TRUE(zelkan::host::isAcceptedImageSize(16384, 4096));
  EXPECT_FALSE(zelkan::host::isAcceptedImageSize(16384, 4097));
  EXPECT_FALSE(zelkan::host::isAcceptedImageSize(16385, 1));
}

}  // namespace
