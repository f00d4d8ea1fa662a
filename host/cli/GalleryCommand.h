#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "host/cli/CommandContext.h"

namespace zelkan::host {

// zelkan gallery --out DIR [--examples DIR] [--size WxH]: renders every scene file (*.json) of
// the examples directory, in name order, to DIR/NAME.png, and a contact sheet DIR/gallery.png
// with each picture captioned by its scene name.
struct GalleryCommand {
  std::string out, examples, size = "256x256";

  void addTo(CLI::App& app, CLI::App*& sub);
  void run(const CommandContext& context) const;
};

}  // namespace zelkan::host
