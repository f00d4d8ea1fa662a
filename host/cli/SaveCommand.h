#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "host/cli/CommandContext.h"
#include "host/cli/SceneOverrideOption.h"

namespace zelkan::host {

// zelkan save SCENE -o OUT [--set PATH=VALUE ...]: loads a scene and writes it back with every
// value spelt out.
struct SaveCommand {
  std::string scene, output;
  SceneOverrideOption sceneOverrides;

  void addTo(CLI::App& app, CLI::App*& sub);
  void run(const CommandContext& context) const;
};

}  // namespace zelkan::host
