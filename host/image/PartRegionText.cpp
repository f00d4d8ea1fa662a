/*
 * Turns a part's place in its picture into one line of text and back. The fingerprint is not in
 * the text, so the caller must set it on the parsed part.
 */
#include "host/image/PartRegionText.h"

#include <climits>

#include "host/core/WholeNumbers.h"

namespace zelkan::host {

std::string partRegionText(const PicturePart& part) {
  const PixelRect& r = part.rect;
  return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
         std::to_string(r.height) + " of " + std::to_string(part.fullWidth) + "x" +
         std::to_string(part.fullHeight);
}

std::optional<PicturePart> parsePartRegionText(const std::string& text) {
  const size_t of = text.find(" of ");
  if (of == std::string::npos) return std::nullopt;
  const auto rect = wholeNumbers(std::string_view(text).substr(0, of), ',', 4);
  const auto full = wholeNumbers(std::string_view(text).substr(of + 4), 'x', 2);
  if (!rect || !full) return std::nullopt;
  const long long x = (*rect)[0], y = (*rect)[1], w = (*rect)[2], h = (*rect)[3];
  const long long fullWidth = (*full)[0], fullHeight = (*full)[1];
  // Past these checks every value fits an int, so the casts below lose nothing. "0,512,1920,256 of
  // 1920x1080" passes, as 512 + 256 = 768 is within 1080; with y at 900 the sum is 1156 and it is
  // refused.
  if (fullWidth < 1 || fullHeight < 1 || fullWidth > INT_MAX || fullHeight > INT_MAX || x < 0 ||
      y < 0 || w < 1 || h < 1 || x + w > fullWidth || y + h > fullHeight) {
    return std::nullopt;
  }
  return PicturePart{int(fullWidth), int(fullHeight), {int(x), int(y), int(w), int(h)}, ""};
}

}  // namespace zelkan::host
