#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ScratchDirectory.h"
#include "host/core/InputError.h"
#include "host/image/AtomicFile.h"

namespace {

using zelkan::host::AtomicFile;
using zelkan::host::InputError;

// In a child whose files may hold 4096 bytes, a writer that does not check its write: stdio
// drops what it could not place, so only the stream's error flag tells commit the file has a
// hole. The child exits 0 when commit refuses, 1 when it renamed the damaged file into place.
void writeTooMuchWithoutChecking(const std::filesystem::path& target) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{4096, 4096};
  setrlimit(RLIMIT_FSIZE, &limit);
  AtomicFile file(target);
  const std::string bytes(10000, 'x');
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.stream()) == bytes.size()) std::_Exit(2);
  try {
    file.commit();
  } catch (const InputError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    std::_Exit(0);
  }
  std::_Exit(1);
}

TEST(AtomicFileDeathTest, CommitRefusesAStreamWhoseEarlierWriteFailed) {
  ScratchDirectory dir;
  EXPECT_EXIT(writeTooMuchWithoutChecking(dir / "out.bin"), testing::ExitedWithCode(0),
              "out.bin: cannot write");
  EXPECT_EQ(dir.names(), std::set<std::string>{});
}

}  // namespace
