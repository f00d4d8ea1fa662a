#include "host/render/PixelSamples.h"

#include <cstdint>
#include <stdexcept>

namespace zelkan::host {
namespace {

// A 32-bit integer hash with good avalanche (each input bit flips each output bit about half
// the time), so that neighbouring pixels and indices draw unrelated places.
uint32_t mixBits(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

// A number in [0, 1) from the top 24 bits of h: exact in a float.
float unitFraction(uint32_t h) { return float(h >> 8) * 0x1.0p-24f; }

}  // namespace

SampleGrid sampleGridFor(int samples) {
  if (samples < 1 || samples > kMaxPixelSamples) {
    throw std::invalid_argument("a pixel takes 1 to 1024 samples");
  }
  int rows = 1;
  for (int r = 1; r * r <= samples; ++r) {
    if (samples % r == 0) rows = r;
  }
  return {samples / rows, rows};
}

SubSample subSampleOf(const SampleGrid& grid, int x, int y, int index) {
  if (grid.count() == 1) return {};
  const uint32_t key =
      mixBits(mixBits(mixBits(uint32_t(x)) ^ uint32_t(y)) ^ uint32_t(index) * 0x9e3779b9U);
  const float width = 1.0f / float(grid.columns), height = 1.0f / float(grid.rows);
  const float jitterX = unitFraction(key), jitterY = unitFraction(mixBits(key));
  return {(float(index % grid.columns) + jitterX) * width,
          (float(index / grid.columns) + jitterY) * height, width, height};
}

}  // namespace zelkan::host
