#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "host/cli/CommandContext.h"

namespace zelkan::host {

// zelkan merge -o OUT PART...
struct MergeCommand {
  std::string output;
  std::vector<std::string> parts;

  void addTo(CLI::App& app, CLI::App*& sub);
  void run(const CommandContext& context) const;
};

}  // namespace zelkan::host
