/*
 * Grows and trims a byte buffer without clearing new bytes.
 */
#include "host/image/UnsetBytes.h"

#include <algorithm>
#include <cstring>

namespace zelkan::host {

void UnsetBytes::resize(size_t size) {
  if (size > capacity_) {
    // Growth is at least by half, so repeated small increases rarely copy: from 100, asking for
    // 101 allocates 150.
    const size_t capacity = std::max(size, capacity_ + capacity_ / 2);
    auto bytes = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
  }
  size_ = size;
}

void UnsetBytes::dropFront(size_t count) {
  count = std::min(count, size_);
  // The ranges may overlap, hence memmove.
  if (count < size_) std::memmove(bytes_.get(), bytes_.get() + count, size_ - count);
  size_ -= count;
}

}  // namespace zelkan::host
