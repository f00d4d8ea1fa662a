/*
 * Keeps two atomics that the signal handler writes: whether to stop, and which signal asked first.
 * The handler does nothing else; running code polls stopRequested or calls throwIfStopRequested
 * where it can unwind. The flag alone decides whether to stop, so requestStop leaves the signal at
 * 0.
 */
#include "host/core/StopRequest.h"

#include <atomic>
#include <csignal>

namespace zelkan::host {
namespace {

struct StopSignal {
  int number;
  const char* name;
};
constexpr StopSignal kStopSignals[] = {
    {SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};

std::atomic<bool> stopFlag{false};
std::atomic<int> firstStopSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free, "the stop flag is set from a signal handler");
static_assert(std::atomic<int>::is_always_lock_free, "the signal is kept from a signal handler");

// SA_RESETHAND has put the default action back, so a second signal of the kind ends the program.
extern "C" void onStopSignal(int signal) {
  int none = 0;
  // The exchange succeeds only while the value is 0, so a SIGTERM after a SIGINT leaves SIGINT as
  // the signal reported.
  firstStopSignal.compare_exchange_strong(none, signal, std::memory_order_relaxed);
  stopFlag.store(true, std::memory_order_relaxed);
}

}  // namespace

void installStopHandlers() {
  struct sigaction handled = {};
  handled.sa_handler = onStopSignal;
  // Interrupted system calls resume: stdio would take EINTR for a failed write.
  handled.sa_flags = SA_RESTART | SA_RESETHAND;
  sigemptyset(&handled.sa_mask);
  for (const StopSignal& stop : kStopSignals) {
    struct sigaction inherited = {};
    // A null new action reads the current setting without changing it.
    sigaction(stop.number, nullptr, &inherited);
    if (inherited.sa_handler != SIG_IGN) sigaction(stop.number, &handled, nullptr);
  }
  std::signal(SIGXFSZ, SIG_IGN);
}

void requestStop() { stopFlag.store(true, std::memory_order_relaxed); }

void clearStopRequest() {
  stopFlag.store(false, std::memory_order_relaxed);
  firstStopSignal.store(0, std::memory_order_relaxed);
}

bool stopRequested() { return stopFlag.load(std::memory_order_relaxed); }

const char* stopSignalName() {
  const int signal = firstStopSignal.load(std::memory_order_relaxed);
  for (const StopSignal& stop : kStopSignals) {
    if (stop.number == signal) return stop.name;
  }
  return nullptr;
}

int stoppedExitStatus() {
  const int signal = firstStopSignal.load(std::memory_order_relaxed);
  // SIGTERM (15) gives 143; with no signal kept, SIGINT (2) stands in and gives 130.
  return 128 + (signal != 0 ? signal : SIGINT);
}

void throwIfStopRequested() {
  if (stopRequested()) throw Interrupted();
}

}  // namespace zelkan::host
