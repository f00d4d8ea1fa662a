/*
 * Settles the encoding a file is written in and gives encodings and compressions their names.
 */
#include "host/image/OutputSettings.h"

namespace zelkan::host {

Encoding encodingFor(OutputFormat format, const OutputSettings& settings) {
  // Comes before the setting is looked at, so an encoding asked for has no effect on EXR.
  if (format == OutputFormat::Exr) return Encoding::Linear;
  if (settings.encoding) return *settings.encoding;
  return format == OutputFormat::Jpeg ? Encoding::Srgb : Encoding::Linear;
}

const char* encodingName(Encoding encoding) {
  return encoding == Encoding::Srgb ? "srgb" : "linear";
}

const char* exrCompressionName(ExrCompression compression) {
  for (const ExrCompressionName& entry : kExrCompressionNames) {
    if (entry.compression == compression) return entry.name;
  }
  return "";
}

}  // namespace zelkan::host
