#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "host/cli/CommandContext.h"

namespace zelkan::host {

// zelkan gallery --out DIR [--examples DIR] [--size WxH] [--frames A..B [--step N]]: renders
// every scene file (*.json) of the examples directory, in name order, to DIR/NAME.png, and a
// contact sheet DIR/gallery.png with each picture captioned by its scene name. Each picture is
// the scene at its own frame, or with --frames a strip of frames A to B (every N-th), each
// captioned with its number; the sheet then shows one strip a row.
struct GalleryCommand {
  std::string out, examples, size = "256x256", frames;
  int step = 1;

  void addTo(CLI::App& app, CLI::App*& sub);
  void run(const CommandContext& context) const;
};

}  // namespace zelkan::host
