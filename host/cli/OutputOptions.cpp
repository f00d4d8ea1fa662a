/*
 * Turns the storage and normal map options, kept as the text the user typed, into the settings the
 * image writers use. Checking happens in two stages: CLI11 first limits most options to known
 * words or ranges, then settingsFor and normalMap test them against the output format and the kind
 * of picture written. An empty string, or 0 for the quality, means that the option was not given,
 * and the defaults of the settings types then stand. Each refusal is an InputError naming the
 * option.
 */
#include "host/cli/OutputOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/core/InputError.h"
#include "host/image/FormatLimits.h"
#include "host/image/ImageFiles.h"

namespace zelkan::host {
namespace {

// The depths each format takes, for messages.
struct FormatDepths {
  OutputFormat format;
  const char* depths;
};

// These texts only feed the error message; the accepted pairs of format and depth are tested in
// settingsFor, so the two have to change together.
constexpr FormatDepths kFormatDepths[] = {{OutputFormat::Png, "8 or 16"},
                                          {OutputFormat::Exr, "half or float"},
                                          {OutputFormat::Jpeg, "8"}};

const char* depthsOf(OutputFormat format) {
  for (const FormatDepths& entry : kFormatDepths) {
    if (entry.format == format) return entry.depths;
  }
  return "";
}

// The limit is also written out as "0 to 100" in the option's help and in its error message.
constexpr float kMaxNormalStrength = 100.0f;

}  // namespace

void OutputOptions::addTo(CLI::App& sub) {
  sub.add_option("--depth", depth,
                 "Bits per sample: PNG 8 (default) or 16, EXR half or float (default), JPEG 8")
      ->check(CLI::IsMember({"8", "16", "half", "float"}));
  sub.add_option("--encode", encode,
                 "PNG and JPEG samples: linear (the values as computed; PNG's default) or srgb "
                 "(the sRGB curve; JPEG's default)")
      ->check(CLI::IsMember({"linear", "srgb"}));
  sub.add_option("--quality", quality, "JPEG quality, 1 to 100 (default 90)")
      ->check(CLI::Range(1, 100));
  // The accepted names come from the shared table, so a new entry there is accepted here at once,
  // while the help text below lists the names by hand.
  std::vector<std::string> compressions;
  for (const ExrCompressionName& entry : kExrCompressionNames) compressions.push_back(entry.name);
  sub.add_option("--exr-compression", exrCompression,
                 "EXR compression, all lossless: none, rle, zip or piz (default)")
      ->check(CLI::IsMember(compressions));
  sub.add_option("--normal-strength", normalStrength,
                 "Normal output: scale of the relief, 0 to 100 (default 1)");
  sub.add_option("--normal-y", normalY,
                 "Normal output: green along the v tangent (up, default) or against it (down)")
      ->check(CLI::IsMember({"up", "down"}));
}

OutputSettings OutputOptions::settingsFor(const std::filesystem::path& output, bool part) const {
  const OutputFormat format = outputFormatFor(output);
  const std::string name = formatLimit(format).name;
  // Always throws, so the code after a refused check runs only when the option applies.
  const auto refuse = [&](const std::string& option, const std::string& rule) {
    throw InputError(output.string(), option, rule);
  };
  OutputSettings settings;
  if (!depth.empty()) {
    const bool png = format == OutputFormat::Png && (depth == "8" || depth == "16");
    const bool exr = format == OutputFormat::Exr && (depth == "half" || depth == "float");
    const bool jpeg = format == OutputFormat::Jpeg && depth == "8";
    if (!png && !exr && !jpeg) {
      refuse("--depth", depth + " does not apply to " + name + " output, whose depths are " +
                            depthsOf(format));
    }
    // Both depths are set whatever the format: "16" gives pngDepth Sixteen and exrDepth Float. The
    // check above has already made sure that the one for this format is what was asked for.
    settings.pngDepth = depth == "16" ? PngDepth::Sixteen : PngDepth::Eight;
    settings.exrDepth = depth == "half" ? ExrDepth::Half : ExrDepth::Float;
  }
  if (!encode.empty()) {
    // An explicit "linear" is accepted for EXR, since it asks for what the file holds anyway.
    if (format == OutputFormat::Exr && encode != "linear") {
      refuse("--encode", "EXR output holds linear values; srgb applies to PNG and JPEG only");
    }
    settings.encoding = encode == "srgb" ? Encoding::Srgb : Encoding::Linear;
  }
  if (quality != 0) {
    if (format != OutputFormat::Jpeg) {
      refuse("--quality", "applies to JPEG output only, not " + name);
    }
    settings.jpegQuality = quality;
  }
  if (!exrCompression.empty()) {
    if (format != OutputFormat::Exr) {
      refuse("--exr-compression", "applies to EXR output only, not " + name);
    }
    // The membership check in addTo lets only names from this table through, so one entry matches.
    for (const ExrCompressionName& entry : kExrCompressionNames) {
      if (exrCompression == entry.name) settings.exrCompression = entry.compression;
    }
  }
  if (part && format == OutputFormat::Jpeg) {
    refuse("--region/--tile",
           "a part cannot be written as JPEG: parts are merged without loss, which JPEG cannot "
           "give; write the parts as PNG or EXR");
  }
  return settings;
}

NormalMapStyle OutputOptions::normalMap(bool writesNormals) const {
  NormalMapStyle style;
  // Both options are kept as text so that giving one can be told from leaving it out, even when
  // the value given equals the default.
  for (const auto& [option, text] :
       {std::pair{"--normal-strength", &normalStrength}, std::pair{"--normal-y", &normalY}}) {
    if (!text->empty() && !writesNormals) {
      throw InputError("", option, "applies to the normal output only (--aov normal)");
    }
  }
  if (!normalStrength.empty()) {
    // strtod sets errno on a range error but never clears it, so an old ERANGE would make a good
    // number look bad.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(normalStrength.c_str(), &end);
    // In turn this refuses text with no number, trailing characters as in "2x", values out of
    // double's range, and "inf" or "nan", which strtod accepts. NaN needs the isfinite test
    // because it compares false with both limits.
    if (end == normalStrength.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(value) ||
        value < 0.0 || value > kMaxNormalStrength) {
      throw InputError("", "--normal-strength",
                       "'" + normalStrength + "' is not a number from 0 to 100");
    }
    style.strength = float(value);
  }
  if (normalY == "down") style.y = NormalY::Down;
  return style;
}

}  // namespace zelkan::host
