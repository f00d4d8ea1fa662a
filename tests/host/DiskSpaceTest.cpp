#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "ScratchDirectory.h"
#include "host/core/InputError.h"
#include "host/image/DiskSpace.h"
#include "host/image/ExrFile.h"
#include "host/image/FormatLimits.h"
#include "host/image/PngFile.h"

namespace {

using namespace zelkan::host;

TEST(DiskSpace, RefusesAFileLargerThanTheFreeSpaceNamingBoth) {
  const ScratchDirectory dir;
  EXPECT_NO_THROW(checkDiskSpace(dir / "small.exr", 4096));
  try {
    checkDiskSpace(dir / "huge.exr", uint64_t(1) << 62);
    FAIL();
  } catch (const InputError& e) {
    EXPECT_EQ(e.file(), (dir / "huge.exr").string());
    EXPECT_NE(std::string(e.what()).find("may take up to 4.6 EB (the picture uncompressed), more "
                                         "than the "),
              std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find(" free on its disk"), std::string::npos) << e.what();
  }
  // A file system of no size takes no files at all: the write itself says why.
  EXPECT_NO_THROW(checkDiskSpace("/proc/zelkan-huge.exr", uint64_t(1) << 62));
}

TEST(DiskSpace, ReadableBytesArePowersOfAThousand) {
  EXPECT_EQ(readableBytes(999), "999 bytes");
  EXPECT_EQ(readableBytes(1000), "1.0 kB");
  EXPECT_EQ(readableBytes(17179869184), "17.2 GB");
  EXPECT_EQ(readableBytes(UINT64_MAX), "18.4 EB");
}

// Values of random bits do not compress: the files are as large as their formats make them.
Image noiseImage(int width, int height) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> value(0.0f, 1.0f);
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      image.at(x, y) = {value(random), value(random), value(random), value(random)};
  }
  return image;
}

TEST(LargestFileBytes, HoldsTheUncompressedPictureAndAFileThatDoesNotCompress) {
  const ScratchDirectory dir;
  const Image image = noiseImage(97, 61);
  writeExr(image, dir / "n.exr");
  writePng(image, dir / "n.png", PngDepth::Sixteen);
  const uint64_t exr = largestFileBytes(OutputFormat::Exr, 97, 61, PngDepth::Eight);
  const uint64_t png = largestFileBytes(OutputFormat::Png, 97, 61, PngDepth::Sixteen);
  EXPECT_GE(exr, 97u * 61u * 16u);
  EXPECT_GE(png, 97u * 61u * 8u);
  EXPECT_LE(std::filesystem::file_size(dir / "n.exr"), exr);
  EXPECT_LE(std::filesystem::file_size(dir / "n.png"), png);
  // Beyond what 64 bits count, the estimate is the most they count, not a wrapped small number.
  EXPECT_EQ(largestFileBytes(OutputFormat::Exr, 1LL << 30, 1LL << 30, PngDepth::Eight), UINT64_MAX);
}

}  // namespace
