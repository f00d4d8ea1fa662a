#include <Imath/half.h>
#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfOutputFile.h>
#include <OpenEXR/ImfTiledOutputFile.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ScratchDirectory.h"
#include "host/core/InputError.h"
#include "host/image/ImageFiles.h"

// EXR files of every layout and compression the EXR library writes read back as written, and
// damaged or overreaching ones are refused before their pixels are trusted.
namespace {

using zelkan::host::Image;
using zelkan::host::InputError;

constexpr int kWidth = 37, kHeight = 29;

// The value written for channel c of pixel (x, y): distinct steps across 0..1.
float written(int x, int y, int c) { return float((((y * kWidth + x) * 4 + c) % 97)) / 97.0f; }

struct Layout {
  Imf::Compression compression = Imf::ZIP_COMPRESSION;
  bool tiled = false;
  bool half = false;
  int tileWidth = 16, tileHeight = 8;
};

// Writes R, G, B, A with the given layout through the EXR library.
void writeLayout(const std::filesystem::path& path, const Layout& layout) {
  std::vector<float> floats(size_t(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      for (int c = 0; c < 4; ++c) floats[size_t((y * kWidth + x) * 4 + c)] = written(x, y, c);
    }
  }
  const std::vector<Imath::half> halves(floats.begin(), floats.end());
  Imf::Header header(kWidth, kHeight);
  header.compression() = layout.compression;
  Imf::FrameBuffer frame;
  const char* names[] = {"R", "G", "B", "A"};
  for (int c = 0; c < 4; ++c) {
    header.channels().insert(names[c], Imf::Channel(layout.half ? Imf::HALF : Imf::FLOAT));
    if (layout.half) {
      frame.insert(names[c], Imf::Slice(Imf::HALF, (char*)(halves.data() + c), 8, 8 * kWidth));
    } else {
      frame.insert(names[c], Imf::Slice(Imf::FLOAT, (char*)(floats.data() + c), 16, 16 * kWidth));
    }
  }
  if (layout.tiled) {
    header.setTileDescription(Imf::TileDescription(layout.tileWidth, layout.tileHeight));
    Imf::TiledOutputFile out(path.c_str(), header);
    out.setFrameBuffer(frame);
    out.writeTiles(0, out.numXTiles() - 1, 0, out.numYTiles() - 1);
  } else {
    Imf::OutputFile out(path.c_str(), header);
    out.setFrameBuffer(frame);
    out.writePixels(kHeight);
  }
}

struct CompressionCase {
  const char* name;
  Imf::Compression compression;
  float floatError, halfError;  // what the compression may change, beyond half rounding
};

class ExrCompression : public testing::TestWithParam<CompressionCase> {};

TEST_P(ExrCompression, ReadsScanLinesAndTilesOfHalfsAndFloatsAsWritten) {
  ScratchDirectory dir;
  for (bool tiled : {false, true}) {
    for (bool half : {false, true}) {
      const std::filesystem::path path = dir / "picture.exr";
      writeLayout(path, {GetParam().compression, tiled, half});
      const Image image = zelkan::host::readImage(path);
      ASSERT_EQ(image.width(), kWidth);
      ASSERT_EQ(image.height(), kHeight);
      // Half rounding of values in 0..1 changes them by at most 2^-11.
      const float tolerance =
          half ? std::max(GetParam().halfError, 1.0f / 2048) : GetParam().floatError;
      float worst = 0.0f;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const zelkan::host::Rgba p = image.at(x, y);
          const float got[4] = {p.r, p.g, p.b, p.a};
          for (int c = 0; c < 4; ++c) worst = std::max(worst, std::fabs(got[c] - written(x, y, c)));
        }
      }
      EXPECT_LE(worst, tolerance) << (tiled ? "tiled" : "scan lines")
                                  << (half ? ", half" : ", float");
    }
  }
}

// PXR24 keeps 24 bits of a float; B44 codes halfs in 4 x 4 blocks of 14 bytes, and the DWA
// compressions quantise them (floats pass B44 unchanged).
INSTANTIATE_TEST_SUITE_P(
    Compressions, ExrCompression,
    testing::Values(CompressionCase{"None", Imf::NO_COMPRESSION, 0.0f, 0.0f},
                    CompressionCase{"Rle", Imf::RLE_COMPRESSION, 0.0f, 0.0f},
                    CompressionCase{"Zips", Imf::ZIPS_COMPRESSION, 0.0f, 0.0f},
                    CompressionCase{"Zip", Imf::ZIP_COMPRESSION, 0.0f, 0.0f},
                    CompressionCase{"Piz", Imf::PIZ_COMPRESSION, 0.0f, 0.0f},
                    CompressionCase{"Pxr24", Imf::PXR24_COMPRESSION, 1e-5f, 0.0f},
                    CompressionCase{"B44", Imf::B44_COMPRESSION, 0.0f, 0.2f},
                    CompressionCase{"B44a", Imf::B44A_COMPRESSION, 0.0f, 0.2f},
                    CompressionCase{"Dwaa", Imf::DWAA_COMPRESSION, 0.03f, 0.03f},
                    CompressionCase{"Dwab", Imf::DWAB_COMPRESSION, 0.03f, 0.03f}),
    [](const testing::TestParamInfo<CompressionCase>& info) { return info.param.name; });

