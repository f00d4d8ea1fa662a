#include "host/image/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "host/core/InputError.h"
#include "host/core/StopRequest.h"

namespace zelkan::host {
namespace {

std::atomic<unsigned> temporaryCounter{0};

// A hidden name beside the target, unique per process and per file: .NAME.PID-N.tmp
std::filesystem::path temporaryNameFor(const std::filesystem::path& target) {
  const std::string name = "." + target.filename().string() + "." + std::to_string(getpid()) + "-" +
                           std::to_string(temporaryCounter.fetch_add(1)) + ".tmp";
  return target.parent_path() / name;
}

std::string systemReason(int error) { return std::strerror(error); }

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {
  if (target_.filename().empty()) {
    throw InputError(target_.string(), "", "an output file name is needed, not a directory");
  }
  for (;;) {
    temporary_ = temporaryNameFor(target_);
    const int fd = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      stream_ = fdopen(fd, "wb");
      if (stream_ == nullptr) {
        const int error = errno;
        close(fd);
        unlink(temporary_.c_str());
        throw InputError(target_.string(), "", "cannot open for writing: " + systemReason(error));
      }
      return;
    }
    if (errno != EEXIST) {
      throw InputError(target_.string(), "",
                       "cannot create a file in its directory: " + systemReason(errno));
    }
  }
}

AtomicFile::~AtomicFile() {
  if (!committed_) discard();
}

void AtomicFile::discard() {
  if (stream_ != nullptr) fclose(stream_);
  stream_ = nullptr;
  unlink(temporary_.c_str());
}

void AtomicFile::commit() {
  // stdio drops the bytes a failed write could not place and keeps only its error flag, so a
  // later flush may succeed over a file with a hole: the flag is checked first.
  if (std::ferror(stream_) != 0) {
    discard();
    throw InputError(target_.string(), "", "cannot write: an earlier write to it failed");
  }
  if (fflush(stream_) != 0 || fsync(fileno(stream_)) != 0) {
    const int error = errno;
    discard();
    throw InputError(target_.string(), "", "cannot write: " + systemReason(error));
  }
  const int closed = fclose(stream_);
  const int closeError = errno;
  stream_ = nullptr;
  if (closed != 0) {
    discard();
    throw InputError(target_.string(), "", "cannot write: " + systemReason(closeError));
  }
  if (stopRequested()) {
    discard();
    throw Interrupted();
  }
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    discard();
    throw InputError(target_.string(), "", "cannot replace the file: " + systemReason(error));
  }
  committed_ = true;
}

}  // namespace zelkan::host
