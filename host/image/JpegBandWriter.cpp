/*
 * Encodes a picture to JPEG one row at a time through libjpeg, turning float pixels into 8-bit RGB
 * on the way. The constructor opens the output and starts the compressor, write takes bands in
 * order from the top, and commit ends the JPEG stream and then the file. An error inside libjpeg
 * jumps back into the step function that made the call; that step returns false and the member
 * function that called it throws.
 */
#include "host/image/JpegBandWriter.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/InputError.h"
#include "host/image/SampleLevels.h"

namespace zelkan::host {

// libjpeg's error manager extended with a jump target and the message, and the coder. Every
// libjpeg call is made in a step function below that sets the jump target first, so a failure
// ends that step (returning false) and nothing else.
struct JpegBandWriter::Coding {
  // Must stay the first member: onJpegError casts libjpeg's pointer to this field back to the
  // whole Coding.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = "unknown libjpeg error";
  jpeg_compress_struct info{};
  bool made = false;
  std::vector<JSAMPLE> row;

  Coding() = default;
  ~Coding() {
    if (made) jpeg_destroy_compress(&info);
  }
  Coding(const Coding&) = delete;
  Coding& operator=(const Coding&) = delete;
};

namespace {

[[noreturn]] void onJpegError(j_common_ptr info) {
  auto* coding = reinterpret_cast<JpegBandWriter::Coding*>(info->err);
  coding->manager.format_message(info, coding->message);
  std::longjmp(coding->jump, 1);
}

void onJpegMessage(j_common_ptr, int) {}

bool startJpeg(JpegBandWriter::Coding& c, FILE* out, const PixelRect& rect, int quality) {
  // Set anew in each step, because a jump target is valid only while the function that called
  // setjmp is still running.
  if (setjmp(c.jump)) return false;
  jpeg_create_compress(&c.info);
  c.made = true;
  jpeg_stdio_dest(&c.info, out);
  c.info.image_width = JDIMENSION(rect.width);
  c.info.image_height = JDIMENSION(rect.height);
  c.info.input_components = 3;
  c.info.in_color_space = JCS_RGB;
  // Reads in_color_space, so that is set before it. It also resets quality and sampling factors,
  // so those are set after it; its luma factors of 2 by 2 would halve the chroma resolution.
  jpeg_set_defaults(&c.info);
  jpeg_set_quality(&c.info, quality, TRUE);
  for (int k = 0; k < c.info.num_components; ++k) {
    c.info.comp_info[k].h_samp_factor = 1;
    c.info.comp_info[k].v_samp_factor = 1;
  }
  jpeg_start_compress(&c.info, TRUE);
  return true;
}

bool writeJpegRow(JpegBandWriter::Coding& c) {
  if (setjmp(c.jump)) return false;
  JSAMPROW row = c.row.data();
  jpeg_write_scanlines(&c.info, &row, 1);
  return true;
}

bool finishJpeg(JpegBandWriter::Coding& c) {
  if (setjmp(c.jump)) return false;
  jpeg_finish_compress(&c.info);
  return true;
}

// Colour over black: the coverage alpha gives, clamped to 0..1 (NaN as 0).
float overBlack(float colour, float alpha) {
  return colour * (std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f));
}

}  // namespace

JpegBandWriter::JpegBandWriter(const std::filesystem::path& path, const PicturePart& part,
                               int quality, Encoding encoding)
    : path_(path),
      file_(path),
      coding_(std::make_unique<Coding>()),
      srgb_(encoding == Encoding::Srgb) {
  if (part.isPart()) {
    throw InputError(path.string(), "",
                     "a part cannot be written as JPEG: parts are merged without loss, which "
                     "JPEG cannot give; write the parts as PNG or EXR");
  }
  // Set before startJpeg, since jpeg_create_compress already reports through it. jpeg_std_error
  // fills in every handler, so the two replacements follow it.
  coding_->info.err = jpeg_std_error(&coding_->manager);
  coding_->manager.error_exit = onJpegError;
  coding_->manager.emit_message = onJpegMessage;
  coding_->row.resize(size_t(part.rect.width) * 3);
  if (!startJpeg(*coding_, file_.stream(), part.rect, quality)) fail();
}

JpegBandWriter::~JpegBandWriter() = default;

void JpegBandWriter::write(const Image& band) {
  // next_scanline counts the rows libjpeg has taken. At row 90 of 100, a band of 16 gives 106 and
  // is refused before any of its rows is written.
  if (coding_->info.next_scanline + JDIMENSION(band.height()) > coding_->info.image_height) {
    throw std::logic_error("more rows written to " + path_.string() + " than its picture has");
  }
  for (int y = 0; y < band.height(); ++y) {
    JSAMPLE* sample = coding_->row.data();
    for (int x = 0; x < band.width(); ++x) {
      const Rgba& p = band.at(x, y);
      for (float value : {p.r, p.g, p.b}) {
        *sample++ = JSAMPLE(sampleLevel(overBlack(value, p.a), 255.0f, srgb_));
      }
    }
    if (!writeJpegRow(*coding_)) fail();
  }
}

void JpegBandWriter::commit() {
  if (coding_->info.next_scanline != coding_->info.image_height) {
    throw std::logic_error("not every row of " + path_.string() + " was written");
  }
  // Writes what libjpeg still buffers and the end marker, so it must succeed before the file is
  // committed.
  if (!finishJpeg(*coding_)) fail();
  file_.commit();
}

void JpegBandWriter::fail() const {
  throw InputError(path_.string(), "", std::string("cannot write JPEG: ") + coding_->message);
}

}  // namespace zelkan::host
