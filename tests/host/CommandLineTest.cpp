#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SceneTestMap.h"
#include "ScratchDirectory.h"
#include "host/bitmap/HostBitmapMap.h"
#include "host/cli/CommandLine.h"
#include "host/core/Warnings.h"
#include "host/image/ImageFiles.h"

namespace {

using zelkan::host::Image;
using zelkan::host::PngDepth;
using zelkan::host::Rgba;

struct RunResult {
  int status;
  std::string out, err;
};

RunResult run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = zelkan::host::runCommandLine(args, out, err);
  return {status, out.str(), err.str()};
}

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A 2 x 2 picture of four distinct 16-bit colours; row 0 at the top.
Image fourTexels() {
  Image image(2, 2);
  image.at(0, 0) = {1000 / 65535.0f, 2000 / 65535.0f, 3000 / 65535.0f, 1.0f};
  image.at(1, 0) = {4000 / 65535.0f, 5000 / 65535.0f, 6000 / 65535.0f, 1.0f};
  image.at(0, 1) = {7000 / 65535.0f, 8000 / 65535.0f, 9000 / 65535.0f, 1.0f};
  image.at(1, 1) = {10000 / 65535.0f, 11000 / 65535.0f, 12000 / 65535.0f, 1.0f};
  return image;
}

// A plane seen straight from above through an odd number of pixels: the centre ray meets the
// plane at its middle, UV (0.5, 0.5), which nearest-texel filtering takes from texel (1, 1).
constexpr const char* kBitmapOnPlane = R"({
  "render": {"size": [5, 5], "object": "plane",
             "camera": {"position": [0, 0, 3], "target": [0, 0, 0], "up": [0, 1, 0], "fov": 90}},
  "map": {"class": "Bitmap", "blocks": {"bitmap": {"fileName": "texels.png", "filtering": 2}}}
})";

class CommandLine : public testing::Test {
 protected:
  void SetUp() override {
    writePng(fourTexels(), dir / "texels.png", PngDepth::Sixteen);
    dir.writeFile("plane.json", kBitmapOnPlane);
  }
  ScratchDirectory dir;
};

TEST_F(CommandLine, RenderedCentrePixelIsTheMapsValueThere) {
  const RunResult r = run(
      {"--quiet", "render", (dir / "plane.json").string(), "-o", (dir / "centre.exr").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const Image image = zelkan::host::readImage(dir / "centre.exr");
  EXPECT_EQ(image.at(2, 2), fourTexels().at(1, 1));
}

TEST_F(CommandLine, BakeOfAPictureAtItsOwnSizeGivesThePictureBack) {
  const RunResult r = run({"bake", (dir / "plane.json").string(), "-o",
                           (dir / "baked.png").string(), "--size", "2", "--depth", "16"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(zelkan::host::readImage(dir / "baked.png").pixels(), fourTexels().pixels());
}

TEST_F(CommandLine, OneAndEightThreadsWriteIdenticalFiles) {
  dir.writeFile("sphere.json", R"({"render": {"size": [96, 64]},
    "map": {"class": "Bitmap", "blocks": {"bitmap": {"fileName": "texels.png"},
                                          "coords": {"uTiling": 3, "wAngle": 20}}}})");
  const std::string scene = (dir / "sphere.json").string();
  for (const char* aov : {"color", "bump", "normal"}) {
    ASSERT_EQ(run({"--threads", "1", "render", scene, "-o", (dir / "one.png").string(), "--aov",
                   aov, "--depth", "16"})
                  .status,
              0);
    ASSERT_EQ(run({"--threads", "8", "render", scene, "-o", (dir / "eight.png").string(), "--aov",
                   aov, "--depth", "16"})
                  .status,
              0);
    EXPECT_EQ(fileBytes(dir / "one.png"), fileBytes(dir / "eight.png")) << aov;
  }
}

TEST_F(CommandLine, FramesGiveOneNumberedFileEach) {
  ASSERT_EQ(run({"render", (dir / "plane.json").string(), "-o", (dir / "seq.png").string(),
                 "--frames", "2..4"})
                .status,
            0);
  for (const char* name : {"seq.0002.png", "seq.0003.png", "seq.0004.png"}) {
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "seq.png"));
}

TEST_F(CommandLine, SaveThenReloadRendersTheSame) {
  ASSERT_EQ(
      run({"save", (dir / "plane.json").string(), "-o", (dir / "saved.json").string()}).status, 0);
  ASSERT_EQ(
      run({"save", (dir / "saved.json").string(), "-o", (dir / "again.json").string()}).status, 0);
  EXPECT_EQ(fileBytes(dir / "saved.json"), fileBytes(dir / "again.json"));
  run({"render", (dir / "plane.json").string(), "-o", (dir / "a.png").string()});
  run({"render", (dir / "saved.json").string(), "-o", (dir / "b.png").string()});
  EXPECT_EQ(fileBytes(dir / "a.png"), fileBytes(dir / "b.png"));
}

TEST_F(CommandLine, NoiseMapSceneSavesAndReloadsToTheSameRender) {
  dir.writeFile("noise.json", R"({"render": {"size": [48, 40]},
    "map": {"class": "ZelkanNoise", "blocks": {"params": {"size": 0.4, "levels": 4,
                                                          "fractalType": "Turbulence",
                                                          "color1": [0.1, 0.2, 0.5]}}}})");
  ASSERT_EQ(
      run({"save", (dir / "noise.json").string(), "-o", (dir / "saved.json").string()}).status, 0);
  ASSERT_EQ(run({"render", (dir / "noise.json").string(), "-o", (dir / "a.png").string()}).status,
            0);
  ASSERT_EQ(run({"render", (dir / "saved.json").string(), "-o", (dir / "b.png").string()}).status,
            0);
  EXPECT_EQ(fileBytes(dir / "a.png"), fileBytes(dir / "b.png"));
  // The noise varies across the sphere: not every covered pixel has one colour.
  const Image image = zelkan::host::readImage(dir / "a.png");
  EXPECT_NE(image.at(20, 20), image.at(28, 22));
}

TEST_F(CommandLine, MissingBitmapWarnsNamingItAndShowsMagenta) {
  dir.writeFile("missing.json", R"({"map": {"class": "Bitmap", "name": "wall",
    "blocks": {"bitmap": {"fileName": "no-such-picture.png"}}}})");
  std::vector<std::string> warnings;
  const auto previous =
      zelkan::host::setWarningSink([&](const std::string& w) { warnings.push_back(w); });
  const RunResult r = run({"bake", (dir / "missing.json").string(), "-o",
                           (dir / "magenta.png").string(), "--size", "4"});
  zelkan::host::setWarningSink(previous);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("no-such-picture.png"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("wall"), std::string::npos) << warnings[0];
  const Image baked = zelkan::host::readImage(dir / "magenta.png");
  for (const Rgba& p : baked.pixels()) {
    EXPECT_EQ(p, (Rgba{1.0f, 0.0f, 1.0f, 1.0f}));
  }
}

