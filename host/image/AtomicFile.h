#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace zelkan::host {

// The file a write to target replaces, as cp would write it: target itself, or the file a
// symbolic link names (the link stays). Throws InputError naming target when it cannot be
// written: no file name, a link that names no file, a directory or anything but a regular file
// in its place, or a file the user may not write (read-only, on a read-only file system).
std::filesystem::path replaceableTarget(const std::filesystem::path& target);

// An output file that appears whole or not at all: bytes go to a fresh temporary file beside
// the file replaced (see replaceableTarget), and commit() renames it over that file, which
// keeps its permissions. Destroying an uncommitted file (an error, an exception, a stop)
// removes the temporary file and leaves the target untouched.
//
// Temporary files are named .NAME.PID-N.tmp after the target and the writing process. A
// process killed outright (SIGKILL, a power cut) leaves its temporary behind; the next write to
// the same target removes it once no process of that number runs.
class AtomicFile {
 public:
  // Throws InputError naming the target when it cannot be replaced or the temporary file
  // cannot be created.
  explicit AtomicFile(std::filesystem::path target);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  FILE* stream() { return stream_; }

  // Flushes, syncs and renames onto the target. Throws InputError when any step fails, or any
  // write to the stream failed before, and Interrupted when a stop was requested; either way
  // the target is left as it was.
  void commit();

 private:
  void discard();
  [[noreturn]] void fail(const std::string& rule);

  std::filesystem::path named_;  // as given, for messages
  std::filesystem::path target_, temporary_;
  FILE* stream_ = nullptr;
  bool committed_ = false;
};

}  // namespace zelkan::host
