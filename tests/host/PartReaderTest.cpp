#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ScratchDirectory.h"
#include "host/core/InputError.h"
#include "host/image/PartReader.h"

// Part files read back row by row, in runs of any length, give the pixels written: floats as
// computed for EXR, the rounded levels for PNG, whichever runs the rows are asked for in.
namespace {

using namespace zelkan::host;

// 20 x 37 pixels whose values are levels of 1/255, different in every channel of every pixel.
Image levelImage() {
  Image image(20, 37);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int level = (x * 37 + y) % 251;
      image.at(x, y) = {level / 255.0f, (level + 1) / 255.0f, (level + 2) / 255.0f,
                        (level + 3) / 255.0f};
    }
  }
  return image;
}

const PicturePart kPart{40, 50, {3, 7, 20, 37}, "a fingerprint"};

// The rows of the part read in runs of run rows, into rows wider than the part's (as the merge
// reads them into the whole picture's rows), at column 2.
std::vector<unsigned char> readInRuns(const std::filesystem::path& path, int run) {
  const std::unique_ptr<PartReader> reader = openPart(path);
  const size_t pixel = pixelBytes(reader->file());
  const size_t stride = pixel * 25;
  std::vector<unsigned char> rows(stride * 37, 0xee);
  for (int y = 0; y < 37; y += run) {
    reader->read(std::min(run, 37 - y), rows.data() + size_t(y) * stride + 2 * pixel, stride);
  }
  reader->finish();
  return rows;
}

TEST(PartReader, ReadsAnExrPartsFloatsInRunsOfAnyLength) {
  const ScratchDirectory dir;
  const Image image = levelImage();
  writeImage(image, dir / "p.exr", OutputSettings(), kPart);
  const std::unique_ptr<PartReader> reader = openPart(dir / "p.exr");
  EXPECT_EQ(reader->file().format, OutputFormat::Exr);
  EXPECT_EQ(reader->file().part.rect, kPart.rect);
  EXPECT_EQ(reader->file().part.fullWidth, 40);
  EXPECT_EQ(reader->file().part.fullHeight, 50);
  EXPECT_EQ(reader->file().part.fingerprint, "a fingerprint");
  // Runs across the chunks of 16 rows, within them, and all at once.
  for (const int run : {1, 5, 16, 17, 37}) {
    const std::vector<unsigned char> rows = readInRuns(dir / "p.exr", run);
    for (int y = 0; y < 37; ++y) {
      for (int x = 0; x < 25; ++x) {
        Rgba read;
        std::memcpy(&read, rows.data() + (size_t(y) * 25 + x) * sizeof(Rgba), sizeof read);
        if (x < 2 || x >= 22) {
          // Columns of other parts are left as they were.
          ASSERT_EQ(rows[(size_t(y) * 25 + x) * sizeof(Rgba)], 0xee) << x << ", " << y;
        } else {
          ASSERT_EQ(read, image.at(x - 2, y)) << "run " << run << " at " << x << ", " << y;
        }
      }
    }
  }
}

TEST(PartReader, ReadsAPngPartsStoredSamples) {
  const ScratchDirectory dir;
  const Image image = levelImage();
  for (const PngDepth depth : {PngDepth::Eight, PngDepth::Sixteen}) {
    OutputSettings settings;
    settings.pngDepth = depth;
    writeImage(image, dir / "p.png", settings, kPart);
    const size_t sample = depth == PngDepth::Sixteen ? 2 : 1;
    for (const int run : {1, 7, 37}) {
      const std::vector<unsigned char> rows = readInRuns(dir / "p.png", run);
      for (int y = 0; y < 37; ++y) {
        for (int x = 2; x < 22; ++x) {
          const int level = ((x - 2) * 37 + y) % 251;
          for (int c = 0; c < 4; ++c) {
            const unsigned char* stored =
                rows.data() + (size_t(y) * 25 + x) * 4 * sample + c * sample;
            // A 16-bit sample of level L / 255 is L * 257, big-endian: both bytes are L.
            for (size_t b = 0; b < sample; ++b) {
              ASSERT_EQ(stored[b], level + c) << int(depth) << " bits, " << x << ", " << y;
            }
          }
        }
      }
    }
  }
}

// The same picture written whole records nothing of a part, and is refused as one.
TEST(PartReader, AWholePictureIsNoPart) {
  const ScratchDirectory dir;
  for (const char* name : {"w.exr", "w.png"}) {
    writeImage(levelImage(), dir / name, PngDepth::Eight);
    try {
      openPart(dir / name);
      FAIL() << name;
    } catch (const InputError& e) {
      EXPECT_NE(std::string(e.what()).find("not a part file"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
