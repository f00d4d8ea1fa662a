#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "host/image/Image.h"

namespace zelkan::host {

// A pixel from its samples, with straight (unassociated) alpha as pictures hold it. Alpha is
// the mean of the samples' alphas, a sample that missed the object counting as 0: coverage
// times the map's alpha. Colour is the mean of the samples that met the object, each weighted
// by its alpha (held to 0..1) so that transparent samples neither darken nor tint it; where all
// of them are transparent, their plain mean. Sums are kept in double, so a pixel whose samples
// all give one value is that value exactly (a fully covered pixel of a flat opaque colour keeps
// its colour), and one sample is passed through as it is.
class SampleAverage {
 public:
  // A sample that met the object.
  void add(const Rgba& sample);
  // A sample that did not: transparent.
  void addMiss() { ++samples_; }

  // Transparent black when no sample met the object.
  Rgba pixel() const;

  // The pixel of a single sample that met the object, without the sums: the sample itself, as
  // add and pixel give it (w c / w is c exactly in double, the product being exact), a
  // signalling NaN made quiet as its conversion to double makes it.
  static Rgba ofOne(const Rgba& sample) {
    return {quieted(sample.r), quieted(sample.g), quieted(sample.b), quieted(sample.a)};
  }

 private:
  static float quieted(float v) {
    constexpr uint32_t kQuietBit = 0x00400000u;
    return std::isnan(v) ? std::bit_cast<float>(std::bit_cast<uint32_t>(v) | kQuietBit) : v;
  }

  // Sums start at -0, the identity of addition, so that one sample of -0 stays -0.
  double weighted_[3] = {-0.0, -0.0, -0.0}, plain_[3] = {-0.0, -0.0, -0.0};
  double weight_ = 0.0, alpha_ = -0.0;
  int hits_ = 0, samples_ = 0;
};

}  // namespace zelkan::host
