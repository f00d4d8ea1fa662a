#include "host/image/ImageFiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "host/core/InputError.h"
#include "host/image/ExrFile.h"
#include "host/image/JpegFile.h"

namespace zelkan::host {
namespace {

std::string lowerExtension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return extension;
}

}  // namespace

OutputFormat outputFormatFor(const std::filesystem::path& path) {
  const std::string extension = lowerExtension(path);
  if (extension == ".png") return OutputFormat::Png;
  if (extension == ".exr") return OutputFormat::Exr;
  throw InputError(path.string(), "",
                   "the output must end in .png or .exr, not '" + path.extension().string() + "'");
}

void writeImage(const Image& image, const std::filesystem::path& path, PngDepth depth) {
  if (outputFormatFor(path) == OutputFormat::Exr) {
    writeExr(image, path);
  } else {
    writePng(image, path, depth);
  }
}

Image readImage(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    throw InputError(path.string(), "", "is a directory, not an image file");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputError(path.string(), "", std::string("cannot open: ") + std::strerror(errno));
  std::array<unsigned char, 8> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  const std::array<unsigned char, 8> pngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (in.gcount() == 8 && head == pngSignature) return readPng(path);
  if (in.gcount() >= 4 && head[0] == 0x76 && head[1] == 0x2f && head[2] == 0x31 &&
      head[3] == 0x01) {
    return readExr(path);
  }
  if (in.gcount() >= 3 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff) {
    return readJpeg(path);
  }
  throw InputError(path.string(), "", "not a PNG, JPEG or EXR file");
}

}  // namespace zelkan::host
