#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <csignal>
#include <string>
#include <vector>

// The built zelkan program run as a child process.
struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  int signal = 0;   // the signal that ended it, 0 when it exited
  std::string err;
};

// The program started with args (without its name) in a child whose files may grow to at most
// fileSizeLimit bytes, with ignoredSignals ignored as a shell or nohup may hand them over and
// the other stop signals at their default actions. Its standard output is discarded; a child
// still running when this is destroyed is killed.
class HostProcess {
 public:
  HostProcess(const std::vector<std::string>& args, rlim_t fileSizeLimit,
              const std::vector<int>& ignoredSignals);
  ~HostProcess();
  HostProcess(const HostProcess&) = delete;
  HostProcess& operator=(const HostProcess&) = delete;

  pid_t pid() const { return child_; }
  // Whether the child has ended; it is then reaped.
  bool ended();
  // Reads its stderr to the end and waits for it to end.
  ProgramRun finish();

 private:
  pid_t child_ = -1;
  int errPipe_ = -1;
  bool reaped_ = false;
  int waitStatus_ = 0;
};

// Runs the program to its end. SIGXFSZ is ignored there, so a write beyond the limit fails with
// EFBIG as on a full disk, whatever the program does with the signal.
ProgramRun runHostProgram(const std::vector<std::string>& args,
                          rlim_t fileSizeLimit = RLIM_INFINITY);
