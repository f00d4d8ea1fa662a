#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cstdio>
#include <filesystem>

#include "CommandLineRun.h"
#include "HostProgram.h"
#include "ScratchDirectory.h"

// Writes that fail part-way, as on a full disk, run in the real program: each leaves no output
// and no temporary behind, exits 1 and names the file it could not write.
namespace {

// Noise over the whole picture: its files are kilobytes, far more than the limits below.
constexpr const char* kNoiseScene = R"({"render": {"size": [96, 96], "object": "plane",
  "camera": {"position": [0, 0, 2], "target": [0, 0, 0], "up": [0, 1, 0], "fov": 60}},
  "map": {"class": "ZelkanNoise", "blocks": {"params": {"size": 0.3, "color1": [0.1, 0.2, 0.5]}}}})";

// Where the write runs out of room: within the first kilobyte, or at the file's last byte
// (where only the final flush fails).
enum class Cut { FirstKilobyte, LastByte };

struct FullDiskCase {
  const char* name;
  std::vector<std::string> args;
  const char* output;  // the file the command writes, in the scratch directory
  Cut cut;
};

class FullDisk : public testing::TestWithParam<FullDiskCase> {
 protected:
  void SetUp() override { dir.writeFile("noise.json", kNoiseScene); }
  ScratchDirectory dir;
};

TEST_P(FullDisk, LeavesNoFileAndNamesTheOneItCouldNotWrite) {
  const FullDiskCase& c = GetParam();
  const std::vector<std::string> args = inDirectory(c.args, dir.path());
  const ProgramRun whole = runHostProgram(args);
  ASSERT_EQ(whole.status, 0) << whole.err;
  const auto size = std::filesystem::file_size(dir / c.output);
  ASSERT_GT(size, 2048u) << "the file must be larger than the first cut";
  std::filesystem::remove(dir / c.output);

  const std::set<std::string> before = dir.names();
  const ProgramRun cut = runHostProgram(args, c.cut == Cut::FirstKilobyte ? 1024 : size - 1);
  EXPECT_EQ(cut.status, 1) << cut.err;
  EXPECT_NE(cut.err.find((dir / c.output).string() + ": cannot write"), std::string::npos)
      << cut.err;
  EXPECT_NE(cut.err.find("File too large"), std::string::npos) << cut.err;
  EXPECT_EQ(dir.names(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullDisk,
    testing::Values(FullDiskCase{"PngRender",
                                 {"-q", "render", "@/noise.json", "-o", "@/o.png"},
                                 "o.png",
                                 Cut::FirstKilobyte},
                    FullDiskCase{"PngRenderLastByte",
                                 {"-q", "render", "@/noise.json", "-o", "@/o.png", "--depth", "16"},
                                 "o.png",
                                 Cut::LastByte},
                    FullDiskCase{"ExrBake",
                                 {"-q", "bake", "@/noise.json", "-o", "@/o.exr", "--size", "96"},
                                 "o.exr",
                                 Cut::FirstKilobyte},
                    FullDiskCase{"ExrBakeLastByte",
                                 {"-q", "bake", "@/noise.json", "-o", "@/o.exr", "--size", "96"},
                                 "o.exr",
                                 Cut::LastByte},
                    FullDiskCase{"PngBake",
                                 {"-q", "bake", "@/noise.json", "-o", "@/o.png", "--size", "96"},
                                 "o.png",
                                 Cut::FirstKilobyte},
                    FullDiskCase{"PngBakeLastByte",
                                 {"-q", "bake", "@/noise.json", "-o", "@/o.png", "--size", "96"},
                                 "o.png",
                                 Cut::LastByte},
                    FullDiskCase{"ExrRender",
                                 {"-q", "render", "@/noise.json", "-o", "@/o.exr"},
                                 "o.exr",
                                 Cut::FirstKilobyte},
                    FullDiskCase{
                        "FirstFrameOfASequence",
                        {"-q", "render", "@/noise.json", "-o", "@/seq.png", "--frames", "1..3"},
                        "seq.0001.png",
                        Cut::FirstKilobyte},
                    FullDiskCase{"SavedScene",
                                 {"save", "@/noise.json", "-o", "@/saved.json"},
                                 "saved.json",
                                 Cut::FirstKilobyte}),
    [](const testing::TestParamInfo<FullDiskCase>& info) { return info.param.name; });

// A close view of particle 0, which is f / 120 of its life old at frame f; every other
// particle is at least 0.1 older. Only ages within rangeMin 0.495 to rangeMax 0.505 show, so
// frames 58 and 59 give transparent black, a file of a few bytes, and frame 60, where particle 0
// is 0.5 old, its noise, a file of kilobytes.
constexpr const char* kAgeScene = R"({"render": {"size": [128, 128], "object": "particles",
  "camera": {"position": [-0.66, -0.9, 0.85], "target": [-0.66, 0, 0.85], "up": [0, 0, 1],
             "fov": 40}},
  "map": {"class": "ZelkanGradient", "blocks": {"params": {
    "type": 6, "rangeMin": 0.495, "rangeMax": 0.505, "rangeLoop": "None",
    "positions": [0, 1], "colors": [[0, 0, 0, 1], [1, 1, 1, 1]],
    "submaps": [{"class": "ZelkanNoise", "blocks": {"params": {"size": 0.02}}},
                {"class": "ZelkanNoise", "blocks": {"params": {"size": 0.02}}}]}}}})";