TEST_F(CommandLine, DescribeListsEveryParameterFromTheTables) {
  const RunResult r = run({"describe", "Bitmap"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* expected :
       {"class id (0x240, 0x0)", "block bitmap (id 0)", "fileName", "id 16", "filtering", "id 8",
        "block coords (id 1)", "blur", "range 0.01 to 100"}) {
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
  }
  const RunResult list = run({"describe"});
  EXPECT_NE(list.out.find("BitmapTexture"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("ZelkanNoise"), std::string::npos) << list.out;
  // The noise map's list entries come from its strings, shown by its rollouts.
  const RunResult noise = run({"describe", "ZelkanNoise"});
  EXPECT_NE(noise.out.find("entries: 0 None, 1 Fractal, 2 Turbulence"), std::string::npos)
      << noise.out;
}

TEST_F(CommandLine, GalleryRendersEveryExampleAndACaptionedSheet) {
  std::filesystem::create_directory(dir / "examples");
  std::filesystem::copy_file(dir / "texels.png", dir / "examples" / "texels.png");
  dir.writeFile("examples/alpha.json", kBitmapOnPlane);
  dir.writeFile("examples/beta.json", R"({"map": {"class": "Bitmap", "blocks":
    {"bitmap": {"fileName": "texels.png"}}}})");
  const RunResult r = run({"--quiet", "gallery", "--out", (dir / "out").string(), "--examples",
                           (dir / "examples").string(), "--size", "40x30"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir / "out" / "alpha.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "out" / "beta.png"));
  const Image sheet = zelkan::host::readImage(dir / "out" / "gallery.png");
  // Two cells side by side: margins of 8 around cells of 40 x (30 + a caption band of 26).
  EXPECT_EQ(sheet.width(), 8 + 2 * (40 + 8));
  EXPECT_EQ(sheet.height(), 8 + (30 + 26 + 8));
  // The caption band holds light text pixels on the dark sheet.
  int light = 0;
  for (int y = 8 + 30; y < 8 + 30 + 26; ++y) {
    for (int x = 8; x < 8 + 40; ++x) light += sheet.at(x, y).r > 0.6f ? 1 : 0;
  }
  EXPECT_GT(light, 10);
}

struct BadRun {
  const char* name;
  std::vector<std::string> args;  // "@" stands for the scratch directory
  int status;
  const char* expected;  // in stderr
};

class BadCommandLine : public CommandLine, public testing::WithParamInterface<BadRun> {};

TEST_P(BadCommandLine, FailsWithItsMessageAndWritesNothing) {
  SceneTestMap::Register();
  dir.writeFile("broken.json", R"({"map": {"class": "Bitmap", )");
  dir.writeFile("nan.json", R"({"render": {"frame": NaN}, "map": {"class": "Bitmap"}})");
  dir.writeFile("unknown.json", R"({"map": {"class": "Nosie"}})");
  dir.writeFile("range.json", R"({"map": {"class": "Bitmap", "blocks": {"coords": {"blur": 0}}}})");
  dir.writeFile("notes.txt", "not a library");
  std::filesystem::create_directory(dir / "folder.json");
  std::filesystem::create_directory(dir / "taken.png");
  const std::set<std::string> before = dir.names();
  std::vector<std::string> args;
  for (std::string arg : GetParam().args) {
    if (const size_t at = arg.find('@'); at != std::string::npos) {
      arg.replace(at, 1, dir.path().string());
    }
    args.push_back(arg);
  }
  const RunResult r = run(args);
  EXPECT_EQ(r.status, GetParam().status) << r.err;
  EXPECT_NE(r.err.find(GetParam().expected), std::string::npos) << r.err;
  EXPECT_EQ(dir.names(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    testing::Values(
        BadRun{"MissingScene",
               {"render", "@/absent.json", "-o", "@/o.png"},
               1,
               "absent.json: no such file"},
        BadRun{
            "SceneIsADirectory", {"render", "@/folder.json", "-o", "@/o.png"}, 1, "is a directory"},
        BadRun{"InvalidJson",
               {"render", "@/broken.json", "-o", "@/o.png"},
               1,
               "broken.json: invalid JSON"},
        BadRun{"NanInScene", {"render", "@/nan.json", "-o", "@/o.png"}, 1, "invalid JSON"},
        BadRun{"UnknownClass",
               {"bake", "@/unknown.json", "-o", "@/o.png"},
               1,
               "unknown.json: $.map.class: unknown map class 'Nosie' (known: "},
        BadRun{"OutOfRange",
               {"bake", "@/range.json", "-o", "@/o.png"},
               1,
               "$.map.blocks.coords.blur: 0 is outside the range 0.01 to 100 of 'blur'"},
        BadRun{"ZeroSize",
               {"render", "@/plane.json", "-o", "@/o.png", "--size", "0x10"},
               1,
               "at least 1"},
        BadRun{"NegativeSize",
               {"bake", "@/plane.json", "-o", "@/o.png", "--size", "-8"},
               1,
               "at least 1"},
        BadRun{"HugeSize",
               {"render", "@/plane.json", "-o", "@/o.png", "--size", "100000x100000"},
               1,
               "too large"},
        BadRun{"MalformedSize",
               {"bake", "@/plane.json", "-o", "@/o.png", "--size", "wide"},
               1,
               "not a size"},
        BadRun{
            "NanTime", {"render", "@/plane.json", "-o", "@/o.png", "--time", "nan"}, 1, "finite"},
        BadRun{"ReversedFrames",
               {"render", "@/plane.json", "-o", "@/o.png", "--frames", "5..1"},
               1,
               "must not exceed"},
        BadRun{
            "BadFramesBeforeSaving",
            {"render", "@/plane.json", "-o", "@/o.png", "--save", "@/saved.json", "--frames", "3"},
            1,
            "not a range"},
        BadRun{"UnknownExtension", {"render", "@/plane.json", "-o", "@/o.tif"}, 1, ".png or .exr"},
        BadRun{"MissingOutputDirectory",
               {"render", "@/plane.json", "-o", "@/none/o.png"},
               1,
               "does not exist"},
        BadRun{"OutputIsADirectory",
               {"render", "@/plane.json", "-o", "@/taken.png"},
               1,
               "taken.png: is a directory"},
        BadRun{"NegativeThreads",
               {"--threads", "-1", "render", "@/plane.json", "-o", "@/o.png"},
               2,
               "--threads"},
        BadRun{"UnknownAov",
               {"render", "@/plane.json", "-o", "@/o.png", "--aov", "depth"},
               2,
               "--aov"},
        BadRun{"NoSubcommand", {}, 2, "subcommand"},
        BadRun{"DescribeUnknown", {"describe", "Nosie"}, 1, "unknown map class 'Nosie'"},
        BadRun{"MissingPlugin", {"--plugin", "@/absent.so", "describe"}, 1, "no such library file"},
        BadRun{"PluginNotALibrary", {"--plugin", "@/notes.txt", "describe"}, 1, "cannot load"},
        BadRun{"PluginWithoutExports",
               {"--plugin", "/lib/x86_64-linux-gnu/libz.so.1", "describe"},
               1,
               "does not export LibNumberClasses"}),
    [](const testing::TestParamInfo<BadRun>& info) { return info.param.name; });

}  // namespace
