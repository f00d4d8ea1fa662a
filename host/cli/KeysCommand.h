#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "host/cli/CommandContext.h"
#include "host/cli/SceneOverrideOption.h"

namespace zelkan::host {

// zelkan keys SCENE -o OUT.png [--set PATH=VALUE ...]: writes a picture of the key editor control
// of the scene's gradient map, as its rollout shows it at the scene's time.
struct KeysCommand {
  std::string scene, output;
  SceneOverrideOption sceneOverrides;

  void addTo(CLI::App& app, CLI::App*& sub);
  void run(const CommandContext& context) const;
};

}  // namespace zelkan::host
