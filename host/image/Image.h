#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace zelkan::host {

// Largest image the host reads or renders whole: a side of at most 16384 pixels and at most 2^26
// pixels (1 GiB of float RGBA), checked before anything is allocated. An Image in memory holds
// at most kMaxImagePixels, of any shape: a band of a larger bake is wider than kMaxImageSide.
inline constexpr int kMaxImageSide = 16384;
inline constexpr long long kMaxImagePixels = 1LL << 26;

// True when width x height is a size the host accepts.
bool isAcceptedImageSize(long long width, long long height);

// A pixel. Plain data: Rgba{} is transparent black, a bare Rgba is left unset.
struct Rgba {
  float r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

// Leaves elements made without arguments unset, so that a large picture costs nothing until
// its pixels are written (by the threads that compute them).
template <typename T>
struct UnsetAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  UnsetAllocator() = default;
  template <typename U>
  UnsetAllocator(const UnsetAllocator<U>&) noexcept {}

  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    std::construct_at(p, std::forward<Args>(args)...);
  }
};

using PixelStore = std::vector<Rgba, UnsetAllocator<Rgba>>;

// A float RGBA picture, row 0 at the top; values are stored as computed (linear, unclamped).
class Image {
 public:
  // Pixels left unset, for a writer that sets every one of them.
  struct Unset {};

  // Transparent black. Throws std::length_error for a side below 1 or more than kMaxImagePixels.
  Image(int width, int height);
  Image(int width, int height, Unset);

  int width() const { return width_; }
  int height() const { return height_; }

  Rgba& at(int x, int y) { return pixels_[index(x, y)]; }
  const Rgba& at(int x, int y) const { return pixels_[index(x, y)]; }

  const PixelStore& pixels() const { return pixels_; }

 private:
  size_t index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }

  int width_, height_;
  PixelStore pixels_;
};

}  // namespace zelkan::host
