/*
 * Makes pictures whole and in parts, merges the parts and compares the files byte for byte, then
 * gives merge sets of parts that cannot form one picture and checks the status, the message and
 * the unchanged directory. expectMergesAreTheWhole does the first job for every split in kSplits,
 * in a directory of its own per call; the tests that use it only vary scene, format and options.
 * BadMergeParts makes its parts once for the whole suite, and its cases share them. The stop test
 * sets a request that outlives the run it is meant for, so it has to be cleared before anything
 * else runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ExampleScenes.h"
#include "HostProgram.h"
#include "ScratchDirectory.h"
#include "host/core/StopRequest.h"

// A picture made in parts (--tile, --region) and put together with zelkan merge is the same
// file as the picture made in one piece; parts that do not make up one picture are refused,
// naming them, and nothing is left at the output.
namespace {

// Runs the command line in this process at the thread count; a failure fails the test.
void runOrFail(std::vector<std::string> args, int threads) {
  // These go in front of the subcommand. The list is taken by value, so the caller's own copy
  // stays as it was.
  args.insert(args.begin(), {"--quiet", "--threads", std::to_string(threads)});
  const RunResult r = run(args);
  // A fatal failure returns from this function only; the caller carries on, with the test already
  // marked as failed.
  ASSERT_EQ(r.status, 0) << r.err;
}

// How a picture is cut up: the option and its values, one part each.
struct Split {
  const char* option;
  // Together the values must cover the 64 x 45 picture exactly once, as merge refuses gaps and
  // overlaps. A region is x, y, width, height: widths 37 + 27 fill rows 0 to 19, and widths 11 +
  // 53 fill the 25 rows below.
  std::vector<std::string> values;
};

// 64 x 45: bands of 22 and 23 rows, of 9 rows, and four regions of uneven sizes.
const std::vector<Split> kSplits = {
    {"--tile", {"0/2", "1/2"}},
    {"--tile", {"0/5", "1/5", "2/5", "3/5", "4/5"}},
    {"--region", {"0,0,37,20", "37,0,27,20", "0,20,11,25", "11,20,53,25"}}};

// Makes the picture whole and in each split's parts (one at a time, at 1 and 3 threads in
// turn) and checks that each merge is the whole file, byte for byte.
void expectMergesAreTheWhole(const std::string& command, const std::filesystem::path& scene,
                             const std::string& extension, const std::vector<std::string>& options,
                             const std::string& label) {
  const ScratchDirectory dir;
  const std::string whole = (dir / ("whole" + extension)).string();
  std::vector<std::string> args = {command, scene.string(), "-o", whole};
  args.insert(args.end(), options.begin(), options.end());
  // The whole is made at 8 threads, the parts at 1 or 3 and the merge at 4, so equal bytes also
  // show that the thread count leaves no trace in the file.
  runOrFail(args, 8);
  for (const Split& split : kSplits) {
    // Parts are inserted at index 3, just after these three words, so five tiles end up as part4,
    // part3, part2, part1, part0. None of the picture's options are passed on: the merge has to
    // take depth, encoding and compression from the parts themselves.
    std::vector<std::string> merge = {"merge", "-o", (dir / ("merged" + extension)).string()};
    for (size_t k = 0; k < split.values.size(); ++k) {
      const std::string part = (dir / ("part" + std::to_string(k) + extension)).string();
      std::vector<std::string> partArgs = {command, scene.string(), "-o",
                                           part,    split.option,   split.values[k]};
      // Each part gets the very options of the whole, since merge refuses parts made with
      // differing settings.
      partArgs.insert(partArgs.end(), options.begin(), options.end());
      runOrFail(partArgs, k % 2 == 0 ? 1 : 3);
      // Given in reverse: the merge puts them in their places, not in their order.
      merge.insert(merge.begin() + 3, part);
    }
    runOrFail(merge, 4);
    // Part and merged names are used again by the next split, so the comparison has to come before
    // the loop moves on.
    EXPECT_TRUE(fileBytes(dir / ("merged" + extension)) == fileBytes(whole))
        << label << " " << split.option << " in " << split.values.size();
  }
}

TEST(PartMerge, EveryExampleBakedInPartsAndMergedIsTheOnePieceBake) {
  for (const std::filesystem::path& scene : exampleScenes()) {
    for (const bool seamless : {false, true}) {
      // The size is tied to kSplits, whose regions are written for 64 x 45; changing one means
      // changing the other.
      std::vector<std::string> options = {"--size", "64x45"};
      if (seamless) options.push_back("--seamless");
      const std::string label = scene.filename().string() + (seamless ? " seamless" : "");
      expectMergesAreTheWhole("bake", scene, ".exr", options, label + " exr");
      // Added only after the EXR pass, because a depth of 16 is refused for EXR output. The PNG
      // pass keeps the size and the seamless choice.
      options.insert(options.end(), {"--depth", "16"});
      expectMergesAreTheWhole("bake", scene, ".png", options, label + " png16");
    }
  }
}

// Each depth, encoding and compression a part may have is kept by the merge.
TEST(PartMerge, PartsOfEveryDepthAndEncodingMergeIntoTheOnePiece) {
  const std::filesystem::path scene = exampleScenes().front();
  const std::string label = scene.filename().string();
  // Half is the EXR depth to ask for by name; the bakes without --depth, such as those in the loop
  // below, give floats.
  expectMergesAreTheWhole("bake", scene, ".exr", {"--size", "64x45", "--depth", "half"},
                          label + " exr half");
  // A merge that picked its own compression could match at most one of these three, as the files
  // are compared as bytes and not as pixels.
  for (const char* compression : {"none", "rle", "zip"}) {
    expectMergesAreTheWhole("bake", scene, ".exr",
                            {"--size", "64x45", "--exr-compression", compression},
                            label + " exr " + compression);
  }
  expectMergesAreTheWhole("bake", scene, ".png", {"--size", "64x45", "--encode", "srgb"},
                          label + " png8 srgb");
  expectMergesAreTheWhole("render", scene, ".png",
                          {"--size", "64x45", "--depth", "16", "--encode", "srgb"},
                          label + " png16 srgb");
  // Strength and Y direction change the pixels before they are stored, so this case also shows
  // that the parts were made with them and that the merge does not apply them again.
  expectMergesAreTheWhole("render", scene, ".exr",
                          {"--size", "64x45", "--aov", "normal", "--normal-strength", "3",
                           "--normal-y", "down", "--depth", "half"},
                          label + " normal exr half");
}

// Unlike the bakes, the PNG here has no --depth, so these parts go through the default PNG depth.
TEST(PartMerge, RendersInPartsMergeIntoTheOnePieceRender) {
  for (const std::filesystem::path& scene : exampleScenes()) {
    const std::vector<std::string> options = {"--size", "64x45"};
    expectMergesAreTheWhole("render", scene, ".exr", options, scene.filename().string());
    expectMergesAreTheWhole("render", scene, ".png", options, scene.filename().string());
  }
}

// Stopped before it writes, the merge leaves nothing.
TEST(PartMerge, AStopLeavesNoFile) {
  const ScratchDirectory dir;
  const std::filesystem::path scene = exampleScenes().front();
  // tile[0] is the digit before the slash, so "0/2" is written to p0.exr and "1/2" to p1.exr, the
  // names given to the merge below.
  for (const char* tile : {"0/2", "1/2"}) {
    runOrFail({"bake", scene.string(), "-o", (dir / (std::string("p") + tile[0] + ".exr")).string(),
               "--size", "32", "--tile", tile},
              2);
  }
  // Taken once both parts exist, so the later comparison shows that they survive and that nothing
  // was added.
  const std::set<std::string> before = dir.names();
  // The request is in place before the merge starts, which makes the stop certain and not a matter
  // of timing.
  zelkan::host::requestStop();
  const RunResult r = run({"merge", "-o", (dir / "o.exr").string(), (dir / "p0.exr").string(),
                           (dir / "p1.exr").string()});
  // Cleared before the checks, because the request would otherwise still stand for the later tests
  // run in this process.
  zelkan::host::clearStopRequest();
  // 130 is the shell's convention for a program ended by an interrupt: 128 plus signal number 2.
  EXPECT_EQ(r.status, 130) << r.err;
  EXPECT_NE(r.err.find("interrupted"), std::string::npos) << r.err;
  EXPECT_EQ(dir.names(), before);
}

// Gives no size of its own, so every bake below passes one.
constexpr const char* kNoiseScene = R"({"map": {"class": "ZelkanNoise",
  "blocks": {"params": {"size": 0.1}}}})";
// Stands for another scene: baked at the same size and band as the noise, it differs from it in
// content alone.
constexpr const char* kWoodScene = R"({"map": {"class": "ZelkanWood"}})";

struct BadMerge {
  // Used as the test's name, so only letters, digits and underscores, and no two alike.
  const char* name;
  std::vector<std::string> args;  // after "merge"; "@" stands for the parts' directory
  const char* expected;           // in stderr, "@" standing for the directory too
};

// Parts of one 40 x 30 noise texture in three bands (EXR and PNG), and parts that do not go
// with them, made once for every case.
class BadMergeParts : public testing::TestWithParam<BadMerge> {
 protected:
  // Runs once before the first case. The cases must leave the directory as they find it, since the
  // next one starts from the same files.
  static void SetUpTestSuite() {
    dir = new ScratchDirectory;
    dir->writeFile("noise.json", kNoiseScene);
    dir->writeFile("wood.json", kWoodScene);
    dir->writeFile("notes.txt", "not a picture");
    // Puts "@/" before both names and fixes the size at 40x30, so a part of another size cannot be
    // made through it.
    const auto bake = [](const std::string& scene, const std::string& output,
                         std::vector<std::string> options) {
      std::vector<std::string> args = {"bake",        "@/" + scene, "-o",
                                       "@/" + output, "--size",     "40x30"};
      args.insert(args.end(), options.begin(), options.end());
      runOrFail(inDirectory(args, dir->path()), 2);
    };
    // Thirty rows in three bands: t0 holds rows 0 to 9, t1 rows 10 to 19 and t2 rows 20 to 29, as
    // EXR and as PNG.
    for (const char* k : {"0", "1", "2"}) {
      bake("noise.json", std::string("t") + k + ".exr", {"--tile", std::string(k) + "/3"});
      bake("noise.json", std::string("t") + k + ".png", {"--tile", std::string(k) + "/3"});
    }
    // This and the next four are all the middle band, so each can take the place of t1 with no gap
    // or overlap, leaving a single difference for merge to find.
    bake("wood.json", "wood1.exr", {"--tile", "1/3"});
    bake("noise.json", "seamless1.exr", {"--tile", "1/3", "--seamless"});
    bake("noise.json", "deep1.png", {"--tile", "1/3", "--depth", "16"});
    bake("noise.json", "srgb1.png", {"--tile", "1/3", "--encode", "srgb"});
    bake("noise.json", "half1.exr", {"--tile", "1/3", "--depth", "half"});
    // Made without --tile or --region, so it is an ordinary picture and not a part.
    bake("noise.json", "whole.exr", {});
    // Covers rows 0 to 11 and so shares rows 10 and 11 with t1, the 40x2 pixels named in the
    // overlap message.
    bake("noise.json", "top.exr", {"--region", "0,0,40,12"});
    // Written out in full because it needs 31 rows where the helper always asks for 30.
    std::vector<std::string> taller = {"bake",   "@/noise.json", "-o",     "@/taller1.exr",
                                       "--size", "40x31",        "--tile", "1/3"};
    runOrFail(inDirectory(taller, dir->path()), 2);
    for (const char* name : {"t1.exr", "t1.png"}) {
      const std::string bytes = fileBytes(*dir / name);
      // Keeps the first two thirds, so 900 bytes become 600: the start still tells the format, but
      // the picture data ends early.
      dir->writeFile(std::string("cut-") + name, bytes.substr(0, bytes.size() * 2 / 3));
    }
  }
  // Runs once after the last case and frees what SetUpTestSuite allocated.
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }
  // Static because each case has its own fixture object while the parts are shared. It is null
  // outside the suite's run.
  static ScratchDirectory* dir;
};

ScratchDirectory* BadMergeParts::dir = nullptr;

TEST_P(BadMergeParts, AreRefusedNamingThemAndLeaveNoOutput) {
  // The shared directory already holds the parts, so the check is against this listing and not
  // against a fixed set of names.
  const std::set<std::string> before = dir->names();
  std::vector<std::string> args = {"merge"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const ProgramRun run = runHostProgram(inDirectory(args, dir->path()));
  // Refusals end with exactly 1, which tells them from a stopped merge, whose status is 130.
  EXPECT_EQ(run.status, 1) << run.err;
  const std::string expected = inDirectory({GetParam().expected}, dir->path())[0];
  EXPECT_NE(run.err.find(expected), std::string::npos) << expected << "\nin: " << run.err;
  EXPECT_EQ(dir->names(), before);
}

// Where parts disagree, the message names the odd one first and measures it against t0, the first
// part given. The missing rows follow from the bands: without t1 the gap is rows 10 to 19, without
// t0 it is rows 0 to 9. A part listed twice has a message of its own and is not reported as an
// overlap. The damaged EXR row ends at the colon, leaving the detail after it open.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMergeParts,
    testing::Values(
        BadMerge{"PartOfAnotherScene",
                 {"-o", "@/o.exr", "@/t0.exr", "@/wood1.exr", "@/t2.exr"},
                 "@/wood1.exr: was made from another scene or with other settings than @/t0.exr"},
        BadMerge{"PartWithOtherSettings",
                 {"-o", "@/o.exr", "@/t0.exr", "@/seamless1.exr", "@/t2.exr"},
                 "@/seamless1.exr: was made from another scene or with other settings than "
                 "@/t0.exr"},
        BadMerge{"PartOfAPictureOfAnotherSize",
                 {"-o", "@/o.exr", "@/t0.exr", "@/taller1.exr", "@/t2.exr"},
                 "@/taller1.exr: is a part of a 40x31 picture, but @/t0.exr of a 40x30 one"},
        BadMerge{"PartOfAnotherFormat",
                 {"-o", "@/o.exr", "@/t0.exr", "@/t1.png", "@/t2.exr"},
                 "@/t1.png: is a PNG part of 8 bits (linear), but @/t0.exr is an EXR part of "
                 "floats"},
        BadMerge{"PartOfAnotherDepth",
                 {"-o", "@/o.png", "@/t0.png", "@/deep1.png", "@/t2.png"},
                 "@/deep1.png: is a PNG part of 16 bits (linear), but @/t0.png is a PNG part of 8 "
                 "bits (linear)"},
        BadMerge{"PartOfAnotherEncoding",
                 {"-o", "@/o.png", "@/t0.png", "@/srgb1.png", "@/t2.png"},
                 "@/srgb1.png: is a PNG part of 8 bits (srgb), but @/t0.png is a PNG part of 8 "
                 "bits (linear)"},
        BadMerge{"PartOfAnotherExrDepth",
                 {"-o", "@/o.exr", "@/t0.exr", "@/half1.exr", "@/t2.exr"},
                 "@/half1.exr: is an EXR part of halves, but @/t0.exr is an EXR part of floats"},
        BadMerge{"MissingBand",
                 {"-o", "@/o.exr", "@/t0.exr", "@/t2.exr"},
                 "no part holds columns 0 to 39 of rows 10 to 19 of the 40x30 picture"},
        BadMerge{"MissingPngBand",
                 {"-o", "@/o.png", "@/t1.png", "@/t2.png"},
                 "no part holds columns 0 to 39 of rows 0 to 9 of the 40x30 picture"},
        BadMerge{"OverlappingParts",
                 {"-o", "@/o.exr", "@/top.exr", "@/t1.exr", "@/t2.exr"},
                 "@/t1.exr: overlaps @/top.exr in the 40x2 pixels from column 0, row 10"},
        BadMerge{"PartGivenTwice",
                 {"-o", "@/o.exr", "@/t0.exr", "@/t1.exr", "@/t1.exr", "@/t2.exr"},
                 "@/t1.exr: is given twice"},
        BadMerge{"TruncatedExrPart",
                 {"-o", "@/o.exr", "@/t0.exr", "@/cut-t1.exr", "@/t2.exr"},
                 "@/cut-t1.exr: is damaged or cut short: "},
        BadMerge{"TruncatedPngPart",
                 {"-o", "@/o.png", "@/t0.png", "@/cut-t1.png", "@/t2.png"},
                 "@/cut-t1.png: not a readable PNG: the file ends before its last row (is it cut "
                 "short?)"},
        BadMerge{"WholePictureForAPart",
                 {"-o", "@/o.exr", "@/whole.exr"},
                 "@/whole.exr: not a part file: it records no fingerprint"},
        BadMerge{"NotAPicture",
                 {"-o", "@/o.exr", "@/notes.txt"},
                 "@/notes.txt: not a part file: neither a PNG nor an EXR file"},
        BadMerge{"MissingPart",
                 {"-o", "@/o.exr", "@/t0.exr", "@/absent.exr"},
                 "@/absent.exr: cannot open: No such file or directory"},
        BadMerge{"OutputOfAnotherFormat",
                 {"-o", "@/o.png", "@/t0.exr", "@/t1.exr", "@/t2.exr"},
                 "@/o.png: the parts are EXR files: the output must be one too"},
        BadMerge{"OutputIsAPart",
                 {"-o", "@/t1.exr", "@/t0.exr", "@/t1.exr", "@/t2.exr"},
                 "@/t1.exr: is one of the parts; give another output file"}),
    [](const testing::TestParamInfo<BadMerge>& info) { return info.param.name; });

}  // namespace
