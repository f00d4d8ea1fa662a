/*
 * Runs zelkan commands inside the test process and checks what a user would get: the exit status,
 * the printed text and the files written. The fixture first puts a four-texel PNG and a scene that
 * shows it on a plane into a directory; tests add scenes beside them, run a command and read its
 * output files back. Exact expectations come from the four texels or from sums of cell and margin
 * sizes, while runs that must agree are compared byte for byte.
 */
#include <gtest/gtest.h>

#include "CommandLineRun.h"
#include "ScratchDirectory.h"
#include "host/bitmap/HostBitmapMap.h"
#include "host/core/Warnings.h"
#include "host/image/ImageFiles.h"

namespace {

using zelkan::host::Image;
using zelkan::host::PngDepth;
using zelkan::host::Rgba;

// A 2 x 2 picture of four distinct 16-bit colours; row 0 at the top.
Image fourTexels() {
  // Every channel is a whole number of 65535ths, which a 16-bit PNG holds exactly, so tests may
  // compare with equality. Eight bits would round: 1000 / 65535 would become 4 / 255, which is
  // 1028 / 65535.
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
    // The scene names the picture without a directory, so both files must lie side by side.
    writePng(fourTexels(), dir / "texels.png", PngDepth::Sixteen);
    dir.writeFile("plane.json", kBitmapOnPlane);
  }
  // GoogleTest builds a new fixture object, and with it a new dir, for each test.
  ScratchDirectory dir;
};

TEST_F(CommandLine, RenderedCentrePixelIsTheMapsValueThere) {
  // The middle of 5 x 5 pixels is (2, 2). One sample and flat shading should leave the map's value
  // unmixed there, and EXR keeps it as floats, so the comparison can be exact.
  const RunResult r = run({"--quiet", "render", (dir / "plane.json").string(), "-o",
                           (dir / "centre.exr").string(), "--samples", "1", "--shade", "flat"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Image image = zelkan::host::readImage(dir / "centre.exr");
  EXPECT_EQ(image.at(2, 2), fourTexels().at(1, 1));
}

TEST_F(CommandLine, BakeOfAPictureAtItsOwnSizeGivesThePictureBack) {
  // A 2 x 2 bake has one pixel for each texel, centred at 0.25 and 0.75 in U and V. Comparing the
  // whole pixel array also catches a flipped or transposed result, and 16 bits avoid rounding.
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
    // Each pass writes over the files of the pass before, so both runs must have succeeded before
    // the bytes are compared; otherwise a file of the previous output kind could be read.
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

TEST_F(CommandLine, RenderSizeOfOneNumberIsSquare) {
  // The scene itself asks for 5 x 5, so a side of 7 can come only from the option.
  ASSERT_EQ(run({"render", (dir / "plane.json").string(), "-o", (dir / "square.png").string(),
                 "--size", "7"})
                .status,
            0);
  const Image image = zelkan::host::readImage(dir / "square.png");
  EXPECT_EQ(image.width(), 7);
  EXPECT_EQ(image.height(), 7);
}

TEST_F(CommandLine, FramesGiveOneNumberedFileEach) {
  // Both ends of the range count: 2..4 is three frames, each number padded to four digits and put
  // before the extension.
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
  // Saving may lay out a handwritten scene differently, so the first save is not compared with
  // plane.json but with a save of itself, which must change nothing more.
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
  // A decimal, a whole number, a list entry given by name and a colour all have to survive the
  // save.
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
  // Both pixels lie near the centre (24, 20) of the 48 x 40 picture, well inside the sphere, so
  // the difference is not one between object and background.
  EXPECT_NE(image.at(20, 20), image.at(28, 22));
}

// A bitmap the map cannot read does not stop the command: one warning names the file and the
// map, and the map shows magenta.
struct UnreadableBitmapCase {
  // Ends the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* fileName;
  const char* reason;  // in the warning
};

// Adds GetParam() to the fixture, whose SetUp still runs before each case.
class UnreadableBitmap : public CommandLine,
                         public testing::WithParamInterface<UnreadableBitmapCase> {};

TEST_P(UnreadableBitmap, WarnsNamingItAndShowsMagenta) {
  // Both obstacles are made for every case, and both end in .png, so the extension alone gives no
  // reason to refuse them.
  dir.writeFile("text.png", "plain text, not a picture\n");
  std::filesystem::create_directory(dir / "folder.png");
  // The file name goes into the JSON unescaped, so a case must not use quotes or backslashes in
  // it.
  dir.writeFile("unreadable.json", std::string(R"({"map": {"class": "Bitmap", "name": "wall",
    "blocks": {"bitmap": {"fileName": ")") +
                                       GetParam().fileName + R"("}}}})");
  std::vector<std::string> warnings;
  const auto previous =
      zelkan::host::setWarningSink([&](const std::string& w) { warnings.push_back(w); });
  const RunResult r = run({"bake", (dir / "unreadable.json").string(), "-o",
                           (dir / "magenta.png").string(), "--size", "4"});
  // The sink holds a reference to the local vector. It is put back before the first ASSERT, which
  // would leave the test at once on failure and the sink with a dead vector.
  zelkan::host::setWarningSink(previous);
  ASSERT_EQ(r.status, 0) << r.err;
  // The bake has 16 pixels, yet the fault is reported once. The count must hold before warnings[0]
  // is read.
  ASSERT_EQ(warnings.size(), 1u);
  for (const char* named : {GetParam().fileName, "wall", GetParam().reason}) {
    EXPECT_NE(warnings[0].find(named), std::string::npos) << named << " in " << warnings[0];
  }
  const Image baked = zelkan::host::readImage(dir / "magenta.png");
  // Channels of 0 and 1 are exact at either PNG depth, so no tolerance is needed.
  for (const Rgba& p : baked.pixels()) {
    EXPECT_EQ(p, (Rgba{1.0f, 0.0f, 1.0f, 1.0f}));
  }
}

// The last two file names must match what the test creates, and the first must stay absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableBitmap,
    testing::Values(UnreadableBitmapCase{"Missing", "no-such-picture.png", "cannot open"},
                    UnreadableBitmapCase{"NotAnImage", "text.png", "not a PNG, JPEG or EXR file"},
                    UnreadableBitmapCase{"Directory", "folder.png", "is a directory"}),
    [](const testing::TestParamInfo<UnreadableBitmapCase>& info) { return info.param.name; });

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