// A sequence that runs out of room keeps the frames finished before, each whole, and stops at
// the frame it could not write.
TEST(FullDiskSequence, KeepsTheWholeFramesBeforeTheOneThatFailed) {
  ScratchDirectory reference, limited;
  reference.writeFile("age.json", kAgeScene);
  constexpr rlim_t kLimit = 1024;
  const std::vector<std::string> frames = {"--frames", "58..61"};
  const auto render = [&](const ScratchDirectory& out, rlim_t limit) {
    std::vector<std::string> args = {"-q", "render", (reference / "age.json").string(), "-o",
                                     (out / "a.png").string()};
    args.insert(args.end(), frames.begin(), frames.end());
    return runHostProgram(args, limit);
  };
  const ProgramRun whole = render(reference, RLIM_INFINITY);
  ASSERT_EQ(whole.status, 0) << whole.err;
  for (const char* small : {"a.0058.png", "a.0059.png"}) {
    ASSERT_LT(std::filesystem::file_size(reference / small), kLimit) << small;
  }
  ASSERT_GT(std::filesystem::file_size(reference / "a.0060.png"), kLimit);

  const ProgramRun cut = render(limited, kLimit);
  EXPECT_EQ(cut.status, 1) << cut.err;
  EXPECT_NE(cut.err.find((limited / "a.0060.png").string() + ": cannot write"), std::string::npos)
      << cut.err;
  EXPECT_NE(cut.err.find("frames 58 to 59 before it were written"), std::string::npos) << cut.err;
  EXPECT_EQ(limited.names(), (std::set<std::string>{"a.0058.png", "a.0059.png"}));
  for (const char* kept : {"a.0058.png", "a.0059.png"}) {
    EXPECT_EQ(fileBytes(limited / kept), fileBytes(reference / kept)) << kept;
  }
}

// A small file system mounted for the test, when the process may mount one.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const std::filesystem::path& where) : where_(where) {
    mounted_ = mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) umount(where_.c_str());
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool mounted() const { return mounted_; }

 private:
  std::filesystem::path where_;
  bool mounted_ = false;
};

// On a file system that fills up, the frames that fit stay whole, the one that did not is
// named, and nothing else is left.
TEST(FullDiskSequence, FramesOnAFileSystemThatFillsUp) {
  ScratchDirectory reference, small;
  reference.writeFile("noise.json", kNoiseScene);
  const SmallFileSystem disk(small.path());
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  constexpr int kFrames = 40;
  const ProgramRun whole = runHostProgram(
      {"-q", "render", (reference / "noise.json").string(), "-o", (reference / "f.png").string()});
  ASSERT_EQ(whole.status, 0) << whole.err;
  ASSERT_GT(std::filesystem::file_size(reference / "f.png") * kFrames, 64u * 1024u);

  const ProgramRun full =
      runHostProgram({"-q", "render", (reference / "noise.json").string(), "-o",
                      (small / "f.png").string(), "--frames", "1.." + std::to_string(kFrames)});
  EXPECT_EQ(full.status, 1) << full.err;
  const std::set<std::string> left = small.names();
  ASSERT_FALSE(left.empty());
  // Frames 1 to n, each the same picture as the reference.
  const int kept = int(left.size());
  for (int f = 1; f <= kept; ++f) {
    char name[32];
    std::snprintf(name, sizeof name, "f.%04d.png", f);
    ASSERT_TRUE(left.count(name)) << name;
    EXPECT_EQ(fileBytes(small / name), fileBytes(reference / "f.png")) << name;
  }
  char failed[32];
  std::snprintf(failed, sizeof failed, "f.%04d.png", kept + 1);
  EXPECT_NE(full.err.find((small / failed).string() + ": cannot write"), std::string::npos)
      << full.err;
  EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << full.err;
}

}  // namespace
