#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "ChildProcess.h"
#include "CommandLineRun.h"
#include "ScratchDirectory.h"
#include "host/core/InputError.h"
#include "host/core/StopRequest.h"
#include "host/image/AtomicFile.h"

// What a write by rename does with the file already in its place, as cp would: a link is
// written through, a file the user may not write is refused, permissions stay; and what it
// does with temporaries: a stop removes its own, a later write removes those of processes gone.
namespace {

namespace fs = std::filesystem;
using zelkan::host::AtomicFile;
using zelkan::host::InputError;

void writeWhole(const fs::path& target, const std::string& bytes) {
  AtomicFile file(target);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file.stream()), bytes.size());
  file.commit();
}

std::string refusal(const fs::path& target) {
  try {
    AtomicFile file(target);
  } catch (const InputError& e) {
    return e.what();
  }
  return "";
}

TEST(AtomicFileTarget, WritesThroughASymbolicLinkToTheFileItNames) {
  ScratchDirectory dir;
  fs::create_directory(dir / "renders");
  dir.writeFile("renders/final.json", "old");
  fs::create_symlink("renders/final.json", dir / "latest.json");
  writeWhole(dir / "latest.json", "new");
  EXPECT_TRUE(fs::is_symlink(dir / "latest.json"));
  EXPECT_EQ(fileBytes(dir / "renders/final.json"), "new");
  EXPECT_EQ(dir.names("renders"), std::set<std::string>{"final.json"});
  EXPECT_EQ(dir.names(), (std::set<std::string>{"latest.json", "renders"}));
}

TEST(AtomicFileTarget, RefusesALinkThatNamesNoFile) {
  ScratchDirectory dir;
  fs::create_symlink("absent.json", dir / "dangling.json");
  EXPECT_NE(refusal(dir / "dangling.json")
                .find("dangling.json: is a symbolic link that names no "
                      "file"),
            std::string::npos);
  EXPECT_EQ(dir.names(), std::set<std::string>{"dangling.json"});
}

TEST(AtomicFileTarget, RefusesWhatIsNotARegularFile) {
  EXPECT_NE(refusal("/dev/null").find("/dev/null: is not a regular file"), std::string::npos);
}

TEST(AtomicFileTarget, RefusesAFileTheUserMayNotWrite) {
  ScratchDirectory dir;
  fs::permissions(dir.path(), fs::perms::all);  // the directory is anyone's to write in
  dir.writeFile("kept.json", "old");
  fs::permissions(dir / "kept.json", fs::perms(0444));
  // As root the child takes the nobody user, for whom the file is read-only as for its owner.
  const std::optional<std::string> answer = answerOfChild([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return std::string("root");
    return refusal(dir / "kept.json");
  });
  ASSERT_TRUE(answer.has_value());
  EXPECT_NE(answer->find("kept.json: may not be written: Permission denied"), std::string::npos)
      << *answer;
  EXPECT_EQ(fileBytes(dir / "kept.json"), "old");
  EXPECT_EQ(dir.names(), std::set<std::string>{"kept.json"});
}

TEST(AtomicFileTarget, TheNewFileKeepsThePermissionsOfTheOldOne) {
  ScratchDirectory dir;
  dir.writeFile("private.json", "old");
  fs::permissions(dir / "private.json", fs::perms(0600));
  writeWhole(dir / "private.json", "new");
  EXPECT_EQ(fs::status(dir / "private.json").permissions(), fs::perms(0600));
  EXPECT_EQ(fileBytes(dir / "private.json"), "new");
}

TEST(AtomicFileTarget, ALaterWriteRemovesTheTemporaryOfAProcessGone) {
  ScratchDirectory dir;
  // A child that starts a write and is killed before it ends, as by SIGKILL or a power cut.
  const std::optional<std::string> answer = answerOfChild([&] {
    AtomicFile file(dir / "out.json");
    std::fputs("half", file.stream());
    std::fflush(file.stream());
    std::raise(SIGKILL);
    return std::string("alive");
  });
  EXPECT_FALSE(answer.has_value());
  ASSERT_EQ(dir.names().size(), 1u);
  EXPECT_EQ(dir.names().begin()->rfind(".out.json.", 0), 0u) << *dir.names().begin();
  writeWhole(dir / "out.json", "whole");
  EXPECT_EQ(dir.names(), std::set<std::string>{"out.json"});
}

TEST(AtomicFileTarget, KeepsTheTemporaryOfAWriterStillRunning) {
  ScratchDirectory dir;
  int started[2], release[2];
  ASSERT_EQ(pipe(started), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    close(started[0]);
    close(release[1]);
    {
      AtomicFile file(dir / "out.json");
      char byte = 1;
      if (write(started[1], &byte, 1) != 1 || read(release[0], &byte, 1) < 0) std::_Exit(2);
    }
    std::_Exit(0);
  }
  close(started[1]);
  close(release[0]);
  char byte = 0;
  ASSERT_EQ(read(started[0], &byte, 1), 1);
  {
    // A second write of this process's own, unfinished, is not stale either.
    AtomicFile unfinished(dir / "out.json");
    writeWhole(dir / "out.json", "whole");
    EXPECT_EQ(dir.names().size(), 3u);
  }
  close(release[1]);
  int status = 0;
  waitpid(writer, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(dir.names(), std::set<std::string>{"out.json"});
  close(started[0]);
}

// A stop signal while the file is being written: commit abandons it and removes the temporary.
TEST(AtomicFileTarget, ASignalToStopAbandonsTheWriteAndItsTemporary) {
  ScratchDirectory dir;
  dir.writeFile("out.json", "old");
  const std::optional<std::string> answer = answerOfChild([&] {
    zelkan::host::installStopHandlers();
    AtomicFile file(dir / "out.json");
    std::fputs("half", file.stream());
    std::raise(SIGTERM);
    try {
      file.commit();
    } catch (const zelkan::host::Interrupted&) {
      const char* signal = zelkan::host::stopSignalName();
      return "interrupted by " + std::string(signal != nullptr ? signal : "nothing");
    }
    return std::string("committed");
  });
  EXPECT_EQ(answer, "interrupted by SIGTERM");
  EXPECT_EQ(dir.names(), std::set<std::string>{"out.json"});
  EXPECT_EQ(fileBytes(dir / "out.json"), "old");
}

}  // namespace
