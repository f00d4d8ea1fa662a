/*
 * Puts a frame number between the stem and the extension of an output name.
 */
#include "host/cli/FrameFileName.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zelkan::host {

std::filesystem::path frameFileName(const std::filesystem::path& output, int frame) {
  char digits[16];
  // The sign is written apart so that it does not use up one of the four digits: frame -7 gives
  // \"-0007\", where %04lld on -7 would give \"-007\".
  std::snprintf(digits, sizeof digits, "%s%04lld", frame < 0 ? "-" : "", std::llabs(frame));
  std::filesystem::path name = output;
  name.replace_filename(output.stem().string() + "." + digits + output.extension().string());
  return name;
}

}  // namespace zelkan::host
