#include "host/image/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <string>

#include "host/core/InputError.h"
#include "host/core/StopRequest.h"

namespace zelkan::host {
namespace {

std::atomic<unsigned> temporaryCounter{0};

constexpr const char* kTemporarySuffix = ".tmp";

// A hidden name beside the target, unique per process and per file: .NAME.PID-N.tmp
std::filesystem::path temporaryNameFor(const std::filesystem::path& target) {
  const std::string name = "." + target.filename().string() + "." + std::to_string(getpid()) + "-" +
                           std::to_string(temporaryCounter.fetch_add(1)) + kTemporarySuffix;
  return target.parent_path() / name;
}

bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process that named name as a temporary of the file targetName, or 0 when name is none.
pid_t temporaryOwner(std::string_view name, const std::string& targetName) {
  const std::string prefix = "." + targetName + ".";
  const std::string_view suffix = kTemporarySuffix;
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix)) {
    return 0;
  }
  const std::string_view numbers =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const size_t dash = numbers.find('-');
  if (dash == std::string_view::npos || !allDigits(numbers.substr(0, dash)) ||
      !allDigits(numbers.substr(dash + 1))) {
    return 0;
  }
  pid_t owner = 0;
  std::from_chars(numbers.data(), numbers.data() + dash, owner);
  return owner;
}

bool processGone(pid_t process) { return kill(process, 0) != 0 && errno == ESRCH; }

// Removes the temporaries of target that processes now gone left behind: files of this user
// only, and never one of a process that still runs (or one whose number runs again).
void removeStaleTemporaries(const std::filesystem::path& target) {
  const std::string targetName = target.filename().string();
  const std::filesystem::path directory =
      target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  std::error_code error;
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    const pid_t owner = temporaryOwner(entry->path().filename().string(), targetName);
    if (owner <= 0 || owner == getpid() || !processGone(owner)) continue;
    struct stat file;
    if (lstat(entry->path().c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
        file.st_uid == geteuid()) {
      unlink(entry->path().c_str());
    }
  }
}

std::string systemReason(int error) { return std::strerror(error); }

}  // namespace

std::filesystem::path replaceableTarget(const std::filesystem::path& target) {
  const auto refuse = [&](const std::string& rule) { throw InputError(target.string(), "", rule); };
  if (target.filename().empty()) refuse("an output file name is needed, not a directory");
  std::error_code error;
  std::filesystem::path replaced = target;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) {
    replaced = std::filesystem::canonical(target, error);
    if (error) refuse("is a symbolic link that names no file (" + error.message() + ")");
  }
  const std::filesystem::file_status status = std::filesystem::status(replaced, error);
  if (!std::filesystem::exists(status)) return replaced;
  if (std::filesystem::is_directory(status)) refuse("is a directory; give a file name");
  if (!std::filesystem::is_regular_file(status)) {
    refuse("is not a regular file (a device, a pipe or a socket); give a file name");
  }
  if (access(replaced.c_str(), W_OK) != 0) refuse("may not be written: " + systemReason(errno));
  return replaced;
}

AtomicFile::AtomicFile(std::filesystem::path target)
    : named_(std::move(target)), target_(replaceableTarget(named_)) {
  removeStaleTemporaries(target_);
  struct stat replaced;
  const bool replacing = stat(target_.c_str(), &replaced) == 0;
  for (;;) {
    temporary_ = temporaryNameFor(target_);
    const int fd = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // The new file takes the permissions of the one it replaces, as when cp writes into it.
      if (replacing) fchmod(fd, replaced.st_mode & 0777);
      stream_ = fdopen(fd, "wb");
      if (stream_ == nullptr) {
        const int error = errno;
        close(fd);
        unlink(temporary_.c_str());
        fail("cannot open for writing: " + systemReason(error));
      }
      return;
    }
    if (errno != EEXIST) fail("cannot create a file in its directory: " + systemReason(errno));
  }
}

AtomicFile::~AtomicFile() {
  if (!committed_) discard();
}

void AtomicFile::fail(const std::string& rule) { throw InputError(named_.string(), "", rule); }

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
    fail("cannot write: an earlier write to it failed");
  }
  if (fflush(stream_) != 0 || fsync(fileno(stream_)) != 0) {
    const int error = errno;
    discard();
    fail("cannot write: " + systemReason(error));
  }
  const int closed = fclose(stream_);
  const int closeError = errno;
  stream_ = nullptr;
  if (closed != 0) {
    discard();
    fail("cannot write: " + systemReason(closeError));
  }
  if (stopRequested()) {
    discard();
    throw Interrupted();
  }
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    discard();
    fail("cannot replace the file: " + systemReason(error));
  }
  committed_ = true;
}

}  // namespace zelkan::host
