#pragma once

#include <optional>

namespace zelkan::host {

enum class OutputFormat { Png, Exr, Jpeg };

enum class PngDepth { Eight = 8, Sixteen = 16 };

// What 8- and 16-bit samples hold: the values as computed, or the sRGB transfer curve of the
// colour (alpha is always as computed). EXR files hold linear floats, whatever is asked.
enum class Encoding { Linear, Srgb };

enum class ExrDepth { Half, Float };

// How an EXR file's chunks are compressed; all are lossless. PIZ (a wavelet transform and
// Huffman coding) is the default: on our maps' float pixels it writes 1.5 to 2.4 times faster
// than ZIP and 20 to 40% smaller.
enum class ExrCompression { None, Rle, Zip, Piz };

// The names the command line and messages use, by ExrCompression.
struct ExrCompressionName {
  ExrCompression compression;
  const char* name;
};
inline constexpr ExrCompressionName kExrCompressionNames[] = {{ExrCompression::None, "none"},
                                                              {ExrCompression::Rle, "rle"},
                                                              {ExrCompression::Zip, "zip"},
                                                              {ExrCompression::Piz, "piz"}};
const char* exrCompressionName(ExrCompression compression);

// How an output file stores its pixels; each format reads the fields that apply to it.
struct OutputSettings {
  PngDepth pngDepth = PngDepth::Eight;
  ExrDepth exrDepth = ExrDepth::Float;
  ExrCompression exrCompression = ExrCompression::Piz;
  std::optional<Encoding> encoding;  // none: the format's own default (see encodingFor)
  int jpegQuality = 90;              // 1 to 100
};

// The encoding a file of format is written in: the one asked for, else linear for PNG (the
// values as computed) and sRGB for JPEG (what every reader takes a JPEG to hold); always
// linear for EXR.
Encoding encodingFor(OutputFormat format, const OutputSettings& settings);

const char* encodingName(Encoding encoding);

}  // namespace zelkan::host
