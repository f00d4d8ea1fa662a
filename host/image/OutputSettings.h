#pragma once

#include <optional>

namespace zelkan::host {

enum class OutputFormat { Png, Exr, Jpeg };

enum class PngDepth { Eight = 8, Sixteen = 16 };

// What 8- and 16-bit samples hold: the values as computed, or the sRGB transfer curve of the
// colour (alpha is always as computed). EXR files hold linear floats, whatever is asked.
enum class Encoding { Linear, Srgb };

enum class ExrDepth { Half, Float };

// How an output file stores its pixels; each format reads the fields that apply to it.
struct OutputSettings {
  PngDepth pngDepth = PngDepth::Eight;
  ExrDepth exrDepth = ExrDepth::Float;
  std::optional<Encoding> encoding;  // none: the format's own default (see encodingFor)
  int jpegQuality = 90;              // 1 to 100
};

// The encoding a file of format is written in: the one asked for, else linear for PNG (the
// values as computed) and sRGB for JPEG (what every reader takes a JPEG to hold); always
// linear for EXR.
Encoding encodingFor(OutputFormat format, const OutputSettings& settings);

const char* encodingName(Encoding encoding);

}  // namespace zelkan::host
