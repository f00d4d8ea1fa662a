#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "host/cli/CommandContext.h"

namespace zelkan::host {

// zelkan edit [SCENE] [--port N] [--root DIR] [--bind ADDRESS]: serves the live editor's page
// for the scene (a new noise map without one) until Ctrl-C.
struct EditCommand {
  std::string scene, root, bind = "127.0.0.1";
  int port = 0;

  void addTo(CLI::App& app, CLI::App*& sub);
  void run(const CommandContext& context) const;
};

}  // namespace zelkan::host
