#include "host/image/ExrFile.h"

#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfIO.h>
#include <OpenEXR/ImfInputFile.h>
#include <OpenEXR/ImfOutputFile.h>

#include <cstdio>
#include <exception>
#include <string>

#include "host/core/InputError.h"
#include "host/image/AtomicFile.h"

namespace zelkan::host {
namespace {

// OpenEXR output into the atomic file's stream.
class StdioOutputStream : public Imf::OStream {
 public:
  StdioOutputStream(FILE* file, const std::string& name)
      : Imf::OStream(name.c_str()), file_(file) {}

  void write(const char c[], int n) override {
    if (std::fwrite(c, 1, size_t(n), file_) != size_t(n)) {
      throw std::runtime_error("cannot write: " + std::string(std::strerror(errno)));
    }
  }
  uint64_t tellp() override { return uint64_t(std::ftell(file_)); }
  void seekp(uint64_t position) override {
    if (std::fseek(file_, long(position), SEEK_SET) != 0) {
      throw std::runtime_error("cannot seek: " + std::string(std::strerror(errno)));
    }
  }

 private:
  FILE* file_;
};

}  // namespace

void writeExr(const Image& image, const std::filesystem::path& path) {
  AtomicFile file(path);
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
    StdioOutputStream stream(file.stream(), path.string());
    Imf::OutputFile out(stream, header, 1);
    out.setFrameBuffer(frame);
    out.writePixels(image.height());
  } catch (const std::exception& e) {
    throw InputError(path.string(), "", std::string("cannot write EXR: ") + e.what());
  }
  file.commit();
}

Image readExr(const std::filesystem::path& path) {
  try {
    Imf::InputFile in(path.c_str());
    const Imath::Box2i window = in.header().dataWindow();
    const long long width = (long long)window.max.x - window.min.x + 1;
    const long long height = (long long)window.max.y - window.min.y + 1;
    if (!isAcceptedImageSize(width, height)) {
      throw InputError(path.string(), "",
                       "image of " + std::to_string(width) + "x" + std::to_string(height) +
                           " pixels is larger than the host reads");
    }
    Image image{int(width), int(height)};
    char* first = reinterpret_cast<char*>(&image.at(0, 0));
    const size_t xStride = sizeof(Rgba), yStride = sizeof(Rgba) * size_t(width);
    const char* names[] = {"R", "G", "B", "A"};
    Imf::FrameBuffer frame;
    for (int c = 0; c < 4; ++c) {
      frame.insert(names[c], Imf::Slice::Make(Imf::FLOAT, first + c * sizeof(float), window,
                                              xStride, yStride, 1, 1, c == 3 ? 1.0 : 0.0));
    }
    in.setFrameBuffer(frame);
    in.readPixels(window.min.y, window.max.y);
    return image;
  } catch (const InputError&) {
    throw;
  } catch (const std::exception& e) {
    throw InputError(path.string(), "", std::string("not a readable EXR: ") + e.what());
  }
}

}  // namespace zelkan::host
