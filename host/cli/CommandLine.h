#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zelkan::host {

// The zelkan program: parses args (without the program name), runs the subcommand, reports
// errors on err as "zelkan: error: ..." and returns the exit status (0 success, 1 bad input or
// failure, 2 bad usage, 130 interrupted).
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// main's form: also routes Ctrl-C to a clean stop.
int runCommandLine(int argc, char** argv);

}  // namespace zelkan::host
