#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace zelkan::host {

// A growable run of bytes whose new bytes are left unset: the threads that then write them are
// the first to touch their pages, and no time goes into clearing what is about to be written.
class UnsetBytes {
 public:
  uint8_t* data() { return bytes_.get(); }
  const uint8_t* data() const { return bytes_.get(); }
  size_t size() const { return size_; }

  // Makes the run size bytes long, keeping the bytes it had up to that length.
  void resize(size_t size);
  // Drops the first count bytes, moving the rest to the front.
  void dropFront(size_t count);

 private:
  std::unique_ptr<uint8_t[]> bytes_;
  size_t size_ = 0, capacity_ = 0;
};

}  // namespace zelkan::host
