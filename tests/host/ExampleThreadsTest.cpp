#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ExampleScenes.h"
#include "ScratchDirectory.h"
#include "host/core/Warnings.h"

// Every example scene renders and bakes to the same bytes at one thread and at eight. The
// scenes are listed when the test runs, so a new example is covered as soon as it is there.
namespace {

const std::filesystem::path kExamples = std::filesystem::path(ZELKAN_SOURCE_DIR) / "examples";

// Runs subcommand on the scene at the thread count and answers the bytes it wrote. A failed
// run, or one that warned (a bitmap it could not read), fails the test naming the scene.
std::string outputBytes(const std::string& subcommand, const std::filesystem::path& scene,
                        int threads, const std::filesystem::path& output,
                        const std::vector<std::string>& options) {
  std::vector<std::string> args = {"--quiet",      "--threads", std::to_string(threads), subcommand,
                                   scene.string(), "-o",        output.string()};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<std::string> warnings;
  const auto previous =
      zelkan::host::setWarningSink([&](const std::string& w) { warnings.push_back(w); });
  const RunResult r = run(args);
  zelkan::host::setWarningSink(previous);
  const std::string name = scene.filename().string();
  EXPECT_EQ(r.status, 0) << name << " at " << threads << " threads: " << r.err;
  for (const std::string& warning : warnings) {
    ADD_FAILURE() << name << " at " << threads << " threads warned: " << warning;
  }
  std::string bytes = fileBytes(output);
  EXPECT_FALSE(bytes.empty()) << name << " at " << threads << " threads wrote nothing";
  std::filesystem::remove(output);
  return bytes;
}

void expectTheSameAtOneAndEightThreads(const std::string& subcommand,
                                       const std::vector<std::string>& options) {
  const std::vector<std::filesystem::path> scenes = exampleScenes();
  ASSERT_FALSE(scenes.empty()) << "no example scenes in " << kExamples;
  const ScratchDirectory dir;
  for (const std::filesystem::path& scene : scenes) {
    const std::string one = outputBytes(subcommand, scene, 1, dir / "one.exr", options);
    const std::string eight = outputBytes(subcommand, scene, 8, dir / "eight.exr", options);
    // Compared as a flag: the files are too long to print.
    EXPECT_TRUE(one == eight) << scene.filename().string() << ": the " << subcommand
                              << " at 1 and 8 threads differs";
  }
}

// 80 x 48 pixels are six tiles of at most 32 x 32, some of them partial, spread over the threads.
TEST(ExampleScenes, RenderIsByteIdenticalAtOneAndEightThreads) {
  expectTheSameAtOneAndEightThreads("render", {"--size", "80x48"});
}

TEST(ExampleScenes, BakeIsByteIdenticalAtOneAndEightThreads) {
  expectTheSameAtOneAndEightThreads("bake", {"--size", "80x48"});
}

// The frames of every example's first second, rendered and baked at 1 and 8 threads: the same
// bytes frame by frame, whether the frame was made or copied from the one before.
void expectEveryFrameTheSameAtOneAndEightThreads(const std::string& subcommand) {
  constexpr int kLastFrame = 30;
  const ScratchDirectory dir;
  for (const std::filesystem::path& scene : exampleScenes()) {
    const std::string name = scene.filename().string();
    for (const int threads : {1, 8}) {
      const RunResult r =
          run({"--quiet", "--threads", std::to_string(threads), subcommand, scene.string(), "-o",
               (dir / ("t" + std::to_string(threads) + ".png")).string(), "--size", "40x24",
               "--frames", "0.." + std::to_string(kLastFrame)});
      ASSERT_EQ(r.status, 0) << name << " at " << threads << " threads: " << r.err;
    }
    for (int f = 0; f <= kLastFrame; ++f) {
      char number[16];
      std::snprintf(number, sizeof number, ".%04d.png", f);
      EXPECT_TRUE(fileBytes(dir / ("t1" + std::string(number))) ==
                  fileBytes(dir / ("t8" + std::string(number))))
          << name << ": " << subcommand << " of frame " << f << " at 1 and 8 threads differs";
    }
  }
}

TEST(ExampleScenes, EveryFrameRendersByteIdenticallyAtOneAndEightThreads) {
  expectEveryFrameTheSameAtOneAndEightThreads("render");
}

TEST(ExampleScenes, EveryFrameBakesByteIdenticallyAtOneAndEightThreads) {
  expectEveryFrameTheSameAtOneAndEightThreads("bake");
}

}  // namespace
