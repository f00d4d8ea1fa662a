#include "host/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/core/InputError.h"

namespace zelkan::host {
namespace {

// What a file of the given mode is, as a message names it.
std::string whatItIs(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

RegularFile::RegularFile(const std::filesystem::path& path, const std::string& kind) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    throw InputError(path.string(), "", std::string("cannot open: ") + std::strerror(errno));
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    const int error = errno;
    ::close(fd);
    throw InputError(path.string(), "", std::string("cannot open: ") + std::strerror(error));
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    throw InputError(path.string(), "", "is " + whatItIs(status.st_mode) + ", not " + kind);
  }
  // Reads of a regular file never wait; blocking mode again all the same, for plain reads.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  stream_ = ::fdopen(fd, "rb");
  if (stream_ == nullptr) {
    const int error = errno;
    ::close(fd);
    throw InputError(path.string(), "", std::string("cannot open: ") + std::strerror(error));
  }
  size_ = uint64_t(status.st_size);
}

RegularFile::~RegularFile() { std::fclose(stream_); }

}  // namespace zelkan::host
