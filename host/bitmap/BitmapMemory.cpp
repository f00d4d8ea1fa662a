/*
 * Keeps one process-wide tally of the bytes claimed for bitmaps and checks new claims against an
 * adjustable limit. Each BitmapMemory carries its own part of the tally, which moves with it and
 * is subtracted when it is destroyed.
 */
#include "host/bitmap/BitmapMemory.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "host/image/Image.h"

namespace zelkan::host {
namespace {

std::atomic<uint64_t> budget{kDefaultBitmapMemoryBudget};
std::atomic<uint64_t> held{0};

// bytes in the largest unit of which it holds at least one: "196 KiB", "1.5 GiB".
std::string sizeText(uint64_t bytes) {
  char text[32];
  if (bytes >= uint64_t(1) << 30) {
    std::snprintf(text, sizeof text, "%.1f GiB", double(bytes) / double(uint64_t(1) << 30));
  } else if (bytes >= uint64_t(1) << 20) {
    std::snprintf(text, sizeof text, "%.0f MiB", double(bytes) / double(1 << 20));
  } else {
    std::snprintf(text, sizeof text, "%.0f KiB", double(bytes) / double(1 << 10));
  }
  return text;
}

}  // namespace

uint64_t bitmapMemoryBudget() { return budget.load(); }

// Claims already held stay when the limit drops below them; reserve then refuses any picture until
// enough is released.
void setBitmapMemoryBudget(uint64_t bytes) { budget.store(bytes); }

uint64_t bitmapBytes(int width, int height) {
  const uint64_t w = uint64_t(std::max(width, 0)), h = uint64_t(std::max(height, 0));
  // The second term counts four doubles per table entry, with one extra row and column: 2x2 pixels
  // give 9 entries, 288 bytes.
  return w * h * sizeof(Rgba) + (w + 1) * (h + 1) * 4 * sizeof(double);
}

BitmapMemory::~BitmapMemory() { release(); }

BitmapMemory::BitmapMemory(BitmapMemory&& other) noexcept : bytes_(other.bytes_) {
  // Zeroed so that the bytes are not subtracted twice.
  other.bytes_ = 0;
}

BitmapMemory& BitmapMemory::operator=(BitmapMemory&& other) noexcept {
  if (this != &other) {
    release();
    bytes_ = other.bytes_;
    other.bytes_ = 0;
  }
  return *this;
}

std::string BitmapMemory::reserve(int width, int height) {
  // The old claim goes first, so a refused call leaves this object holding nothing.
  release();
  const uint64_t wanted = bitmapBytes(width, height);
  const uint64_t limit = budget.load();
  uint64_t before = held.load();
  // A failed exchange reloads before, so the limit is checked again against the current tally.
  do {
    if (wanted > limit || before > limit - wanted) {
      return "a picture of " + std::to_string(width) + "x" + std::to_string(height) +
             " pixels takes " + sizeText(wanted) + ", more than the " +
             sizeText(limit - std::min(before, limit)) + " left of the " + sizeText(limit) +
             " all bitmaps may hold";
    }
  } while (!held.compare_exchange_weak(before, before + wanted));
  bytes_ = wanted;
  return "";
}

void BitmapMemory::keepOnly(uint64_t bytes) {
  // Can only shrink a claim; growing must pass the check in reserve.
  if (bytes >= bytes_) return;
  held -= bytes_ - bytes;
  bytes_ = bytes;
}

void BitmapMemory::release() {
  held -= bytes_;
  bytes_ = 0;
}

}  // namespace zelkan::host
