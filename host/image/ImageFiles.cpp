/*
 * Settles the format of a picture file and hands the work to the code for it. An output's format
 * comes from the path's extension, and the shorter writeImage overloads fill in defaults and end
 * in the one that takes a PicturePart. Reading ignores the extension: imageKindOf looks at the
 * first bytes, and the matching reader gets the stream back at its start.
 */
#include "host/image/ImageFiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <new>
#include <string>

#include "host/core/InputError.h"
#include "host/core/RegularFile.h"
#include "host/image/ExrFile.h"
#include "host/image/JpegFile.h"
#include "host/image/PictureWriter.h"

namespace zelkan::host {
namespace {

std::string lowerExtension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // The parameter is unsigned char because std::tolower is undefined for the negative values a
  // plain char can hold.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return extension;
}

}  // namespace

OutputFormat outputFormatFor(const std::filesystem::path& path) {
  const std::string extension = lowerExtension(path);
  if (extension == ".png") return OutputFormat::Png;
  if (extension == ".exr") return OutputFormat::Exr;
  if (extension == ".jpg" || extension == ".jpeg") return OutputFormat::Jpeg;
  throw InputError(
      path.string(), "",
      "the output must end in .png, .exr, .jpg or .jpeg, not '" + path.extension().string() + "'");
}

void writeImage(const Image& image, const std::filesystem::path& path,
                const OutputSettings& settings) {
  writeImage(image, path, settings, PicturePart::whole(image.width(), image.height()));
}

void writeImage(const Image& image, const std::filesystem::path& path, PngDepth depth) {
  OutputSettings settings;
  settings.pngDepth = depth;
  writeImage(image, path, settings);
}

void writeImage(const Image& image, const std::filesystem::path& path,
                const OutputSettings& settings, const PicturePart& part) {
  PictureWriter writer(path, part, settings);
  writer.write(image);
  // Comes last, so an exception from write() leaves the function before anything is committed.
  writer.commit();
}

ImageKind imageKindOf(FILE* stream) {
  std::array<unsigned char, 8> head{};
  const size_t got = std::fread(head.data(), 1, head.size(), stream);
  // The reader chosen next has to see the signature again, so the stream goes back to byte 0.
  std::rewind(stream);
  const std::array<unsigned char, 8> pngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Each test asks for enough bytes read, since a short file leaves the rest of head at zero: a
  // file of 3 bytes can only match JPEG.
  if (got == 8 && head == pngSignature) return ImageKind::Png;
  if (got >= 4 && head[0] == 0x76 && head[1] == 0x2f && head[2] == 0x31 && head[3] == 0x01) {
    return ImageKind::Exr;
  }
  if (got >= 3 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff) return ImageKind::Jpeg;
  return ImageKind::Unknown;
}

Image readImage(const std::filesystem::path& path, const ImageAdmission& admit) {
  // Has to outlive source, which only borrows its stream.
  const RegularFile file(path, "an image file");
  const ImageSource source{file.stream(), file.size(), path.string(), admit};
  try {
    switch (imageKindOf(source.stream)) {
      case ImageKind::Png:
        return readPng(source);
      case ImageKind::Exr:
        return readExr(source);
      case ImageKind::Jpeg:
        return readJpeg(source);
      case ImageKind::Unknown:
        break;
    }
  } catch (const std::bad_alloc&) {
    throw InputError(source.name, "", "not enough memory to read the picture");
  }
  throw InputError(source.name, "", "not a PNG, JPEG or EXR file");
}

}  // namespace zelkan::host
