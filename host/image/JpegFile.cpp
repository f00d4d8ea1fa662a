#include "host/image/JpegFile.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <string>
#include <vector>

#include "host/core/InputError.h"
#include "host/image/ImageSource.h"

namespace zelkan::host {
namespace {

// libjpeg's error manager extended with a jump target and the last message.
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

// A progressive file may hold any number of scans, each a pass over the whole picture, so a
// small file could ask for hours of work; encoders write a dozen or so.
constexpr int kMaxJpegScans = 500;

void onJpegProgress(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= kMaxJpegScans) return;
  auto* failure = reinterpret_cast<JpegFailure*>(info->err);
  std::snprintf(failure->message, sizeof failure->message, "more than %d scans", kMaxJpegScans);
  std::longjmp(failure->jump, 1);
}

// A read in progress: libjpeg's structure, freed however the read ends. Every libjpeg call is
// made in a step function below that sets the jump target first, so a failure ends that step
// (returning false) and nothing else.
struct JpegReading {
  JpegFailure failure;
  jpeg_progress_mgr progress{};
  jpeg_decompress_struct info{};  // made by readJpegHeader; destroying it unmade is a no-op

  JpegReading() {
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = onJpegError;
    failure.manager.emit_message = onJpegMessage;
  }
  ~JpegReading() { jpeg_destroy_decompress(&info); }
  JpegReading(const JpegReading&) = delete;
  JpegReading& operator=(const JpegReading&) = delete;
};

bool readJpegHeader(JpegReading& reading, FILE* in) {
  if (setjmp(reading.failure.jump)) return false;
  jpeg_create_decompress(&reading.info);
  reading.progress.progress_monitor = onJpegProgress;
  reading.info.progress = &reading.progress;
  jpeg_stdio_src(&reading.info, in);
  jpeg_read_header(&reading.info, TRUE);
  return true;
}

bool startJpeg(JpegReading& reading) {
  if (setjmp(reading.failure.jump)) return false;
  reading.info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&reading.info);
  return true;
}

// The next row into row, or false when decoding failed.
bool readJpegRow(JpegReading& reading, JSAMPROW row) {
  if (setjmp(reading.failure.jump)) return false;
  return jpeg_read_scanlines(&reading.info, &row, 1) == 1;
}

bool finishJpeg(JpegReading& reading) {
  if (setjmp(reading.failure.jump)) return false;
  jpeg_finish_decompress(&reading.info);
  return true;
}

// Decodes row by row into an image whose pixels are set only as rows arrive. Warnings mean
// damaged data: the picture is refused once decoding ends.
bool decodeJpeg(JpegReading& reading, Image& image) {
  if (!startJpeg(reading)) return false;
  std::vector<JSAMPLE> row(size_t(reading.info.output_width) * 3);
  for (int y = 0; y < image.height(); ++y) {
    if (!readJpegRow(reading, row.data())) return false;
    const JSAMPLE* sample = row.data();
    for (int x = 0; x < image.width(); ++x, sample += 3) {
      image.at(x, y) = {float(sample[0]) / 255.0f, float(sample[1]) / 255.0f,
                        float(sample[2]) / 255.0f, 1.0f};
    }
  }
  return finishJpeg(reading) && reading.failure.manager.num_warnings == 0;
}

}  // namespace

Image readJpeg(const ImageSource& source) {
  JpegReading reading;
  auto unreadable = [&] {
    return InputError(source.name, "",
                      std::string("not a readable JPEG: ") + reading.failure.message);
  };
  if (!readJpegHeader(reading, source.stream)) throw unreadable();
  jpeg_decompress_struct& info = reading.info;
  admitImageSize(source, info.image_width, info.image_height);
  if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
    throw InputError(source.name, "", "CMYK JPEG files are not supported");
  }
  // A progressive file keeps every coefficient of the picture; past this the decoder fails
  // instead of holding more.
  info.mem->max_memory_to_use = long(decoderMemoryFor(info.image_width, info.image_height));
  Image image(int(info.image_width), int(info.image_height), Image::Unset());
  if (!decodeJpeg(reading, image)) throw unreadable();
  return image;
}

}  // namespace zelkan::host
