#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "host/cli/CommandContext.h"
#include "host/cli/SceneOverrideOption.h"

namespace zelkan::host {

// zelkan gallery --out DIR [--examples DIR] [--size WxH|N] [--frames A..B [--step N]]
//                [--set PATH=VALUE ...]: renders every scene file (*.json) of the examples
// directory, in name order, to DIR/NAME.png, and a contact sheet DIR/gallery.png with each
// picture captioned by its scene name. Each picture is the scene at its own size (or --size)
// and frame, or with --frames a strip of frames A to B (every N-th), each captioned with its
// number; the sheet then shows one strip a row. A scene that fails is reported and left out,
// and the command fails at the end naming every such scene.
struct GalleryCommand {
  std::string out, examples, size, frames;
  int step = 1;
  SceneOverrideOption sceneOverrides;

  void addTo(CLI::App& app, CLI::App*& sub);
  void run(const CommandContext& context) const;
};

}  // namespace zelkan::host
