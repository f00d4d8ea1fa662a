/*
 * Checks how keyed values reach the pictures of a frame sequence, and over which times a scene
 * stays the same. The command-line tests write a scene into a scratch directory, run a render or
 * bake on it and look at the files left there; the validity tests parse scenes from text and
 * compare the interval reported around a time with one worked out from the keys.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ScratchDirectory.h"
#include "host/bitmap/HostClasses.h"
#include "host/render/SceneValidity.h"
#include "host/scene/SceneFile.h"

// Frames of a scene whose only change over time is a key: equal where the key's value is
// equal, different where it differs, and each copied frame the picture a render of that frame
// alone gives.
namespace {

// The noise size by frame, from its keys: 0.2 held to the step key at 4 (the segment into a
// step key holds), 0.5 held from there to 6 (the segment out of it holds), then straight to 0.3
// at 8 (0.4 half way) and 0.3 beyond.
constexpr const char* kSteppedSize = R"({
  "render": {"size": [24, 16], "object": "plane"},
  "map": {"class": "ZelkanNoise", "blocks": {"params": {
    "size": {"keys": [[0, 0.2], [2, 0.2], [4, 0.5, "step"], [6, 0.5], [8, 0.3]]}}}}})";
const std::map<int, float> kSizeByFrame = {{0, 0.2f}, {1, 0.2f}, {2, 0.2f}, {3, 0.2f}, {4, 0.5f},
                                           {5, 0.5f}, {6, 0.5f}, {7, 0.4f}, {8, 0.3f}, {9, 0.3f}};

// Frame numbers are padded to four digits: stem "f", frame 7 and ".png" give "f.0007.png".
std::string frameName(const std::string& stem, int frame, const std::string& extension) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04d", frame);
  return stem + "." + digits + extension;
}

class FrameSequence : public testing::Test {
 protected:
  ScratchDirectory dir;
};

struct SequenceCase {
  const char* subcommand;
  const char* extension;
  std::vector<std::string> options;
};

class KeyedFrames : public FrameSequence, public testing::WithParamInterface<SequenceCase> {};

TEST_P(KeyedFrames, DifferExactlyWhereTheKeyedValueDiffers) {
  const SequenceCase& c = GetParam();
  dir.writeFile("scene.json", kSteppedSize);
  const auto runWith = [&](const std::string& output, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--quiet", c.subcommand, (dir / "scene.json").string(), "-o",
                                     (dir / output).string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  };
  const RunResult r = runWith(std::string("f") + c.extension, {"--frames", "0..9"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::map<int, std::string> bytes;
  for (const auto& [frame, size] : kSizeByFrame) {
    bytes[frame] = fileBytes(dir / frameName("f", frame, c.extension));
    // Two empty results would compare equal below, so a frame without bytes must stop the test
    // here.
    ASSERT_FALSE(bytes[frame].empty()) << "frame " << frame;
  }
  for (const auto& [a, sizeA] : kSizeByFrame) {
    for (const auto& [b, sizeB] : kSizeByFrame) {
      if (b <= a) continue;
      // The check works both ways: frames 0 and 3 both have size 0.2 and must match byte for byte,
      // while frames 3 and 4, at 0.2 and 0.5, must not. Equal sizes are written as the same
      // literal in the table, so comparing the floats exactly is enough.
      EXPECT_EQ(bytes[a] == bytes[b], sizeA == sizeB)
          << "frames " << a << " and " << b << " with sizes " << sizeA << " and " << sizeB;
    }
  }
  // Every frame, copied or made, is what making that frame alone gives.
  for (const auto& [frame, size] : kSizeByFrame) {
    const std::string alone = std::string("alone") + c.extension;
    // Each pass writes over the same file, so the status is asserted first: after a failed run the
    // picture of the frame before could still be there to compare.
    ASSERT_EQ(runWith(alone, {"--time", std::to_string(frame)}).status, 0);
    EXPECT_TRUE(fileBytes(dir / alone) == bytes[frame]) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, KeyedFrames,
                         testing::Values(SequenceCase{"render", ".png", {}},
                                         SequenceCase{"render", ".exr", {}},
                                         SequenceCase{"bake", ".png", {"--size", "16x8"}},
                                         SequenceCase{"bake", ".exr", {"--size", "16x8"}}));

TEST_F(FrameSequence, AFrameBeyondTheTimesASceneMayNameIsRefusedBeforeAnyIsWritten) {
  dir.writeFile("scene.json", R"({"render": {"frameRate": 1}, "map": {"class": "ZelkanNoise"}})");
  const RunResult r = run({"--quiet", "render", (dir / "scene.json").string(), "-o",
                           (dir / "f.png").string(), "--frames", "999990..1000000"});
  EXPECT_EQ(r.status, 1);
  // At one frame a second the frame number is also the time in seconds. The message names the
  // first frame of the range, and the listing below shows that no picture was written.
  EXPECT_NE(r.err.find("--frames: frame 999990 at 1 frames a second"), std::string::npos) << r.err;
  EXPECT_EQ(dir.names(), (std::set<std::string>{"scene.json"}));
}

struct ValidityCase {
  const char* name;
  const char* scene;
  TimeValue t;
  // Both ends belong to the interval, so {1200, 1200} is a single tick.
  Interval expected;
};

class SceneValidity : public testing::TestWithParam<ValidityCase> {};

// Frames of 160 ticks.
TEST_P(SceneValidity, IsWhereNothingShownCanChange) {
  zelkan::host::registerHostClasses();
  const ValidityCase& c = GetParam();
  zelkan::host::Scene scene = zelkan::host::parseScene(c.scene, "validity.json");
  EXPECT_EQ(zelkan::host::sceneValidity(scene, c.t), c.expected) << c.name;
}

// A bake shows no sample object: only the map tree counts.
TEST(MapTreeValidity, LeavesTheParticlesOut) {
  zelkan::host::registerHostClasses();
  zelkan::host::Scene scene = zelkan::host::parseScene(
      R"({"render": {"object": "particles"}, "map": {"class": "ZelkanNoise"}})", "bake.json");
  // The same scene gives {480, 480} from sceneValidity in the "particles age" case, where the
  // ageing particles count too.
  EXPECT_EQ(zelkan::host::mapTreeValidity(scene, 480), FOREVER);
}

// Time 480 is frame 3. The step key at frame 4 takes over at tick 640, so the value before it
// lasts to 639. Time 1200 is frame 7.5, between the differing keys at 6 and 8, so only that tick
// holds. The ordinary key at frame 10 still shows the held value at tick 1600, which therefore
// belongs to the interval, and the last curve key, at frame 6, starts its hold at 960.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneValidity,
    testing::Values(ValidityCase{"still", R"({"map": {"class": "ZelkanNoise"}})", 480, FOREVER},
                    ValidityCase{"held by a step key", kSteppedSize, 480, {TIME_NegInfinity, 639}},
                    ValidityCase{"between moving keys", kSteppedSize, 1200, {1200, 1200}},
                    ValidityCase{
                        "after the last key", kSteppedSize, 5000, {1280, TIME_PosInfinity}},
                    ValidityCase{"particles age",
                                 R"({"render": {"object": "particles"},
                                          "map": {"class": "ZelkanNoise"}})",
                                 480,
                                 {480, 480}},
                    ValidityCase{"a keyed submap",
                                 R"({"map": {"class": "ZelkanMapping", "blocks": {
                       "params": {"map3": {"class": "ZelkanNoise", "blocks": {"params": {
                         "color1": {"keys": [[10, [0, 0, 0]], [20, [1, 1, 1]]]}}}}}}}})",
                                 480,
                                 {TIME_NegInfinity, 1600}},
                    ValidityCase{"a moving curve point",
                                 R"({"map": {"class": "ZelkanNoise", "curves": [
                       [[0, 0], {"keys": [[5, [0.5, 0]], [6, [0.5, 1]]]}, [1, 1]]]}})",
                                 2000,
                                 {960, TIME_PosInfinity}}),
    [](const testing::TestParamInfo<ValidityCase>& info) {
      // GoogleTest takes only letters, digits and underscores in these names, so "particles age"
      // becomes "particles_age".
      std::string name = info.param.name;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

}  // namespace