uint32_t littleEndian32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

// Where the chunk offset table starts: past the header's attributes and its closing zero byte.
size_t offsetTableStart(const std::string& bytes) {
  size_t at = 8;
  while (bytes[at] != '\0') {
    const size_t nameEnd = bytes.find('\0', at);
    const size_t typeEnd = bytes.find('\0', nameEnd + 1);
    at = typeEnd + 5 + littleEndian32(bytes, typeEnd + 1);
  }
  return at + 1;
}

// A tiled file whose first tile's data was replaced by a short stream that is valid in itself
// but unpacks to 4 of its 4096 bytes: the rest of the tile has no data.
std::string shortTile(const ScratchDirectory& dir, Imf::Compression compression,
                      const std::string& data) {
  writeLayout(dir / "whole.exr", {compression, true, false, 16, 16});
  std::string bytes = fileBytes(dir / "whole.exr");
  uint64_t first = 0;
  std::memcpy(&first, bytes.data() + offsetTableStart(bytes), 8);
  const uint32_t size = uint32_t(data.size());
  std::memcpy(bytes.data() + first + 16, &size, 4);
  bytes.replace(first + 20, data.size(), data);
  return bytes;
}

struct DamagedCase {
  const char* name;
  std::string (*bytes)(const ScratchDirectory&);
  const char* expected;
};

class DamagedExr : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedExr, IsRefusedNamingTheFileAndTheFault) {
  ScratchDirectory dir;
  dir.writeFile("damaged.exr", GetParam().bytes(dir));
  try {
    zelkan::host::readImage(dir / "damaged.exr");
    FAIL() << "read as whole";
  } catch (const InputError& e) {
    EXPECT_EQ(e.file(), (dir / "damaged.exr").string());
    EXPECT_NE(e.rule().find(GetParam().expected), std::string::npos) << e.rule();
  }
}

// The header of a one-part scan-line or tiled file of width x height with one float channel R,
// no compression, and its tile size; then the offset table, as the file claims it.
std::string claimingHeader(int width, int height, int tile) {
  auto attribute = [](const std::string& name, const std::string& type, const std::string& value) {
    const uint32_t size = uint32_t(value.size());
    return name + '\0' + type + '\0' + std::string(reinterpret_cast<const char*>(&size), 4) + value;
  };
  auto ints = [](std::initializer_list<int32_t> values) {
    std::string bytes;
    for (int32_t v : values) bytes.append(reinterpret_cast<const char*>(&v), 4);
    return bytes;
  };
  const float one = 1.0f, zero = 0.0f;
  const std::string floats(reinterpret_cast<const char*>(&one), 4);
  const std::string origin = std::string(reinterpret_cast<const char*>(&zero), 4) +
                             std::string(reinterpret_cast<const char*>(&zero), 4);
  const uint32_t version = tile > 0 ? 2u | 0x200u : 2u;
  std::string bytes =
      std::string("\x76\x2f\x31\x01", 4) + std::string(reinterpret_cast<const char*>(&version), 4);
  bytes += attribute("channels", "chlist", std::string("R\0", 2) + ints({2, 0, 1, 1}) + '\0');
  bytes += attribute("compression", "compression", std::string(1, '\0'));
  bytes += attribute("dataWindow", "box2i", ints({0, 0, width - 1, height - 1}));
  bytes += attribute("displayWindow", "box2i", ints({0, 0, width - 1, height - 1}));
  bytes += attribute("lineOrder", "lineOrder", std::string(1, '\0'));
  bytes += attribute("pixelAspectRatio", "float", floats);
  bytes += attribute("screenWindowCenter", "v2f", origin);
  bytes += attribute("screenWindowWidth", "float", floats);
  if (tile > 0) bytes += attribute("tiles", "tiledesc", ints({tile, tile}) + '\0');
  return bytes + '\0';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedExr,
    testing::Values(
        DamagedCase{"ShortZipTile",
                    [](const ScratchDirectory& dir) {
                      const std::string fourZeros =
                          std::string("\x78\x9c\x63\x60\x60\x60\x00\x00\x00\x04\x00\x01", 12);
                      return shortTile(dir, Imf::ZIP_COMPRESSION, fourZeros);
                    },
                    "not a readable EXR"},
        DamagedCase{"ShortRleTile",
                    [](const ScratchDirectory& dir) {
                      return shortTile(dir, Imf::RLE_COMPRESSION, std::string("\x03\x00", 2));
                    },
                    "not a readable EXR"},
        // 2^26 tiles of one pixel in a file of a few hundred bytes: the table alone would take
        // 512 MiB.
        DamagedCase{"TinyTilesOfAHugePicture",
                    [](const ScratchDirectory&) { return claimingHeader(16384, 4096, 1); },
                    "the file is too short for the 67108864 chunks its header declares"},
        DamagedCase{"TilesLargerThanThePicture",
                    [](const ScratchDirectory&) {
                      return claimingHeader(16, 16, 65535) + std::string(64, '\0');
                    },
                    "its tiles of 65535x65535 pixels are larger than the picture of 16x16"},
        DamagedCase{"ChunkOffsetsPastTheEnd",
                    [](const ScratchDirectory&) {
                      return claimingHeader(16, 16, 0) + std::string(16 * 8, '\x7f');
                    },
                    "not a readable EXR"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

}  // namespace
