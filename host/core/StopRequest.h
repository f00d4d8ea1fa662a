#pragma once

#include <exception>

// Stop requests: Ctrl-C, SIGTERM and SIGHUP only raise a flag; long loops poll it and unwind
// with Interrupted, so every temporary output file is removed on the way out.
namespace zelkan::host {

class Interrupted : public std::exception {
 public:
  const char* what() const noexcept override { return "interrupted"; }
};

// Routes SIGINT, SIGTERM and SIGHUP to the stop flag; a second one of a kind ends the program
// at once. A signal ignored when the program started (as nohup leaves SIGHUP) stays ignored.
// SIGXFSZ is ignored, so a write beyond the file-size limit fails with "File too large", as
// on a full disk, instead of killing the program.
void installStopHandlers();

void requestStop();
void clearStopRequest();
bool stopRequested();

// The signal that asked for the stop ("SIGTERM"), or nullptr when none did.
const char* stopSignalName();
// The exit status of a stopped program: 128 + the signal's number, 130 (as for Ctrl-C) when
// the stop came from requestStop.
int stoppedExitStatus();

// Throws Interrupted when a stop was requested.
void throwIfStopRequested();

}  // namespace zelkan::host
