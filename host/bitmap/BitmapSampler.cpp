/*
 * Turns a picture into something that can be read at any texture coordinate. Construction cleans
 * the values, finds out which channels matter, builds the running sums and then trims the memory
 * share, in that order, since each step needs the one before. After that sample() only reads,
 * choosing between nearest texel, bilinear blend and box average by filtering mode and footprint.
 */
#include "host/bitmap/BitmapSampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zelkan::host {
namespace {

// The remainder takes the sign of i, so -1 in a width of 4 gives -1 and is moved up to 3. n must
// be above zero.
int wrapIndex(int i, int n) {
  const int r = i % n;
  return r < 0 ? r + n : r;
}

// A tiny negative t such as -1e-9 gives a difference that rounds to 1.0, which becomes 0 here to
// keep the result below 1. NaN and infinities also fail the comparison and give 0.
float wrapUnit(float t) {
  const float f = t - std::floor(t);
  return f < 1.0f ? f : 0.0f;
}

float mixValue(float a, float b, float t) {
  const float d = b - a;
  // Values of opposite signs near the float limit differ by more than a float holds.
  return std::isfinite(d) ? a + d * t : a * (1.0f - t) + b * t;
}

Rgba mix(const Rgba& a, const Rgba& b, float t) {
  return {mixValue(a.r, b.r, t), mixValue(a.g, b.g, t), mixValue(a.b, b.b, t),
          mixValue(a.a, b.a, t)};
}

// v as a finite number; counts the values it had to change.
float cleaned(float v, uint64_t& count) {
  if (std::isfinite(v)) return v;
  ++count;
  if (std::isnan(v)) return 0.0f;
  return v > 0.0f ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
}

}  // namespace

BitmapSampler::BitmapSampler(Image image, BitmapMemory memory)
    : memory_(std::move(memory)), image_(std::move(image)) {
  for (int y = 0; y < image_.height(); ++y) {
    for (int x = 0; x < image_.width(); ++x) {
      Rgba& p = image_.at(x, y);
      p = {cleaned(p.r, cleanedValues_), cleaned(p.g, cleanedValues_), cleaned(p.b, cleanedValues_),
           cleaned(p.a, cleanedValues_)};
      // Tested on the cleaned values, as a NaN would compare unequal even to itself.
      grey_ = grey_ && p.r == p.g && p.g == p.b;
      opaque_ = opaque_ && p.a == 1.0f;
    }
  }
  // From 1 channel for a grey opaque picture to 4 for a coloured one with alpha; grey with alpha
  // takes 2.
  summed_ = (grey_ ? 1 : 3) + (opaque_ ? 0 : 1);
  buildSums();
  memory_.keepOnly(bytes());
}

uint64_t BitmapSampler::bytes() const {
  return uint64_t(image_.pixels().size()) * sizeof(Rgba) + uint64_t(sums_.size()) * sizeof(double);
}

// An entry (x, y) holds the sum of the texels left of x and above y: the entry above it plus the
// running sum of its own row. A 2 x 2 picture of ones ends with 4 in its last entry.
void BitmapSampler::buildSums() {
  const size_t w = size_t(image_.width()), h = size_t(image_.height()), n = size_t(summed_);
  sums_.assign((w + 1) * (h + 1) * n, 0.0);
  for (size_t y = 0; y < h; ++y) {
    std::array<double, 4> row = {0.0, 0.0, 0.0, 0.0};
    for (size_t x = 0; x < w; ++x) {
      const Rgba& p = image_.at(int(x), int(y));
      const float all[4] = {p.r, p.g, p.b, p.a};
      double* out = &sums_[((y + 1) * (w + 1) + x + 1) * n];
      const double* above = &sums_[(y * (w + 1) + x + 1) * n];
      for (size_t c = 0; c < n; ++c) {
        // Maps a table channel to a picture channel: with a grey picture, table channel 1 is
        // alpha, not green.
        const size_t channel = c < (grey_ ? 1u : 3u) ? c : 3;
        row[c] += all[channel];
        out[c] = above[c] + row[c];
      }
    }
  }
}

