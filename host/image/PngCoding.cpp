/*
 * Turns libpng's error callbacks into results a caller can test: the message is kept in
 * PngFailure, and the jump makes the step under way return false.
 */
#include "host/image/PngCoding.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace zelkan::host {

void onPngError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
  // Copied before the jump and cut to fit the buffer, at most 199 characters and the terminator.
  std::snprintf(failure->message, sizeof failure->message, "%s", message);
  png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

void writeToStream(png_structp png, png_bytep data, size_t length) {
  if (std::fwrite(data, 1, length, static_cast<FILE*>(png_get_io_ptr(png))) != length) {
    png_error(png, std::strerror(errno));
  }
}

PngReading::PngReading() {
  png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
  if (png != nullptr) info = png_create_info_struct(png);
}

PngReading::~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }

bool readPngRow(PngReading& reading, png_bytep row) {
  // Set again in each step, since a jump into a function that has returned is undefined. A failure
  // comes back here with a nonzero value.
  if (setjmp(png_jmpbuf(reading.png))) return false;
  png_read_row(reading.png, row, nullptr);
  return true;
}

bool finishPngReading(PngReading& reading) {
  if (setjmp(png_jmpbuf(reading.png))) return false;
  png_read_end(reading.png, nullptr);
  return true;
}

}  // namespace zelkan::host
