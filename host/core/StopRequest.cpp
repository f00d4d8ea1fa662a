#include "host/core/StopRequest.h"

#include <atomic>
#include <csignal>

namespace zelkan::host {
namespace {

std::atomic<bool> stopFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the stop flag is set from a signal handler");

extern "C" void onInterrupt(int) {
  stopFlag.store(true, std::memory_order_relaxed);
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace

void installInterruptHandler() { std::signal(SIGINT, onInterrupt); }

void requestStop() { stopFlag.store(true, std::memory_order_relaxed); }

void clearStopRequest() { stopFlag.store(false, std::memory_order_relaxed); }

bool stopRequested() { return stopFlag.load(std::memory_order_relaxed); }

void throwIfStopRequested() {
  if (stopRequested()) throw Interrupted();
}

}  // namespace zelkan::host
