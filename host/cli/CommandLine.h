#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zelkan::host {

// The zelkan program: parses args (without the program name), runs the subcommand, reports
// errors on err as "zelkan: error: ..." and returns the exit status (0 success, 1 bad input or
// failure, 2 bad usage, 128 + the signal's number when stopped: 130 for Ctrl-C, 143 for SIGTERM,
// 129 for SIGHUP).
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// main's form: also routes Ctrl-C, SIGTERM and SIGHUP to a clean stop and ignores SIGXFSZ.
int runCommandLine(int argc, char** argv);

}  // namespace zelkan::host
