/*
 * Passes the OpenEXR library's writes and seeks on to a C stream and turns a failed one into an
 * exception that carries the system's error text.
 */
#include "host/image/ExrOutputStream.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace zelkan::host {

ExrOutputStream::ExrOutputStream(FILE* file, const std::string& name)
    : Imf::OStream(name.c_str()), file_(file) {}

void ExrOutputStream::write(const char c[], int n) {
  if (std::fwrite(c, 1, size_t(n), file_) != size_t(n)) fail("cannot write: ");
}

uint64_t ExrOutputStream::tellp() { return uint64_t(ftello(file_)); }

void ExrOutputStream::seekp(uint64_t position) {
  if (fseeko(file_, off_t(position), SEEK_SET) != 0) fail("cannot seek: ");
}

void ExrOutputStream::fail(const char* what) {
  const std::string reason = what + std::string(std::strerror(errno));
  // A later failure throws its own reason, but failure() keeps giving the first.
  if (failure_.empty()) failure_ = reason;
  throw std::runtime_error(reason);
}

}  // namespace zelkan::host
