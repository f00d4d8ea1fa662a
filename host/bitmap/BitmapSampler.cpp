#include "host/bitmap/BitmapSampler.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zelkan::host {
namespace {

int wrapIndex(int i, int n) {
  const int r = i % n;
  return r < 0 ? r + n : r;
}

float wrapUnit(float t) {
  const float f = t - std::floor(t);
  return f < 1.0f ? f : 0.0f;
}

Rgba mix(const Rgba& a, const Rgba& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

BitmapSampler::BitmapSampler(Image image) : image_(std::move(image)) {
  const size_t w = size_t(image_.width()), h = size_t(image_.height());
  sums_.assign((w + 1) * (h + 1), {0.0, 0.0, 0.0, 0.0});
  for (size_t y = 0; y < h; ++y) {
    std::array<double, 4> row = {0.0, 0.0, 0.0, 0.0};
    for (size_t x = 0; x < w; ++x) {
      const Rgba& p = image_.at(int(x), int(y));
      const float channels[4] = {p.r, p.g, p.b, p.a};
      auto& out = sums_[(y + 1) * (w + 1) + x + 1];
      const auto& above = sums_[y * (w + 1) + x + 1];
      for (int c = 0; c < 4; ++c) {
        row[size_t(c)] += channels[c];
        out[size_t(c)] = above[size_t(c)] + row[size_t(c)];
      }
    }
  }
}

const Rgba& BitmapSampler::texel(int x, int y) const {
  return image_.at(wrapIndex(x, image_.width()), wrapIndex(y, image_.height()));
}

Rgba BitmapSampler::nearest(float u, float v) const {
  const int x = std::min(int(wrapUnit(u) * float(image_.width())), image_.width() - 1);
  const int y = std::min(int((1.0f - wrapUnit(v)) * float(image_.height())), image_.height() - 1);
  return texel(x, y);
}

Rgba BitmapSampler::bilinear(float u, float v) const {
  const float x = wrapUnit(u) * float(image_.width()) - 0.5f;
  const float y = (1.0f - wrapUnit(v)) * float(image_.height()) - 0.5f;
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float fx = x - float(x0), fy = y - float(y0);
  return mix(mix(texel(x0, y0), texel(x0 + 1, y0), fx),
             mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
}

Rgba BitmapSampler::boxAverage(float u, float v, float footprintU, float footprintV) const {
  const int w = image_.width(), h = image_.height();
  const float cx = wrapUnit(u) * float(w), cy = (1.0f - wrapUnit(v)) * float(h);
  const float halfX = std::max(footprintU * float(w), 1.0f) * 0.5f;
  const float halfY = std::max(footprintV * float(h), 1.0f) * 0.5f;
  const int x0 = std::clamp(int(std::floor(cx - halfX)), 0, w - 1);
  const int x1 = std::clamp(int(std::ceil(cx + halfX)), x0 + 1, w);
  const int y0 = std::clamp(int(std::floor(cy - halfY)), 0, h - 1);
  const int y1 = std::clamp(int(std::ceil(cy + halfY)), y0 + 1, h);
  auto sum = [&](int x, int y) -> const std::array<double, 4>& {
    return sums_[size_t(y) * size_t(w + 1) + size_t(x)];
  };
  const double area = double(x1 - x0) * double(y1 - y0);
  float out[4];
  for (size_t c = 0; c < 4; ++c) {
    out[c] = float((sum(x1, y1)[c] - sum(x0, y1)[c] - sum(x1, y0)[c] + sum(x0, y0)[c]) / area);
  }
  return {out[0], out[1], out[2], out[3]};
}

Rgba BitmapSampler::sample(float u, float v, float footprintU, float footprintV,
                           BitmapFiltering filtering) const {
  if (filtering == BitmapFiltering::None) return nearest(u, v);
  const bool withinTexel =
      footprintU * float(image_.width()) <= 1.0f && footprintV * float(image_.height()) <= 1.0f;
  return withinTexel ? bilinear(u, v) : boxAverage(u, v, footprintU, footprintV);
}

}  // namespace zelkan::host
