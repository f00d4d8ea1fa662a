#pragma once

#include <exception>

// Ctrl-C handling: the signal handler only raises a flag; long loops poll it and unwind with
// Interrupted, so every temporary output file is removed on the way out.
namespace zelkan::host {

class Interrupted : public std::exception {
 public:
  const char* what() const noexcept override { return "interrupted"; }
};

// Routes SIGINT to the stop flag. A second Ctrl-C ends the program at once.
void installInterruptHandler();

void requestStop();
void clearStopRequest();
bool stopRequested();

// Throws Interrupted when a stop was requested.
void throwIfStopRequested();

}  // namespace zelkan::host
