/*
 * Draws a text bar on stderr from a thread of its own, so that workers pay for one relaxed atomic
 * add and never wait for output. That thread sleeps on a condition variable between redraws; the
 * destructor sets finished_ under the mutex, wakes it and joins it, so it cannot outlive the
 * members it reads.
 */
#include "host/render/ProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace zelkan::host {
namespace {

constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedrawPeriod = std::chrono::milliseconds(100);
constexpr int kBarWidth = 40;

}  // namespace

ProgressBar::ProgressBar(std::string label, long long total, bool enabled)
    : label_(std::move(label)), total_(std::max(total, 1LL)) {
  if (enabled) drawer_ = std::thread([this] { run(); });
}

ProgressBar::~ProgressBar() {
  if (!drawer_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
  }
  wake_.notify_all();
  drawer_.join();
}

bool ProgressBar::stderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

void ProgressBar::run() {
  std::unique_lock lock(mutex_);
  // Work that ends within kQuietStart leaves here with nothing printed, not even the newline.
  if (wake_.wait_for(lock, kQuietStart, [this] { return finished_; })) return;
  while (!wake_.wait_for(lock, kRedrawPeriod, [this] { return finished_; })) {
    draw(done_.load(std::memory_order_relaxed));
  }
  draw(done_.load(std::memory_order_relaxed));
  std::fputs("\n", stderr);
}

void ProgressBar::draw(long long done) const {
  // total_ is at least 1, so this never divides by zero, and the clamp keeps the bar in its width
  // when more than total_ is reported. 30 of 120 fills 10 of the 40 places and shows 25%.
  const double fraction = std::clamp(double(done) / double(total_), 0.0, 1.0);
  const int filled = int(fraction * kBarWidth);
  std::string bar(size_t(filled), '#');
  bar.resize(kBarWidth, ' ');
  std::fprintf(stderr, "\r%s [%s] %3d%%", label_.c_str(), bar.c_str(), int(fraction * 100.0));
  std::fflush(stderr);
}

}  // namespace zelkan::host
