#include "host/image/JpegFile.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/core/InputError.h"

namespace zelkan::host {
namespace {

// libjpeg's error manager extended with a jump target and the last message; the decoding
// function's frame holds only trivially destructible values, so jumping back into it is sound.
struct JpegFailure {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = "unknown libjpeg error";
};

[[noreturn]] void onJpegError(j_common_ptr info) {
  auto* failure = reinterpret_cast<JpegFailure*>(info->err);
  failure->manager.format_message(info, failure->message);
  std::longjmp(failure->jump, 1);
}

// Warnings mean damaged data; they are kept and turned into an error once decoding ends.
void onJpegMessage(j_common_ptr info, int level) {
  auto* failure = reinterpret_cast<JpegFailure*>(info->err);
  if (level < 0) {
    failure->manager.num_warnings++;
    failure->manager.format_message(info, failure->message);
  }
}

struct DecodedJpeg {
  JDIMENSION width = 0, height = 0;
  bool tooLarge = false, unsupportedColors = false;
  std::vector<JSAMPLE> samples;
};

bool decodeJpeg(FILE* in, DecodedJpeg& decoded, JpegFailure& failure) {
  jpeg_decompress_struct info;
  info.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = onJpegError;
  failure.manager.emit_message = onJpegMessage;
  if (setjmp(failure.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, in);
  jpeg_read_header(&info, TRUE);
  decoded.width = info.image_width;
  decoded.height = info.image_height;
  decoded.tooLarge = !isAcceptedImageSize(info.image_width, info.image_height);
  decoded.unsupportedColors =
      info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  if (decoded.tooLarge || decoded.unsupportedColors) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const size_t rowSamples = size_t(info.output_width) * 3;
  decoded.samples.resize(rowSamples * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = decoded.samples.data() + rowSamples * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return failure.manager.num_warnings == 0;
}

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

Image readJpeg(const std::filesystem::path& path) {
  std::unique_ptr<FILE, FileCloser> in(std::fopen(path.c_str(), "rb"));
  if (in == nullptr) {
    throw InputError(path.string(), "", std::string("cannot open: ") + std::strerror(errno));
  }
  DecodedJpeg decoded;
  JpegFailure failure;
  if (!decodeJpeg(in.get(), decoded, failure)) {
    if (decoded.tooLarge) {
      throw InputError(path.string(), "",
                       "image of " + std::to_string(decoded.width) + "x" +
                           std::to_string(decoded.height) +
                           " pixels is larger than the host reads");
    }
    if (decoded.unsupportedColors) {
      throw InputError(path.string(), "", "CMYK JPEG files are not supported");
    }
    throw InputError(path.string(), "", std::string("not a readable JPEG: ") + failure.message);
  }
  Image image(int(decoded.width), int(decoded.height));
  const JSAMPLE* sample = decoded.samples.data();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x, sample += 3) {
      image.at(x, y) = {float(sample[0]) / 255.0f, float(sample[1]) / 255.0f,
                        float(sample[2]) / 255.0f, 1.0f};
    }
  }
  return image;
}

}  // namespace zelkan::host
