/*
 * Makes PNG files through command lines and through direct bake calls, then compares them with a
 * reference: whole files byte for byte where only the thread count or the banding changes, decoded
 * pixels where the compression level does. Each test writes into its own scratch directory, and
 * the command-line and direct paths start from the same example scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ScratchDirectory.h"
#include "host/bitmap/HostClasses.h"
#include "host/image/ImageFiles.h"
#include "host/image/ImageWriteThreads.h"
#include "host/render/BandedBake.h"
#include "host/render/SceneRender.h"
#include "host/scene/SceneFile.h"

// PNG output is compressed on many threads: renders, bakes and streamed bakes are the same file
// at any thread count, and every --png-level writes the same picture.
namespace {

using namespace zelkan::host;

const std::filesystem::path kScene =
    std::filesystem::path(ZELKAN_SOURCE_DIR) / "examples" / "noise_fbm.json";

// Removing the output after reading it means that the next run to the same path cannot pass on a
// file left by the one before. The status check is an EXPECT because ASSERT macros only work in
// functions returning void.
std::string written(const std::vector<std::string>& args, const std::filesystem::path& output) {
  const RunResult r = run(args);
  EXPECT_EQ(r.status, 0) << r.err;
  std::string bytes = fileBytes(output);
  std::filesystem::remove(output);
  return bytes;
}

// 700 pixels are rows of 2800 or 5600 bytes, 46 or 23 rows a compressed piece: the pictures are
// several pieces, the last one short.
TEST(PngOutput, RendersAndBakesAreTheSameFileAtOneTwoAndEightThreads) {
  const ScratchDirectory dir;
  for (const std::string subcommand : {"render", "bake"}) {
    for (const std::string depth : {"8", "16"}) {
      // With 90 rows, the 8-bit file splits into pieces of 46 and 44 rows, the 16-bit one into 23,
      // 23, 23 and 21.
      const auto at = [&](int threads) {
        return written(
            {"--quiet", "--threads", std::to_string(threads), subcommand, kScene.string(), "-o",
             (dir / "t.png").string(), "--size", "700x90", "--depth", depth},
            dir / "t.png");
      };
      const std::string one = at(1);
      // Two empty results would compare equal, so the reference must hold something.
      EXPECT_FALSE(one.empty());
      for (int threads : {2, 8}) {
        // Comparing inside EXPECT_TRUE keeps a failure from printing both binary files.
        EXPECT_TRUE(at(threads) == one)
            << subcommand << " at " << depth << " bits differs at 1 and " << threads << " threads";
      }
    }
  }
}

// 600 pixels of 8 bits are 54 rows a piece, so pieces end inside the bands of 32 rows.
TEST(PngOutput, AStreamedBakeIsTheWholeTexturesFileAtAnyThreadCount) {
  registerHostClasses();
  const ScratchDirectory dir;
  Scene scene = loadScene(kScene);
  BakeSettings settings;
  settings.width = 600;
  settings.height = 150;
  settings.time = scene.render.time();
  settings.filtering = scene.render.filtering;
  TileRenderOptions options;
  options.threads = 1;
  // The writer's thread count is set apart from the bake's, so both change together in the loop
  // below, and the last line puts the writer back to 1 for later tests.
  setImageWriteThreads(1);
  writeImage(bakeScene(scene, settings, Aov::Color, options), dir / "whole.png", PngDepth::Eight);
  const std::string whole = fileBytes(dir / "whole.png");
  for (int threads : {1, 2, 8}) {
    options.threads = threads;
    setImageWriteThreads(threads);
    const BakeTarget target{dir / "bands.png", OutputSettings{},
                            PicturePart::whole(settings.width, settings.height), Aov::Color};
    // Bands start at rows 0, 32, 64, 96 and 128, while pieces end after rows 54 and 108, so a
    // piece must carry on from one band into the next.
    bakeToFiles(scene, settings, options, {target}, 32);
    EXPECT_TRUE(fileBytes(dir / "bands.png") == whole) << "bands at " << threads << " threads";
  }
  setImageWriteThreads(1);
}

TEST(PngOutput, EveryLevelWritesTheSamePictureAndTheDefaultIsSix) {
  const ScratchDirectory dir;
  // The level goes before the subcommand, and an empty list leaves the option out to get the
  // default. The files stay in place to be decoded later.
  const auto bake = [&](const std::vector<std::string>& level, const std::string& name) {
    std::vector<std::string> args = {"--quiet"};
    args.insert(args.end(), level.begin(), level.end());
    args.insert(args.end(), {"bake", kScene.string(), "-o", (dir / name).string(), "--size",
                             "300x200", "--depth", "16"});
    const RunResult r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return fileBytes(dir / name);
  };
  const std::string stored = bake({"--png-level", "0"}, "0.png");
  const std::string smallest = bake({"--png-level", "9"}, "9.png");
  EXPECT_TRUE(bake({}, "default.png") == bake({"--png-level", "6"}, "6.png"));
  bake({"--png-level", "1"}, "1.png");
  // Four channels of two bytes make 480000 bytes of samples, and PNG adds its headers and a filter
  // byte per row.
  EXPECT_GT(stored.size(), size_t(300) * 200 * 8) << "level 0 stores every byte";
  EXPECT_LT(smallest.size(), stored.size());
  const Image picture = readImage(dir / "0.png");
  for (const char* name : {"1.png", "6.png", "9.png"}) {
    EXPECT_TRUE(readImage(dir / name).pixels() == picture.pixels()) << name;
  }
}

// A refused level ends with status 2, names the option in the error text and leaves no output
// file, whether it is out of range or no number.
TEST(PngOutput, ALevelOutsideZeroToNineIsAUsageError) {
  const ScratchDirectory dir;
  for (const std::string level : {"10", "-1", "fast"}) {
    const RunResult r = run({"--png-level", level, "bake", kScene.string(), "-o",
                             (dir / "t.png").string(), "--size", "8"});
    EXPECT_EQ(r.status, 2) << level;
    EXPECT_NE(r.err.find("--png-level"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "t.png"));
  }
}

}  // namespace
