#pragma once

#include <string>

namespace zelkan::host {

struct ImageSize {
  int width = 0, height = 0;
  bool operator==(const ImageSize&) const = default;
};

// The largest sizes a reader of sizes takes, and the rule that says so in its message.
struct SizeLimit {
  long long maxSide = 0, maxPixels = 0;
  std::string rule;
};

// The sizes of a picture held whole in memory: kMaxImageSide and kMaxImagePixels.
SizeLimit inMemorySizeLimit();

// Reads "WxH" (or "N" for N x N when squareAllowed): whole positive numbers within the limit
// (by default inMemorySizeLimit). Throws InputError naming what (the option or JSON path) and
// the rule.
ImageSize parseImageSize(const std::string& text, const std::string& what, bool squareAllowed);
ImageSize parseImageSize(const std::string& text, const std::string& what, bool squareAllowed,
                         const SizeLimit& limit);

struct FrameRange {
  int first = 0, last = 0;
  bool operator==(const FrameRange&) const = default;
};

// Reads "A..B" with whole numbers A <= B within +-1000000, at most 100000 frames.
FrameRange parseFrameRange(const std::string& text, const std::string& what);

}  // namespace zelkan::host
