#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "host/cli/CommandContext.h"

class ClassDesc2;

namespace zelkan::host {

// zelkan describe [CLASS]: every block and parameter of a map class, read from its block
// tables; with no class, the list of map classes.
struct DescribeCommand {
  std::string className;

  void addTo(CLI::App& app, CLI::App*& sub);
  void run(const CommandContext& context) const;
};

// The reference text of one class.
std::string describeClass(ClassDesc2& cd);

}  // namespace zelkan::host
