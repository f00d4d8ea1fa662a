#pragma once

#include <cstdio>
#include <filesystem>

namespace zelkan::host {

// An output file that appears whole or not at all: bytes go to a fresh temporary file in the
// target's directory, and commit() renames it over the target. Destroying an uncommitted file
// (an error, an exception, Ctrl-C) removes the temporary file and leaves the target untouched.
class AtomicFile {
 public:
  // Throws InputError naming the target when the temporary file cannot be created.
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

  std::filesystem::path target_, temporary_;
  FILE* stream_ = nullptr;
  bool committed_ = false;
};

}  // namespace zelkan::host
