#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace zelkan::host {

// A file open for reading that is known to be a regular file. It is opened without blocking
// (opening a FIFO or a terminal for reading would otherwise wait for a writer or for input) and
// then checked with fstat, so the file checked is the file read. Anything else is refused with
// an InputError naming the path and saying what it is: "is a FIFO, not an image file".
class RegularFile {
 public:
  // kind: what the file should be, for the message ("an image file").
  RegularFile(const std::filesystem::path& path, const std::string& kind);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  FILE* stream() const { return stream_; }
  // The size in bytes when it was opened.
  uint64_t size() const { return size_; }

 private:
  FILE* stream_ = nullptr;
  uint64_t size_ = 0;
};

}  // namespace zelkan::host
