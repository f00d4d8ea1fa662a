#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <thread>

#include "ChildProcess.h"
#include "ScratchDirectory.h"
#include "host/bitmap/BitmapMemory.h"
#include "host/bitmap/HostBitmapMap.h"
#include "host/core/AssetDirectory.h"
#include "host/core/Warnings.h"
#include "host/image/ExrFile.h"
#include "host/image/PngFile.h"
#include "host/render/BakeShadeContext.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Reference.h"

namespace {

using zelkan::host::BakeShadeContext;
using zelkan::host::HostBitmapMap;
using zelkan::host::Image;
using zelkan::host::PngDepth;

Image flat(int width, int height, float r, float g, float b) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.at(x, y) = {r, g, b, 1.0f};
  }
  return image;
}

// A map of its own, held for the test, showing file with the given filtering.
struct HeldBitmap {
  explicit HeldBitmap(const std::filesystem::path& file, int filtering = 2)
      : map(new HostBitmapMap), holder(map) {
    map->GetParamBlock(0)->SetValue(zelkan::host::kBitmapFileName, 0, file.string());
    map->GetParamBlock(0)->SetValue(zelkan::host::kBitmapFiltering, 0, filtering);
    update();
  }
  void update() {
    Interval valid = FOREVER;
    map->Update(0, valid);
  }
  IParamBlock2& coords() { return *map->GetParamBlock(1); }
  AColor at(int i, int j, int size = 4, bool filtering = true) {
    BakeShadeContext sc(size, size, filtering, 0);
    sc.moveToPixel(i, j);
    return map->EvalColor(sc);
  }

  HostBitmapMap* map;
  ReferenceHolder holder;
};

TEST(HostBitmapMap, ReloadReadsTheFileAgainEvenUnderTheSameName) {
  ScratchDirectory dir;
  writePng(flat(2, 2, 1.0f, 0.0f, 0.0f), dir / "swap.png", PngDepth::Eight);
  HeldBitmap bitmap(dir / "swap.png");
  EXPECT_EQ(bitmap.at(1, 1), AColor(1, 0, 0, 1));
  writePng(flat(2, 2, 0.0f, 0.0f, 1.0f), dir / "swap.png", PngDepth::Eight);
  bitmap.update();
  EXPECT_EQ(bitmap.at(1, 1), AColor(1, 0, 0, 1));  // unchanged name: not read again
  static_cast<Texmap*>(bitmap.map)->ReloadFile();
  EXPECT_EQ(bitmap.at(1, 1), AColor(0, 0, 1, 1));
}

TEST(HostBitmapMap, UnreadableFileWarnsOnceAndShowsMagentaNeverCrashes) {
  ScratchDirectory dir;
  dir.writeFile("junk.png", "\x89PNG\r\n\x1a\n truncated");
  std::vector<std::string> warnings;
  const auto previous =
      zelkan::host::setWarningSink([&](const std::string& w) { warnings.push_back(w); });
  HeldBitmap bitmap(dir / "junk.png");
  bitmap.update();
  zelkan::host::setWarningSink(previous);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find((dir / "junk.png").string()), std::string::npos) << warnings[0];
  EXPECT_EQ(bitmap.at(0, 0), zelkan::host::kMissingBitmapColor);
  BakeShadeContext sc(4, 4, true, 0);
  sc.moveToPixel(0, 0);
  EXPECT_EQ(bitmap.map->EvalNormalPerturb(sc), Point3());
}

// The warnings given while it lives.
struct CaughtWarnings {
  CaughtWarnings()
      : previous(
            zelkan::host::setWarningSink([this](const std::string& w) { list.push_back(w); })) {}
  ~CaughtWarnings() { zelkan::host::setWarningSink(previous); }
  std::vector<std::string> list;
  zelkan::host::WarningSink previous;
};

