#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>

#include "host/image/OutputSettings.h"
#include "host/render/Aov.h"

namespace zelkan::host {

// The options that say how a picture file stores its pixels (--depth, --encode, --quality,
// --exr-compression) and
// how a normal output is written (--normal-strength, --normal-y). An option that does not apply
// to what the command writes is refused, not ignored.
struct OutputOptions {
  std::string depth, encode, exrCompression, normalStrength, normalY;
  int quality = 0;  // 0: not given

  void addTo(CLI::App& sub);

  // The settings for a file at output, checked against its format (by its extension) and
  // against writing a part of the picture (JPEG writes only whole ones). Throws InputError
  // naming the option and the rule.
  OutputSettings settingsFor(const std::filesystem::path& output, bool part) const;

  // The normal map style asked for; refused when given to a command that writes no normals.
  NormalMapStyle normalMap(bool writesNormals) const;
};

}  // namespace zelkan::host