const Rgba& BitmapSampler::texel(int x, int y) const {
  return image_.at(wrapIndex(x, image_.width()), wrapIndex(y, image_.height()));
}

Rgba BitmapSampler::nearest(float u, float v) const {
  const int x = std::min(int(wrapUnit(u) * float(image_.width())), image_.width() - 1);
  // Row 0 is the top while v runs up, hence 1 - v. At v = 0 the product is the full height, one
  // past the last row, so the minimum is needed.
  const int y = std::min(int((1.0f - wrapUnit(v)) * float(image_.height())), image_.height() - 1);
  return texel(x, y);
}

Rgba BitmapSampler::bilinear(float u, float v) const {
  // Texel centres lie at half numbers. With width 4 and u = 0, x is -0.5, so x0 is -1 and fx 0.5:
  // texels 3 and 0 blend equally, as texel() wraps the index.
  const float x = wrapUnit(u) * float(image_.width()) - 0.5f;
  const float y = (1.0f - wrapUnit(v)) * float(image_.height()) - 0.5f;
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float fx = x - float(x0), fy = y - float(y0);
  return mix(mix(texel(x0, y0), texel(x0 + 1, y0), fx),
             mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
}

// The rectangle is widened to whole texels and is at least one texel on a side, so the area is
// never zero. With width 4, u = 0.5 and footprintU = 0.5, the centre is 2 and the half width 1,
// which gives columns 1 up to but not including 3.
Rgba BitmapSampler::boxAverage(float u, float v, float footprintU, float footprintV) const {
  const int w = image_.width(), h = image_.height();
  const float cx = wrapUnit(u) * float(w), cy = (1.0f - wrapUnit(v)) * float(h);
  const float halfX = std::max(footprintU * float(w), 1.0f) * 0.5f;
  const float halfY = std::max(footprintV * float(h), 1.0f) * 0.5f;
  const int x0 = std::clamp(int(std::floor(cx - halfX)), 0, w - 1);
  const int x1 = std::clamp(int(std::ceil(cx + halfX)), x0 + 1, w);
  const int y0 = std::clamp(int(std::floor(cy - halfY)), 0, h - 1);
  const int y1 = std::clamp(int(std::ceil(cy + halfY)), y0 + 1, h);
  const size_t n = size_t(summed_);
  auto sum = [&](int x, int y) { return &sums_[(size_t(y) * size_t(w + 1) + size_t(x)) * n]; };
  const double* s11 = sum(x1, y1);
  const double* s01 = sum(x0, y1);
  const double* s10 = sum(x1, y0);
  const double* s00 = sum(x0, y0);
  const double area = double(x1 - x0) * double(y1 - y0);
  float out[4] = {};
  for (size_t c = 0; c < n; ++c) out[c] = float((s11[c] - s01[c] - s10[c] + s00[c]) / area);
  if (grey_) {
    // Alpha sits in out[1] here and must be moved before the next line overwrites it with the grey
    // value.
    if (!opaque_) out[3] = out[1];
    out[1] = out[2] = out[0];
  }
  if (opaque_) out[3] = 1.0f;
  return {out[0], out[1], out[2], out[3]};
}

Rgba BitmapSampler::sample(float u, float v, float footprintU, float footprintV,
                           BitmapFiltering filtering) const {
  if (filtering == BitmapFiltering::None) return nearest(u, v);
  // Both sides must fit within a texel; one longer side is enough to call for the box average.
  const bool withinTexel =
      footprintU * float(image_.width()) <= 1.0f && footprintV * float(image_.height()) <= 1.0f;
  return withinTexel ? bilinear(u, v) : boxAverage(u, v, footprintU, footprintV);
}

}  // namespace zelkan::host
