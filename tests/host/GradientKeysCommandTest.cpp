#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "ScratchDirectory.h"
#include "host/cli/CommandLine.h"
#include "host/image/ImageFiles.h"

namespace {

using zelkan::host::Image;
using zelkan::host::Rgba;

struct RunResult {
  int status;
  std::string err;
};

RunResult run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = zelkan::host::runCommandLine(args, out, err);
  return {status, err.str()};
}

// Two keys, black at 0 and white at 1, blended in a straight line.
constexpr const char* kBlackToWhite = R"({
  "map": {"class": "ZelkanGradient", "blocks": {"params": {
    "interpolation": 0,
    "positions": [0, 1],
    "colors": [[0, 0, 0, 1], [1, 1, 1, 1]],
    "submaps": [null, null]}}}
})";

// The key editor control is 319 x 65 pixels. Its band fills rows 2 to 49 and shows positions
// 0 to 1 across columns 5 to 313, 308 columns for the whole range.
constexpr int kControlWidth = 319;
constexpr int kControlHeight = 65;
constexpr int kBandRow = 25;

Rgba grey(int level) {
  const float v = static_cast<float>(level) / 255.0f;
  return {v, v, v, 1.0f};
}

class GradientKeysCommand : public testing::Test {
 protected:
  ScratchDirectory dir;
};

TEST_F(GradientKeysCommand, PictureShowsTheBandBlendedBetweenTheKeys) {
  dir.writeFile("keys.json", kBlackToWhite);
  const RunResult r =
      run({"keys", (dir / "keys.json").string(), "-o", (dir / "keys.png").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const Image image = zelkan::host::readImage(dir / "keys.png");
  ASSERT_EQ(image.width(), kControlWidth);
  ASSERT_EQ(image.height(), kControlHeight);
  // Column 5 + 154 = 159 shows position 0.5: 0.5 * 255 = 127.5, rounded up to 128.
  EXPECT_EQ(image.at(159, kBandRow), grey(128));
  // Column 5 + 77 = 82 shows position 0.25: 0.25 * 255 = 63.75, rounded to 64.
  EXPECT_EQ(image.at(82, kBandRow), grey(64));
  // The band's ends show the two keys themselves.
  EXPECT_EQ(image.at(5, 2), grey(0));
  EXPECT_EQ(image.at(313, 49), grey(255));
}

TEST_F(GradientKeysCommand, SceneWithAnotherMapFailsAndWritesNothing) {
  dir.writeFile("noise.json", R"({"map": {"class": "ZelkanNoise"}})");
  const RunResult r =
      run({"keys", (dir / "noise.json").string(), "-o", (dir / "keys.png").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find((dir / "noise.json").string() + ": $.map: the scene's map is not a "
                                                       "gradient map (class \"ZelkanGradient\")"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(dir.names(), std::set<std::string>{"noise.json"});
}

TEST_F(GradientKeysCommand, OutputOtherThanPngIsRefusedBeforeTheSceneIsRead) {
  dir.writeFile("keys.json", kBlackToWhite);
  const std::string output = (dir / "keys.exr").string();
  const RunResult r = run({"keys", (dir / "keys.json").string(), "-o", output});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(output + ": the key editor picture is written as PNG"), std::string::npos)
      << r.err;
  EXPECT_EQ(dir.names(), std::set<std::string>{"keys.json"});
}

}  // namespace
