#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ExampleScenes.h"
#include "ScratchDirectory.h"

// Several outputs from one pass (--aov a,b,...), and the options of sampling and shading: the
// files one pass writes are those of passes of one output each, byte for byte, at any number
// of threads.
namespace {

const std::vector<std::string> kEveryOutput = {"color", "mono", "bump", "normal"};

void runOrFail(const std::vector<std::string>& args) {
  const RunResult r = run(args);
  ASSERT_EQ(r.status, 0) << r.err;
}

// subcommand of scene with the options, writing dir/NAME.exr for output list.
void write(const std::string& subcommand, const std::filesystem::path& scene,
           const std::filesystem::path& file, const std::string& outputs,
           const std::vector<std::string>& options, int threads = 0) {
  std::vector<std::string> args = {"--quiet",     "--threads",    std::to_string(threads),
                                   subcommand,    scene.string(), "-o",
                                   file.string(), "--aov",        outputs};
  args.insert(args.end(), options.begin(), options.end());
  runOrFail(args);
}

// The outputs in an order that has color after the outputs that bend the normal.
void expectOnePassIsEveryOutputAlone(const std::string& subcommand,
                                     const std::vector<std::string>& options) {
  const ScratchDirectory dir;
  for (const std::filesystem::path& scene : exampleScenes()) {
    write(subcommand, scene, dir / "pass.exr", "normal,bump,color,mono", options);
    for (const std::string& output : kEveryOutput) {
      write(subcommand, scene, dir / "alone.exr", output, options);
      EXPECT_TRUE(fileBytes(dir / ("pass." + output + ".exr")) == fileBytes(dir / "alone.exr"))
          << scene.filename().string() << ": " << subcommand << " of " << output
          << " in one pass differs from it alone";
    }
  }
}

TEST(OutputPass, RenderOfEveryOutputIsEachAloneForEveryExample) {
  expectOnePassIsEveryOutputAlone("render", {"--size", "40x30"});
}

TEST(OutputPass, BakeOfEveryOutputIsEachAloneForEveryExample) {
  expectOnePassIsEveryOutputAlone("bake", {"--size", "40x30", "--samples", "4", "--seamless"});
}

// One output keeps the name given; several are named by output, and a sequence numbers each.
TEST(OutputPass, FilesAreNamedByOutputAndFrame) {
  const ScratchDirectory dir;
  const std::filesystem::path scene = exampleScenes().front();
  write("render", scene, dir / "one.png", "bump", {"--size", "8x8"});
  write("render", scene, dir / "two.png", "color,normal", {"--size", "8x8", "--frames", "0..1"});
  write("bake", scene, dir / "baked.png", "mono,bump", {"--size", "8"});
  EXPECT_EQ(dir.names(),
            (std::set<std::string>{"one.png", "two.color.0000.png", "two.color.0001.png",
                                   "two.normal.0000.png", "two.normal.0001.png", "baked.mono.png",
                                   "baked.bump.png"}));
}

// The list may come before the scene, and --aov may be given again: each occurrence takes one
// list, so the scene after it is read as the scene.
TEST(OutputPass, ListsBeforeTheSceneAndRepeatedOptionsAreOutputs) {
  const ScratchDirectory dir;
  const std::string scene = exampleScenes().front().string();
  runOrFail({"--quiet", "render", "--aov", "color,bump", scene, "-o", (dir / "a.png").string(),
             "--size", "8"});
  runOrFail({"--quiet", "bake", "--aov", "mono", "--aov", "normal", scene, "-o",
             (dir / "b.png").string(), "--size", "8"});
  EXPECT_EQ(dir.names(),
            (std::set<std::string>{"a.color.png", "a.bump.png", "b.mono.png", "b.normal.png"}));
}

// Every sampling and shading choice, and several outputs at once, give the same bytes at one
// thread and at eight, for every example.
TEST(OutputPass, EveryNewOptionIsByteIdenticalAtOneAndEightThreads) {
  struct Case {
    const char* subcommand;
    std::vector<std::string> options;
  };
  // Renders at the defaults, four samples lit, are compared in ExampleThreadsTest.
  const Case cases[] = {
      {"render", {"--size", "40x30", "--samples", "3", "--shade", "flat"}},
      {"bake", {"--size", "40x30", "--samples", "4"}},
  };
  const ScratchDirectory dir;
  for (const std::filesystem::path& scene : exampleScenes()) {
    for (const Case& c : cases) {
      write(c.subcommand, scene, dir / "one.exr", "color,normal", c.options, 1);
      write(c.subcommand, scene, dir / "eight.exr", "color,normal", c.options, 8);
      for (const char* output : {"color", "normal"}) {
        const std::string file = std::string(".") + output + ".exr";
        EXPECT_TRUE(fileBytes(dir / ("one" + file)) == fileBytes(dir / ("eight" + file)))
            << scene.filename().string() << ": " << c.subcommand << " " << c.options[3] << " of "
            << output << " at 1 and 8 threads differs";
      }
    }
  }
}

// A scene's own samples and shade are what the options override: the same picture either way.
TEST(OutputPass, SceneSamplesAndShadeAreTheOptionsDefaults) {
  const ScratchDirectory dir;
  dir.writeFile("own.json", R"({"render": {"size": [24, 24], "samples": 2, "shade": "flat"},
    "map": {"class": "ZelkanNoise", "blocks": {"params": {"size": 0.2}}}})");
  dir.writeFile("plain.json", R"({"render": {"size": [24, 24]},
    "map": {"class": "ZelkanNoise", "blocks": {"params": {"size": 0.2}}}})");
  write("render", dir / "own.json", dir / "own.exr", "color", {});
  write("render", dir / "plain.json", dir / "given.exr", "color",
        {"--samples", "2", "--shade", "flat"});
  write("render", dir / "plain.json", dir / "default.exr", "color", {});
  write("render", dir / "own.json", dir / "overridden.exr", "color",
        {"--samples", "4", "--shade", "lit"});
  EXPECT_TRUE(fileBytes(dir / "own.exr") == fileBytes(dir / "given.exr"));
  EXPECT_TRUE(fileBytes(dir / "default.exr") == fileBytes(dir / "overridden.exr"));
  EXPECT_FALSE(fileBytes(dir / "own.exr") == fileBytes(dir / "default.exr"));
}

}  // namespace
