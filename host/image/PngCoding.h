#pragma once

#include <png.h>

namespace zelkan::host {

// libpng reports errors by calling back; the message is kept here and the call jumps back to
// the setjmp of the coding function, whose frame holds only trivially destructible values.
struct PngFailure {
  char message[200] = "unknown libpng error";
};

[[noreturn]] void onPngError(png_structp png, png_const_charp message);
void onPngWarning(png_structp png, png_const_charp message);

// libpng's output into a FILE* (its io pointer); a failed write ends the coding with the
// system's reason.
void writeToStream(png_structp png, png_bytep data, size_t length);

// The largest side PNG allows, which libpng is told to take instead of its own smaller default.
inline constexpr png_uint_32 kPngMaxSide = 0x7fffffff;

// The text chunks that record a part's place in its picture and its fingerprint.
inline constexpr const char* kPngRegionKey = "Zelkan region";
inline constexpr const char* kPngFingerprintKey = "Zelkan fingerprint";

// A read in progress: libpng's structures, freed however the read ends, and the reason of the
// failure that ended it. Every libpng call is made in a step function that sets the jump target
// first, so a failure ends that step (returning false) and nothing else.
struct PngReading {
  PngFailure failure;
  png_structp png = nullptr;
  png_infop info = nullptr;

  PngReading();
  ~PngReading();
  PngReading(const PngReading&) = delete;
  PngReading& operator=(const PngReading&) = delete;
};

// Steps of a read: the next row, and the end of the file after the last one.
bool readPngRow(PngReading& reading, png_bytep row);
bool finishPngReading(PngReading& reading);

}  // namespace zelkan::host
