#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "host/render/TileRenderer.h"

namespace zelkan::host {

// What every subcommand shares: the streams, and the options given before it.
struct CommandContext {
  std::ostream& out;
  std::ostream& err;
  bool quiet = false;
  int threads = 0;

  // Tile options for the work of one picture, the progress bar shown on a terminal unless
  // quiet.
  TileRenderOptions tileOptions(const char* label) const;
};

// Refuses an output path before any work is done: its extension must be one writeImage takes
// (see outputFormatFor), its directory must exist and a file already there must be one the user
// may replace.
void checkOutputPath(const std::filesystem::path& output);
// The same for a file of any kind: its directory must exist and a file there be replaceable.
void checkWritablePath(const std::filesystem::path& output);

// Reads "--time" as a frame number: finite, within +-1e6 frames.
double checkedFrame(double frame, const std::string& option);

}  // namespace zelkan::host
