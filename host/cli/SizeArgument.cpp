/*
 * Turns size and frame-range texts into pairs of int. Both readers parse into long long, then test
 * the form, the lower bound or order, and the upper limits in that order, so the first rule broken
 * is the one reported. The narrowing to int comes after those tests.
 */
#include "host/cli/SizeArgument.h"

#include <charconv>
#include <optional>

#include "host/core/InputError.h"
#include "host/image/Image.h"

namespace zelkan::host {
namespace {

constexpr long long kMaxFrames = 100000;
constexpr long long kFrameLimit = 1000000;

// A whole decimal number, optionally negative, making up all of text; nullopt otherwise.
std::optional<long long> wholeNumber(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12px" leaves end short of the
  // text's end. Empty text and a number too big for long long come back as errors.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

SizeLimit inMemorySizeLimit() {
  return {kMaxImageSide, kMaxImagePixels,
          "at most " + std::to_string(kMaxImageSide) + " per side and " +
              std::to_string(kMaxImagePixels) + " pixels"};
}

ImageSize parseImageSize(const std::string& text, const std::string& what, bool squareAllowed) {
  return parseImageSize(text, what, squareAllowed, inMemorySizeLimit());
}

ImageSize parseImageSize(const std::string& text, const std::string& what, bool squareAllowed,
                         const SizeLimit& limit) {
  const std::string form = squareAllowed ? "WxH or N" : "WxH";
  const size_t cross = text.find('x');
  std::optional<long long> width, height;
  if (cross == std::string::npos) {
    if (squareAllowed) width = height = wholeNumber(text);
  } else {
    // The cut is at the first x, so "4x5x6" gives "4" and "5x6", and the second part is refused as
    // a number.
    width = wholeNumber(std::string_view(text).substr(0, cross));
    height = wholeNumber(std::string_view(text).substr(cross + 1));
  }
  if (!width || !height) {
    throw InputError("", what, "'" + text + "' is not a size of the form " + form);
  }
  if (*width < 1 || *height < 1) {
    throw InputError("", what, "'" + text + "': width and height must be at least 1");
  }
  // Dividing avoids the overflow that width * height could cause, and refuses the same sizes: with
  // maxPixels 100, 15x7 fails because 100 / 7 is 14, and 14x7 passes. Height must already be known
  // to be at least 1.
  if (*width > limit.maxSide || *height > limit.maxSide || *width > limit.maxPixels / *height) {
    throw InputError("", what, "'" + text + "' is too large: " + limit.rule);
  }
  return {int(*width), int(*height)};
}

FrameRange parseFrameRange(const std::string& text, const std::string& what) {
  const size_t dots = text.find("..");
  std::optional<long long> first, last;
  if (dots != std::string::npos) {
    first = wholeNumber(std::string_view(text).substr(0, dots));
    last = wholeNumber(std::string_view(text).substr(dots + 2));
  }
  if (!first || !last) throw InputError("", what, "'" + text + "' is not a range A..B");
  if (*first > *last) throw InputError("", what, "'" + text + "': A must not exceed B");
  if (*first < -kFrameLimit || *last > kFrameLimit) {
    throw InputError("", what, "'" + text + "': frames lie within -1000000 to 1000000");
  }
  // Both ends count, so 5..5 is one frame and 0..100000 is one too many.
  if (*last - *first + 1 > kMaxFrames) {
    throw InputError("", what, "'" + text + "': at most " + std::to_string(kMaxFrames) + " frames");
  }
  return {int(*first), int(*last)};
}

}  // namespace zelkan::host
