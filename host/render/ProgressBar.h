#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace zelkan::host {

// A progress bar on stderr for long work: it appears only once the work has taken a second,
// redraws ten times a second from its own thread, and clears its line when done. Workers call
// advance() from any thread.
class ProgressBar {
 public:
  // With enabled false nothing is ever drawn (quiet runs, stderr not a terminal).
  ProgressBar(std::string label, long long total, bool enabled);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void advance(long long done = 1) { done_.fetch_add(done, std::memory_order_relaxed); }

  // True when stderr is a terminal: the condition for drawing at all.
  static bool stderrIsTerminal();

 private:
  void run();
  void draw(long long done) const;

  std::string label_;
  long long total_;
  std::atomic<long long> done_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool finished_ = false;
  std::thread drawer_;
};

}  // namespace zelkan::host
