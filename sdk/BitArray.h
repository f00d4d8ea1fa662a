#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// A resizable array of bits. Reading a bit outside the array answers false and writing one
// changes nothing.
class BitArray {
 public:
  BitArray() = default;
  explicit BitArray(int size) { SetSize(size); }

  int GetSize() const { return size_; }

  // New bits are cleared; with keep false every bit is cleared.
  void SetSize(int size, bool keep = false) {
    size_ = size > 0 ? size : 0;
    if (!keep) words_.clear();
    words_.resize((static_cast<size_t>(size_) + 63) / 64, 0);
    clearUnusedBits();
  }

  bool operator[](int i) const { return inRange(i) && (words_[word(i)] & mask(i)) != 0; }
  void Set(int i) {
    if (inRange(i)) words_[word(i)] |= mask(i);
  }
  void Clear(int i) {
    if (inRange(i)) words_[word(i)] &= ~mask(i);
  }
  void Set(int i, bool value) { value ? Set(i) : Clear(i); }

  void SetAll() {
    for (uint64_t& w : words_) w = ~uint64_t(0);
    clearUnusedBits();
  }
  void ClearAll() {
    for (uint64_t& w : words_) w = 0;
  }

  int NumberSet() const {
    int count = 0;
    for (uint64_t w : words_) count += std::popcount(w);
    return count;
  }
  bool IsEmpty() const { return NumberSet() == 0; }

  bool operator==(const BitArray&) const = default;

 private:
  bool inRange(int i) const { return i >= 0 && i < size_; }
  static size_t word(int i) { return static_cast<size_t>(i) / 64; }
  static uint64_t mask(int i) { return uint64_t(1) << (i % 64); }
  // Bits past the size stay zero so counts and comparisons see only the array's bits.
  void clearUnusedBits() {
    if (size_ % 64 != 0) words_.back() &= (uint64_t(1) << (size_ % 64)) - 1;
  }

  int size_ = 0;
  std::vector<uint64_t> words_;
};
