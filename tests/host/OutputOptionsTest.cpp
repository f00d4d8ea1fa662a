/*
 * Every test gets a fresh directory holding one small noise scene, drives the command line through
 * run() with a list of arguments, and judges the result by exit status, error text, directory
 * listing, file bytes or decoded pixels. The refusals are a table of cases whose "@" placeholders
 * are filled in by inDirectory, in the arguments and in the expected message alike. The thread
 * test writes each output twice under one name and compares the bytes held in memory. The normal
 * map test reads its bakes back through bakedNormals and checks each pixel against the vector
 * arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ScratchDirectory.h"
#include "host/image/ImageFiles.h"

// The output options on the command line: each refused where it does not apply, naming the
// option and the rule, with nothing written; every one gives the same bytes on one thread as
// on many; the normal map's strength and Y convention change its pixels as their definitions
// say.
namespace {

using zelkan::host::Image;
using zelkan::host::Rgba;

constexpr const char* kNoiseScene = R"({"render": {"size": [40, 30]},
  "map": {"class": "ZelkanNoise", "blocks": {"params": {"size": 0.3, "levels": 3,
                                                        "color1": [0.1, 0.2, 0.5]}}}})";

class OutputOptions : public testing::Test {
 protected:
  // A new fixture object is built for each test and each parameter, so no case sees another's
  // files. The scene is the only file at the start, which the refusal test's listing relies on.
  void SetUp() override { dir.writeFile("noise.json", kNoiseScene); }
  ScratchDirectory dir;
};

struct Refusal {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  std::vector<std::string> args;  // "@" stands for the directory
  // Searched for as a substring, so a bare option name is enough where the full wording is not to
  // be pinned.
  const char* expected;           // in stderr
};

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time, beside the one OutputOptions already has.
class RefusedOutputOption : public OutputOptions, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedOutputOption, NamesTheOptionAndTheRuleAndWritesNothing) {
  const RunResult r = run(inDirectory(GetParam().args, dir.path()));
  EXPECT_NE(r.status, 0);
  // The message needs the same directory put in as the arguments. inDirectory works on lists, so
  // the text goes in as a list of one and comes out as element 0.
  const std::string expected = inDirectory({GetParam().expected}, dir.path())[0];
  EXPECT_NE(r.err.find(expected), std::string::npos) << expected << "\nin: " << r.err;
  // The whole set is compared, so a partial output or a leftover temporary file fails the case as
  // surely as a finished picture would.
  EXPECT_EQ(dir.names(), std::set<std::string>{"noise.json"});
}

// Rows that begin with "@/o" also pin the output file's name in front of the option.
// QualityOutOfRange, UnknownCompression and UnknownEncoding pin the option's name alone, so the
// rest of their wording may change.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedOutputOption,
    testing::Values(
        Refusal{"SixteenBitExr",
                {"bake", "@/noise.json", "-o", "@/o.exr", "--depth", "16"},
                "@/o.exr: --depth: 16 does not apply to EXR output, whose depths are half or "
                "float"},
        Refusal{"HalfPng",
                {"render", "@/noise.json", "-o", "@/o.png", "--depth", "half"},
                "@/o.png: --depth: half does not apply to PNG output, whose depths are 8 or 16"},
        Refusal{"SixteenBitJpeg",
                {"render", "@/noise.json", "-o", "@/o.jpg", "--depth", "16"},
                "@/o.jpg: --depth: 16 does not apply to JPEG output, whose depths are 8"},
        Refusal{"SrgbExr",
                {"bake", "@/noise.json", "-o", "@/o.exr", "--encode", "srgb"},
                "@/o.exr: --encode: EXR output holds linear values; srgb applies to PNG and "
                "JPEG only"},
        Refusal{"QualityOfAPng",
                {"bake", "@/noise.json", "-o", "@/o.png", "--quality", "80"},
                "@/o.png: --quality: applies to JPEG output only, not PNG"},
        Refusal{"QualityOutOfRange",
                {"bake", "@/noise.json", "-o", "@/o.jpg", "--quality", "0"},
                "--quality"},
        Refusal{"JpegTile",
                {"bake", "@/noise.json", "-o", "@/o.jpg", "--tile", "0/2"},
                "@/o.jpg: --region/--tile: a part cannot be written as JPEG"},
        Refusal{"JpegRegion",
                {"render", "@/noise.json", "-o", "@/o.jpeg", "--region", "0,0,8,8"},
                "@/o.jpeg: --region/--tile: a part cannot be written as JPEG"},
        Refusal{"StrengthOfColour",
                {"bake", "@/noise.json", "-o", "@/o.png", "--normal-strength", "2"},
                "--normal-strength: applies to the normal output only (--aov normal)"},
        Refusal{"YOfBump",
                {"render", "@/noise.json", "-o", "@/o.png", "--aov", "bump", "--normal-y", "down"},
                "--normal-y: applies to the normal output only (--aov normal)"},
        Refusal{"NanStrength",
                {"bake", "@/noise.json", "-o", "@/o.png", "--aov", "normal", "--normal-strength",
                 "nan"},
                "--normal-strength: 'nan' is not a number from 0 to 100"},
        Refusal{
            "NegativeStrength",
            {"bake", "@/noise.json", "-o", "@/o.png", "--aov", "normal", "--normal-strength", "-1"},
            "--normal-strength: '-1' is not a number from 0 to 100"},
        Refusal{"CompressionOfAPng",
                {"bake", "@/noise.json", "-o", "@/o.png", "--exr-compression", "zip"},
                "@/o.png: --exr-compression: applies to EXR output only, not PNG"},
        Refusal{"UnknownCompression",
                {"bake", "@/noise.json", "-o", "@/o.exr", "--exr-compression", "dwaa"},
                "--exr-compression"},
        Refusal{"UnknownEncoding",
                {"bake", "@/noise.json", "-o", "@/o.png", "--encode", "gamma22"},
                "--encode"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// Every new option, for render and bake, at one thread and at eight.
TEST_F(OutputOptions, EveryOptionWritesTheSameBytesOnOneThreadAsOnEight) {
  // The first word of each row is the file name, whose extension picks the format; the rest are
  // options. The loop below splits the row there, so a new row must keep that order.
  const std::vector<std::vector<std::string>> outputs = {
      {"o.jpg"},
      {"o.jpeg", "--quality", "55", "--encode", "linear"},
      {"o.png", "--encode", "srgb"},
      {"o.png", "--depth", "16", "--encode", "srgb"},
      {"o.exr", "--depth", "half"},
      {"o.exr", "--exr-compression", "zip"},
      {"o.exr", "--exr-compression", "rle", "--depth", "half"},
      {"o.exr", "--aov", "normal", "--normal-strength", "2.5", "--normal-y", "down"},
      {"o.png", "--aov", "normal", "--normal-strength", "0.5", "--depth", "16"},
  };
  // Two commands, nine rows and two thread counts make 36 runs.
  for (const char* command : {"render", "bake"}) {
    for (const std::vector<std::string>& output : outputs) {
      std::string label = command;
      std::string bytes[2];
      // The second run overwrites the first one's file, so the bytes have to be read before the
      // next turn.
      for (int k = 0; k < 2; ++k) {
        std::vector<std::string> args = {"--quiet",
                                         "--threads",
                                         k == 0 ? "1" : "8",
                                         command,
                                         (dir / "noise.json").string(),
                                         "-o",
                                         (dir / output[0]).string()};
        args.insert(args.end(), output.begin() + 1, output.end());
        const RunResult r = run(args);
        // Ends the test at once, since after a failed run the file could be absent or still be the
        // one from the run before.
        ASSERT_EQ(r.status, 0) << r.err;
        bytes[k] = fileBytes(dir / output[0]);
      }
      for (const std::string& word : output) label += " " + word;
      // Two empty strings would compare equal, so emptiness is checked on its own.
      EXPECT_FALSE(bytes[0].empty()) << label;
      // A plain comparison inside EXPECT_TRUE keeps a failure from printing both binary files.
      EXPECT_TRUE(bytes[0] == bytes[1]) << label;
    }
  }
}

// The normal map baked as floats, decoded from 0.5 + 0.5 n.
std::vector<Rgba> bakedNormals(const ScratchDirectory& dir, const std::vector<std::string>& extra) {
  // The size makes 32 x 32 = 1024 normals. Floats matter to the callers' tolerances: one step of
  // an 8-bit file is 2/255, about 0.008, once decoded.
  std::vector<std::string> args = {"--quiet",
                                   "bake",
                                   (dir / "noise.json").string(),
                                   "-o",
                                   (dir / "n.exr").string(),
                                   "--size",
                                   "32",
                                   "--aov",
                                   "normal"};
  args.insert(args.end(), extra.begin(), extra.end());
  const RunResult r = run(args);
  // ASSERT_EQ returns without a value, so it cannot be used in a function that returns a vector.
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<Rgba> normals;
  const Image baked = zelkan::host::readImage(dir / "n.exr");
  for (const Rgba& p : baked.pixels()) {
    // Stored 0, 0.5 and 1 become -1, 0 and 1, so the flat normal (0.5, 0.5, 1) decodes to (0, 0,
    // 1). Alpha is not encoded and passes through.
    normals.push_back({2 * p.r - 1, 2 * p.g - 1, 2 * p.b - 1, p.a});
  }
  return normals;
}

TEST_F(OutputOptions, NormalStrengthScalesTheReliefAndYDownFlipsGreen) {
  // All five bakes write the same n.exr; each is decoded into its own vector before the next
  // replaces the file.
  const std::vector<Rgba> plain = bakedNormals(dir, {});
  const std::vector<Rgba> strong = bakedNormals(dir, {"--normal-strength", "2.5"});
  const std::vector<Rgba> flat = bakedNormals(dir, {"--normal-strength", "0"});
  const std::vector<Rgba> down = bakedNormals(dir, {"--normal-y", "down"});
  const std::vector<Rgba> same = bakedNormals(dir, {"--normal-strength", "1", "--normal-y", "up"});
  ASSERT_EQ(plain.size(), 32u * 32u);
  EXPECT_EQ(same, plain);  // the defaults given are today's picture
  // Counts the pixels whose x leans by more than 0.01. The final check wants over 512, half of the
  // 1024.
  int bent = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    const Rgba n = plain[i];
    bent += std::fabs(n.r) > 0.01f;
    // (2.5 x, 2.5 y, z) made unit length again.
    const double length = std::sqrt(6.25 * n.r * n.r + 6.25 * n.g * n.g + double(n.b) * n.b);
    // For n = (0.6, 0, 0.8) the length is sqrt(2.25 + 0.64) = 1.7, so the strengthened normal is
    // (0.882, 0, 0.471).
    EXPECT_NEAR(strong[i].r, 2.5 * n.r / length, 1e-5) << i;
    EXPECT_NEAR(strong[i].g, 2.5 * n.g / length, 1e-5) << i;
    EXPECT_NEAR(strong[i].b, n.b / length, 1e-5) << i;
    // Exact equality can hold here because the stored values 0.5 and 1 have exact float forms and
    // decode to 0 and 1.
    EXPECT_EQ(flat[i], (Rgba{0.0f, 0.0f, 1.0f, 1.0f})) << i;
    // Green gets a tolerance because 0.5 + 0.5 y and 0.5 - 0.5 y are rounded separately. Red and
    // blue are not touched by the flip and must match exactly.
    EXPECT_NEAR(down[i].g, -n.g, 1e-6) << i;
    EXPECT_EQ(down[i].r, n.r) << i;
    EXPECT_EQ(down[i].b, n.b) << i;
  }
  // The noise bends most normals, so the cases above are not all flat ones.
  EXPECT_GT(bent, 512);
}

}  // namespace
