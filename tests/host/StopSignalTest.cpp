#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "CommandLineRun.h"
#include "HostProgram.h"
#include "ScratchDirectory.h"

// The real program stopped by a signal while it writes a sequence of frames: it stops, leaves
// whole frames and no temporary, says so and exits with 128 + the signal's number.
namespace {

constexpr const char* kNoiseScene = R"({"render": {"size": [96, 96], "object": "plane",
  "camera": {"position": [0, 0, 2], "target": [0, 0, 0], "up": [0, 1, 0], "fov": 60}},
  "map": {"class": "ZelkanNoise", "blocks": {"params": {"size": 0.3}}}})";

// Far more frames than are written before the signal, sent as the first frame appears, lands.
const std::vector<std::string> kSequence = {"-q",      "render",   "@/noise.json", "-o",
                                            "@/f.png", "--frames", "1..400"};

// Waits for the program to write path; false when it ended first.
bool waitForFile(HostProcess& program, const std::filesystem::path& path) {
  while (!std::filesystem::exists(path)) {
    if (program.ended()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Every name is the scene or a frame file ending in a PNG's IEND chunk.
void expectWholeFramesOnly(const ScratchDirectory& dir) {
  const std::string iend("\0\0\0\0IEND\xae\x42\x60\x82", 12);
  for (const std::string& name : dir.names()) {
    if (name == "noise.json") continue;
    ASSERT_EQ(name.rfind("f.", 0), 0u) << name;
    const std::string bytes = fileBytes(dir / name);
    ASSERT_GE(bytes.size(), iend.size()) << name;
    EXPECT_EQ(bytes.substr(bytes.size() - iend.size()), iend) << name;
  }
  EXPECT_LT(dir.names().size(), 401u);
}

struct StopCase {
  const char* name;
  int signal;
  int status;
  const char* message;
};

class StopSignal : public testing::TestWithParam<StopCase> {
 protected:
  void SetUp() override { dir.writeFile("noise.json", kNoiseScene); }
  ScratchDirectory dir;
};

TEST_P(StopSignal, StopsLeavingWholeFilesAndExitsWith128PlusTheSignal) {
  HostProcess zelkan(inDirectory(kSequence, dir.path()), RLIM_INFINITY, {});
  ASSERT_TRUE(waitForFile(zelkan, dir / "f.0001.png"));
  kill(zelkan.pid(), GetParam().signal);
  const ProgramRun run = zelkan.finish();
  EXPECT_EQ(run.status, GetParam().status) << "ended by signal " << run.signal << ": " << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  expectWholeFramesOnly(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, StopSignal,
    testing::Values(StopCase{"CtrlC", SIGINT, 130,
                             "zelkan: interrupted by SIGINT; no file was left half-written"},
                    StopCase{"Terminate", SIGTERM, 143,
                             "zelkan: interrupted by SIGTERM; no file was left half-written"},
                    StopCase{"HangUp", SIGHUP, 129,
                             "zelkan: interrupted by SIGHUP; no file was left half-written"}),
    [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// Started under nohup, the program keeps ignoring SIGHUP; SIGTERM still stops it.
TEST_F(StopSignal, ASignalIgnoredAtTheStartStaysIgnored) {
  HostProcess zelkan(inDirectory(kSequence, dir.path()), RLIM_INFINITY, {SIGHUP});
  ASSERT_TRUE(waitForFile(zelkan, dir / "f.0001.png"));
  kill(zelkan.pid(), SIGHUP);
  kill(zelkan.pid(), SIGTERM);
  const ProgramRun run = zelkan.finish();
  EXPECT_EQ(run.status, 143) << "ended by signal " << run.signal << ": " << run.err;
  EXPECT_NE(run.err.find("interrupted by SIGTERM"), std::string::npos) << run.err;
}

// With SIGXFSZ at its default action a write past the file-size limit would kill the program
// and leave its temporary file; ignored, the write fails and is reported like a full disk.
TEST_F(StopSignal, AWriteBeyondTheFileSizeLimitFailsWithFileTooLarge) {
  const std::set<std::string> before = dir.names();
  const ProgramRun run =
      HostProcess(inDirectory({"-q", "render", "@/noise.json", "-o", "@/o.png"}, dir.path()), 1024,
                  {})
          .finish();
  EXPECT_EQ(run.status, 1) << "ended by signal " << run.signal << ": " << run.err;
  EXPECT_NE(run.err.find((dir / "o.png").string() + ": cannot write"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
  EXPECT_EQ(dir.names(), before);
}

}  // namespace
