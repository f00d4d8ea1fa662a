/*
 * Keeps alpha-weighted and plain colour sums side by side, because whether any sample has weight
 * is known only when pixel() divides.
 */
#include "host/render/SampleAverage.h"

#include <cmath>

namespace zelkan::host {

void SampleAverage::add(const Rgba& sample) {
  // fmax drops a NaN, so a NaN alpha weighs 0 here.
  const double w = std::fmin(std::fmax(double(sample.a), 0.0), 1.0);
  const double colour[3] = {sample.r, sample.g, sample.b};
  for (int c = 0; c < 3; ++c) {
    weighted_[c] += w * colour[c];
    plain_[c] += colour[c];
  }
  weight_ += w;
  alpha_ += sample.a;
  ++hits_;
  ++samples_;
}

Rgba SampleAverage::pixel() const {
  if (hits_ == 0) return {};
  // One opaque hit and three misses keep the hit's colour, with alpha 0.25.
  const bool byAlpha = weight_ > 0.0;
  const double* sum = byAlpha ? weighted_ : plain_;
  const double total = byAlpha ? weight_ : double(hits_);
  return {float(sum[0] / total), float(sum[1] / total), float(sum[2] / total),
          float(alpha_ / double(samples_))};
}

}  // namespace zelkan::host
