#include "host/cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "host/core/InputError.h"
#include "host/core/StopRequest.h"

namespace zelkan::host {

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app("Renders and bakes Zelkan texture maps from scene files.", "zelkan");
  app.require_subcommand(1);
  try {
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    return app.exit(e, out, err);
  }
  return 0;
}

int runCommandLine(int argc, char** argv) {
  installInterruptHandler();
  std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  return runCommandLine(args, std::cout, std::cerr);
}

}  // namespace zelkan::host
