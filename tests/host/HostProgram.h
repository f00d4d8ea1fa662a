#pragma once

#include <sys/resource.h>

#include <string>
#include <vector>

// The built zelkan program run as a child process.
struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string err;
};

// Runs the program with args (without its name) in a child whose files may grow to at most
// fileSizeLimit bytes. SIGXFSZ is ignored there, so a write beyond the limit fails with EFBIG
// as on a full disk, instead of killing the program. Its standard output is discarded.
ProgramRun runHostProgram(const std::vector<std::string>& args,
                          rlim_t fileSizeLimit = RLIM_INFINITY);