// While a read of the FIFO waits for a writer, opens and closes its writing end, so that such a
// read ends (with no data) instead of waiting for ever.
class FifoWriter {
 public:
  explicit FifoWriter(const std::filesystem::path& fifo)
      : thread_([this, fifo] {
          while (!stop_) {
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
        }) {}
  ~FifoWriter() {
    stop_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct NotAFileCase {
  const char* name;
  const char* expected;
};

class BitmapNotAFile : public testing::TestWithParam<NotAFileCase> {};

// Opening a FIFO or a terminal for reading would wait for a writer: the file is refused
// without waiting, saying what it is, and the map shows magenta.
TEST_P(BitmapNotAFile, IsRefusedSayingWhatItIs) {
  ScratchDirectory dir;
  std::filesystem::path path = GetParam().name;
  if (path.is_relative()) {
    path = dir / GetParam().name;
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  }
  const FifoWriter writer(path);
  CaughtWarnings warnings;
  HeldBitmap bitmap(path);
  ASSERT_EQ(warnings.list.size(), 1u);
  EXPECT_NE(
      warnings.list[0].find(path.string() + ": is " + GetParam().expected + ", not an image file"),
      std::string::npos)
      << warnings.list[0];
  EXPECT_EQ(bitmap.at(0, 0), zelkan::host::kMissingBitmapColor);
}

INSTANTIATE_TEST_SUITE_P(Cases, BitmapNotAFile,
                         testing::Values(NotAFileCase{"pipe.png", "a FIFO (named pipe)"},
                                         NotAFileCase{"/dev/null", "a character device"}),
                         [](const testing::TestParamInfo<NotAFileCase>& info) {
                           return info.param.name[0] == '/' ? "CharacterDevice" : "Fifo";
                         });

// Sets the bitmap memory budget for a test and restores it.
struct BudgetOf {
  explicit BudgetOf(uint64_t bytes) : previous(zelkan::host::bitmapMemoryBudget()) {
    zelkan::host::setBitmapMemoryBudget(bytes);
  }
  ~BudgetOf() { zelkan::host::setBitmapMemoryBudget(previous); }
  uint64_t previous;
};

TEST(HostBitmapMap, APictureOverTheMemoryBudgetWarnsNamingTheFileAndShowsMagenta) {
  ScratchDirectory dir;
  writePng(flat(64, 64, 0.0f, 1.0f, 0.0f), dir / "green.png", PngDepth::Eight);
  // 64 x 64 pixels of 16 bytes and a table of 65 x 65 sums, at most four doubles each.
  const uint64_t needed = 64 * 64 * 16 + 65 * 65 * 32;
  EXPECT_EQ(zelkan::host::bitmapBytes(64, 64), needed);
  const BudgetOf budget(100 << 10);
  CaughtWarnings warnings;
  HeldBitmap bitmap(dir / "green.png");
  ASSERT_EQ(warnings.list.size(), 1u);
  EXPECT_NE(warnings.list[0].find((dir / "green.png").string() +
                                  ": a picture of 64x64 pixels takes 196 KiB, more than the 100 "
                                  "KiB left of the 100 KiB all bitmaps may hold"),
            std::string::npos)
      << warnings.list[0];
  EXPECT_EQ(bitmap.at(0, 0), zelkan::host::kMissingBitmapColor);
}

TEST(HostBitmapMap, TheBudgetComesBackWhenABitmapGoes) {
  ScratchDirectory dir;
  writePng(flat(64, 64, 1.0f, 0.0f, 0.0f), dir / "red.png", PngDepth::Eight);
  const BudgetOf budget(zelkan::host::bitmapBytes(64, 64) * 3 / 2);
  CaughtWarnings warnings;
  auto first = std::make_unique<HeldBitmap>(dir / "red.png");
  EXPECT_EQ(first->at(0, 0), AColor(1, 0, 0, 1));
  HeldBitmap second(dir / "red.png");  // a colour picture holds three of four sums: over
  EXPECT_EQ(second.at(0, 0), zelkan::host::kMissingBitmapColor);
  first.reset();
  static_cast<Texmap*>(second.map)->ReloadFile();
  EXPECT_EQ(second.at(0, 0), AColor(1, 0, 0, 1));
  EXPECT_EQ(warnings.list.size(), 1u);
}

TEST(HostBitmapMap, ValuesThatAreNotFiniteAreCleanedWithOneWarning) {
  ScratchDirectory dir;
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kLargest = std::numeric_limits<float>::max();
  Image picture = flat(4, 4, 0.5f, 0.5f, 0.5f);
  picture.at(0, 0) = {kNan, kInfinity, -kInfinity, 1.0f};
  picture.at(1, 0) = {0.5f, -kInfinity, 0.5f, 1.0f};  // next to +infinity: the blend must hold
  picture.at(3, 3) = {0.5f, 0.5f, 0.5f, kNan};
  zelkan::host::writeExr(picture, dir / "spoilt.exr");
  CaughtWarnings warnings;
  HeldBitmap nearest(dir / "spoilt.exr", 2);
  ASSERT_EQ(warnings.list.size(), 1u);
  EXPECT_NE(warnings.list[0].find((dir / "spoilt.exr").string() +
                                  ": 5 texel values were not finite numbers"),
            std::string::npos)
      << warnings.list[0];
  // Texel (0, 0) is the top left: the bake's top-left pixel of a 4 x 4 bake.
  EXPECT_EQ(nearest.at(0, 0), AColor(0.0f, kLargest, -kLargest, 1.0f));
  EXPECT_EQ(nearest.at(3, 3), AColor(0.5f, 0.5f, 0.5f, 0.0f));
  EXPECT_EQ(nearest.at(1, 0), AColor(0.5f, -kLargest, 0.5f, 1.0f));
  // Filtered, blended between texels or averaged over them, every output stays a number.
  HeldBitmap filtered(dir / "spoilt.exr", 1);
  for (int size : {1, 2, 8}) {
    for (int j = 0; j < size; ++j) {
      for (int i = 0; i < size; ++i) {
        const AColor c = filtered.at(i, j, size);
        EXPECT_TRUE(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) &&
                    std::isfinite(c.a))
            << i << " " << j << " " << c.r << " " << c.g << " " << c.b << " " << c.a;
      }
    }
  }
}

// Loads file into a bitmap map in a child process whose address space may grow by growth bytes
// at most: answers the warnings it gave and whether it shows magenta, or what escaped the load.
std::string loadInChild(const std::filesystem::path& file, uint64_t growth) {
  return answerOfChild([&] {
           uint64_t pages = 0;
           std::ifstream("/proc/self/statm") >> pages;
           const rlim_t limit = rlim_t(pages * uint64_t(sysconf(_SC_PAGESIZE)) + growth);
           const rlimit space{limit, limit};
           setrlimit(RLIMIT_AS, &space);
           std::string report;
           try {
             CaughtWarnings warnings;
             HeldBitmap bitmap(file);
             for (const std::string& w : warnings.list) report += w + "\n";
             report += bitmap.at(0, 0) == zelkan::host::kMissingBitmapColor ? "magenta" : "picture";
           } catch (const std::exception& e) {
             report = std::string("escaped: ") + e.what();
           }
           return report;
         })
      .value_or("the child failed");
}

// Within the budget but beyond what the machine gives: the warning names the file, as for any
// file that cannot be read, and the map shows magenta.
TEST(HostBitmapMap, RunningOutOfMemoryWarnsNamingTheFileAndShowsMagenta) {
  if (kAddressSanitizer)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit";
  ScratchDirectory dir;
  Image picture(2048, 2048);
  for (int y = 0; y < 2048; ++y) {
    for (int x = 0; x < 2048; ++x) picture.at(x, y) = {float(x % 7) / 7.0f, 0.5f, 0.25f, 1.0f};
  }
  writePng(picture, dir / "large.png", PngDepth::Eight);
  // 64 MiB of pixels and 100 MiB of sums do not fit in 96 MiB more.
  const std::string report = loadInChild(dir / "large.png", uint64_t(96) << 20);
  EXPECT_NE(report.find((dir / "large.png").string() + ": not enough memory to"), std::string::npos)
      << report;
  EXPECT_NE(report.find("magenta"), std::string::npos) << report;
}

TEST(HostBitmapMap, NoFileNameShowsTransparentBlack) {
  HeldBitmap bitmap("");
  EXPECT_EQ(bitmap.at(2, 2), AColor(0, 0, 0, 0));
}

TEST(HostBitmapMap, RelativeNamesAreFoundBelowTheAssetDirectory) {
  ScratchDirectory dir;
  writePng(flat(1, 1, 0.0f, 1.0f, 0.0f), dir / "green.png", PngDepth::Eight);
  zelkan::host::setAssetDirectory(dir.path());
  HeldBitmap bitmap("green.png");
  zelkan::host::setAssetDirectory({});
  EXPECT_EQ(bitmap.at(0, 0), AColor(0, 1, 0, 1));
}

TEST(HostBitmapMap, TilingOffLeavesTheOutsideTransparent) {
  ScratchDirectory dir;
  writePng(flat(2, 2, 1.0f, 1.0f, 1.0f), dir / "white.png", PngDepth::Eight);
  HeldBitmap bitmap(dir / "white.png");
  // Tiling 2 about the origin: u' = 2u, so the right half of the bake lies past the picture.
  bitmap.coords().SetValue(zelkan::host::kCoordUTiling, 0, 2.0f);
  bitmap.coords().SetValue(zelkan::host::kCoordUTile, 0, false);
  bitmap.update();
  EXPECT_EQ(bitmap.at(0, 0), AColor(1, 1, 1, 1));
  EXPECT_EQ(bitmap.at(3, 0), AColor(0, 0, 0, 0));
}

TEST(HostBitmapMap, LargeFootprintAveragesAndBlurWidensIt) {
  ScratchDirectory dir;
  // Columns alternate black and white: any footprint of two or more texels averages to 0.5.
  Image stripes(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const float v = float(x % 2);
      stripes.at(x, y) = {v, v, v, 1.0f};
    }
  }
  writePng(stripes, dir / "stripes.png", PngDepth::Eight);
  HeldBitmap bitmap(dir / "stripes.png", 0);
  // A 4-pixel bake of an 8-texel picture: each pixel covers two texels.
  EXPECT_NEAR(bitmap.at(1, 1).r, 0.5f, 1e-6f);
  // Blur 0.25 shrinks the footprint below a texel: the bilinear blend at texel position
  // 0.375 * 8 - 0.5 = 2.5, halfway between texels 2 (black) and 3 (white).
  bitmap.coords().SetValue(zelkan::host::kCoordBlur, 0, 0.25f);
  bitmap.update();
  EXPECT_NEAR(bitmap.at(1, 1).r, 0.5f, 1e-6f);
  // Blur 4 widens it to 8 texels around texel position 3, clamped to the picture: texels 0..6,
  // three of them white.
  static_cast<Texmap*>(bitmap.map)->SetCoordinateBlur(4.0f, 0);
  bitmap.update();
  EXPECT_EQ(bitmap.coords().GetFloat(zelkan::host::kCoordBlur), 4.0f);
  EXPECT_NEAR(bitmap.at(1, 1).r, 3.0f / 7.0f, 1e-6f);
}

TEST(HostBitmapMap, BumpTiltsTheNormalAwayFromBrighterTexels) {
  ScratchDirectory dir;
  Image ramp(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) ramp.at(x, y) = {x / 7.0f, x / 7.0f, x / 7.0f, 1.0f};
  }
  writePng(ramp, dir / "ramp.png", PngDepth::Sixteen);
  HeldBitmap bitmap(dir / "ramp.png", 0);
  BakeShadeContext sc(8, 8, true, 0);
  sc.moveToPixel(4, 4);
  const Point3 bump = bitmap.map->EvalNormalPerturb(sc);
  // Brighter towards +u: the perturbation points along -u, and not along v.
  EXPECT_LT(bump.x, 0.0f);
  EXPECT_NEAR(bump.y, 0.0f, 1e-6f);
  // One texel either side along a ramp of 1/7 per texel: slope (2/7) / 2.
  EXPECT_NEAR(bump.x, -1.0f / 7.0f, 1e-5f);
}

}  // namespace
