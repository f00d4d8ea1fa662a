#include "host/image/ExrFile.h"

#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfIO.h>
#include <OpenEXR/ImfOutputFile.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "host/core/InputError.h"
#include "host/image/AtomicFile.h"
#include "host/image/ImageWriteThreads.h"

namespace zelkan::host {
namespace {

// OpenEXR output into the atomic file's stream. The first failure is kept: the output file
// writes its line offset table while it is destroyed and swallows what goes wrong there.
class StdioOutputStream : public Imf::OStream {
 public:
  StdioOutputStream(FILE* file, const std::string& name)
      : Imf::OStream(name.c_str()), file_(file) {}

  void write(const char c[], int n) override {
    if (std::fwrite(c, 1, size_t(n), file_) != size_t(n)) fail("cannot write: ");
  }
  uint64_t tellp() override { return uint64_t(std::ftell(file_)); }
  void seekp(uint64_t position) override {
    if (std::fseek(file_, long(position), SEEK_SET) != 0) fail("cannot seek: ");
  }

  // The reason of the first failed write or seek; empty when none failed.
  const std::string& failure() const { return failure_; }

 private:
  [[noreturn]] void fail(const char* what) {
    const std::string reason = what + std::string(std::strerror(errno));
    if (failure_.empty()) failure_ = reason;
    throw std::runtime_error(reason);
  }

  FILE* file_;
  std::string failure_;
};

}  // namespace

void writeExr(const Image& image, const std::filesystem::path& path) {
  AtomicFile file(path);
  StdioOutputStream stream(file.stream(), path.string());
  try {
    Imf::Header header(image.width(), image.height());
    header.compression() = Imf::ZIP_COMPRESSION;
    Imf::FrameBuffer frame;
    char* base = const_cast<char*>(reinterpret_cast<const char*>(image.pixels().data()));
    const size_t xStride = sizeof(Rgba), yStride = sizeof(Rgba) * size_t(image.width());
    const char* names[] = {"R", "G", "B", "A"};
    for (int c = 0; c < 4; ++c) {
      header.channels().insert(names[c], Imf::Channel(Imf::FLOAT));
      frame.insert(names[c], Imf::Slice(Imf::FLOAT, base + c * sizeof(float), xStride, yStride));
    }
    Imf::OutputFile out(stream, header, imageWriteThreads());
    out.setFrameBuffer(frame);
    out.writePixels(image.height());
  } catch (const std::exception& e) {
    throw InputError(path.string(), "", std::string("cannot write EXR: ") + e.what());
  }
  if (!stream.failure().empty()) {
    throw InputError(path.string(), "", "cannot write EXR: " + stream.failure());
  }
  file.commit();
}

}  // namespace zelkan::host
