#pragma once

#include <cstdint>
#include <string>

namespace zelkan::host {

// What the bitmaps of the process may hold together, pictures and summed-area tables: room for
// two of the largest pictures the host reads, and for the rest of a render beside them on a
// machine of 24 GiB.
inline constexpr uint64_t kDefaultBitmapMemoryBudget = uint64_t(8) << 30;

uint64_t bitmapMemoryBudget();
// Sets the budget that later loads are held to; what is held already stays.
void setBitmapMemoryBudget(uint64_t bytes);

// The most a bitmap of width x height holds: 16 bytes a pixel and its summed-area table of up
// to four doubles a pixel, one row and one column more.
uint64_t bitmapBytes(int width, int height);

// A bitmap's share of the budget, given back when it goes.
class BitmapMemory {
 public:
  BitmapMemory() = default;
  ~BitmapMemory();
  BitmapMemory(BitmapMemory&& other) noexcept;
  BitmapMemory& operator=(BitmapMemory&& other) noexcept;

  // Takes the share for a picture of width x height (bitmapBytes), in place of any share held.
  // Answers "" when taken, else the reason, with the sizes, and holds nothing.
  std::string reserve(int width, int height);
  // Gives back all but bytes of the share.
  void keepOnly(uint64_t bytes);
  uint64_t bytes() const { return bytes_; }

 private:
  void release();

  uint64_t bytes_ = 0;
};

}  // namespace zelkan::host