// One line per parameter: the noise map's size and colour take keys, its mapping's list
// choice step keys, its switches none.
TEST_F(CommandLine, DescribeShowsWhichParametersTakeKeys) {
  const RunResult r = run({"describe", "ZelkanNoise"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Finds the line that starts with two spaces and the name. The space after the name keeps "size"
  // from matching a longer name that begins with it. The result includes the closing newline, and
  // is empty when there is no such line.
  const auto lineOf = [&](const std::string& name) {
    const size_t start = r.out.find("\n  " + name + " ");
    return start == std::string::npos
               ? std::string()
               : r.out.substr(start + 1, r.out.find('\n', start + 1) - start);
  };
  EXPECT_NE(lineOf("size").find("(takes keys)"), std::string::npos) << lineOf("size");
  EXPECT_NE(lineOf("color1").find("(takes keys)"), std::string::npos) << lineOf("color1");
  EXPECT_NE(lineOf("xyz_map").find("(takes step keys)"), std::string::npos) << lineOf("xyz_map");
  EXPECT_EQ(lineOf("enableCurve").find("keys"), std::string::npos) << lineOf("enableCurve");
  EXPECT_NE(r.out.find("{\"keys\": [[frame, value]"), std::string::npos) << r.out;
}

TEST_F(CommandLine, GalleryNamesItsScenesWithControlBytesEscaped) {
  std::filesystem::create_directory(dir / "examples");
  std::filesystem::copy_file(dir / "texels.png", dir / "examples" / "texels.png");
  // The name holds the terminal sequence that sets a window title: ESC, "]0;", the text, BEL. Each
  // hex escape in the literal ends at a character that is not a hex digit, here "]" and "."; a
  // letter from a to f would be taken into it.
  dir.writeFile("examples/\x1b]0;title\x07.json", kBitmapOnPlane);
  const RunResult r = run({"gallery", "--out", (dir / "out").string(), "--examples",
                           (dir / "examples").string(), "--size", "8x8"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("rendered \\u001b]0;title\\u0007\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
}

TEST_F(CommandLine, GalleryRendersEveryExampleAndACaptionedSheet) {
  std::filesystem::create_directory(dir / "examples");
  std::filesystem::copy_file(dir / "texels.png", dir / "examples" / "texels.png");
  dir.writeFile("examples/alpha.json", kBitmapOnPlane);
  // This scene has no render part, so the gallery has to manage without a given object or camera.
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
  // With the numbers put in, the sheet is 104 wide and 72 high.
  EXPECT_EQ(sheet.height(), 8 + (30 + 26 + 8));
  // The caption band holds light text pixels on the dark sheet.
  int light = 0;
  // Covers the first cell's caption, rows 38 to 63 and columns 8 to 47. A low count of light
  // pixels proves there is text without fixing the shapes of its letters.
  for (int y = 8 + 30; y < 8 + 30 + 26; ++y) {
    for (int x = 8; x < 8 + 40; ++x) light += sheet.at(x, y).r > 0.6f ? 1 : 0;
  }
  EXPECT_GT(light, 10);
}

// Cells are 20 x 10 pictures with a caption band of 26 under each and margins of 8: a strip of
// frames 0, 2 and 4 is 8 + 3 x 28 wide and 8 + 10 + 26 + 8 high, and the sheet holds the two
// strips one above the other, each with its own caption band.
TEST_F(CommandLine, GalleryWithFramesWritesAStripOfFramesPerSceneAndASheetOfStrips) {
  std::filesystem::create_directory(dir / "examples");
  std::filesystem::copy_file(dir / "texels.png", dir / "examples" / "texels.png");
  dir.writeFile("examples/still.json", kBitmapOnPlane);
  // The noise size is keyed from 0.1 at frame 0 to 1 at frame 4, so the pictures should change
  // along the strip, while the other scene has no keys.
  dir.writeFile("examples/growing.json", R"({"render": {"object": "plane"},
    "map": {"class": "ZelkanNoise", "blocks": {"params": {"size": {"keys": [[0, 0.1], [4, 1]]}}}}})");
  const RunResult r =
      run({"--quiet", "gallery", "--out", (dir / "out").string(), "--examples",
           (dir / "examples").string(), "--size", "20x10", "--frames", "0..4", "--step", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The red values of the k-th picture, without margins and caption, so that only the rendering is
  // compared. Cells repeat every 20 + 8 = 28 pixels: cell 2 covers x 64 to 83 and y 8 to 17.
  const auto cell = [](const Image& strip, int k) {
    std::vector<float> pixels;
    for (int y = 8; y < 8 + 10; ++y) {
      for (int x = 8 + 28 * k; x < 8 + 28 * k + 20; ++x) pixels.push_back(strip.at(x, y).r);
    }
    return pixels;
  };
  const Image still = zelkan::host::readImage(dir / "out" / "still.png");
  const Image growing = zelkan::host::readImage(dir / "out" / "growing.png");
  for (const Image* strip : {&still, &growing}) {
    EXPECT_EQ(strip->width(), 8 + 3 * 28);
    EXPECT_EQ(strip->height(), 8 + 10 + 26 + 8);
  }
  // The index counts cells, not frames: cell 2 shows frame 4.
  EXPECT_EQ(cell(still, 0), cell(still, 2));
  EXPECT_NE(cell(growing, 0), cell(growing, 1));
  EXPECT_NE(cell(growing, 1), cell(growing, 2));
  const Image sheet = zelkan::host::readImage(dir / "out" / "gallery.png");
  EXPECT_EQ(sheet.width(), 8 + still.width() + 8);
  // Strips are 92 x 52, so the sheet is 108 wide and 8 + 2 x 86 = 180 high.
  EXPECT_EQ(sheet.height(), 8 + 2 * (still.height() + 26 + 8));
}

TEST_F(CommandLine, GalleryStepNeedsFrames) {
  // The missing output directory shows that the options are refused before anything is created.
  const RunResult r = run({"gallery", "--out", (dir / "out").string(), "--step", "2"});
  EXPECT_NE(r.status, 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

}  // namespace
