#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "CommandLineRun.h"
#include "HostProgram.h"
#include "ScratchDirectory.h"

// A bake stopped while it writes its bands, in the real program: the file it was writing goes,
// nothing is left in its place, and the program says so.
namespace {

constexpr const char* kNoiseScene = R"({"map": {"class": "ZelkanNoise",
  "blocks": {"params": {"size": 0.01}}}})";

// The bytes of the first file in dir whose name starts with prefix; 0 when there is none.
uintmax_t bytesOfFileStartingWith(const ScratchDirectory& dir, const std::string& prefix) {
  for (const std::string& name : dir.names()) {
    std::error_code error;
    if (name.rfind(prefix, 0) == 0) return std::filesystem::file_size(dir / name, error);
  }
  return 0;
}

TEST(BakeStop, CtrlCWhileBandsAreWrittenLeavesNoFile) {
  const ScratchDirectory dir;
  dir.writeFile("noise.json", kNoiseScene);
  // Eight bands of 512 rows: far more than are written before the signal lands.
  HostProcess zelkan(
      inDirectory({"-q", "bake", "@/noise.json", "-o", "@/o.png", "--size", "8192x4096"},
                  dir.path()),
      RLIM_INFINITY, {});
  // The temporary file holds the first band once it has more than stdio keeps back.
  while (bytesOfFileStartingWith(dir, ".o.png.") < (1u << 16)) {
    ASSERT_FALSE(zelkan.ended()) << "the bake ended before a band was written";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  kill(zelkan.pid(), SIGINT);
  const ProgramRun run = zelkan.finish();
  EXPECT_EQ(run.status, 130) << "ended by signal " << run.signal << ": " << run.err;
  EXPECT_NE(run.err.find("zelkan: interrupted by SIGINT; no file was left half-written"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(dir.names(), (std::set<std::string>{"noise.json"}));
}

}  // namespace
