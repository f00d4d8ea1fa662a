#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "host/cli/CommandContext.h"
#include "host/cli/SceneOverrideOption.h"

namespace zelkan::host {

// zelkan edit [SCENE] [--port N] [--root DIR] [--bind ADDRESS] [--set PATH=VALUE ...]: serves
// the live editor's page for the scene (a new noise map without one), its --set values in place
// and not yet saved, until Ctrl-C.
struct EditCommand {
  std::string scene, root, bind = "127.0.0.1";
  int port = 0;
  SceneOverrideOption sceneOverrides;

  void addTo(CLI::App& app, CLI::App*& sub);
  void run(const CommandContext& context) const;
};

}  // namespace zelkan::host
