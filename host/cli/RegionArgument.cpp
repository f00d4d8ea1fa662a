/*
 * Turns --region or --tile into a pixel rectangle that lies inside the full picture and has at
 * least one pixel. Each parser reads whole numbers, refuses those that break a rule with a message
 * quoting the user's text, and narrows to int only after the bounds are known to hold. PartOptions
 * picks the parser by which text is not empty.
 */
#include "host/cli/RegionArgument.h"

#include "host/core/InputError.h"
#include "host/core/WholeNumbers.h"

namespace zelkan::host {
namespace {

std::string sizeText(ImageSize size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

}  // namespace

PixelRect parseRegion(const std::string& text, ImageSize full) {
  const auto numbers = wholeNumbers(text, ',', 4);
  const auto refuse = [&](const std::string& rule) {
    throw InputError("", "--region", "'" + text + "' " + rule);
  };
  // refuse throws, so numbers is dereferenced below only when it holds a value.
  if (!numbers) refuse("is not a region X,Y,W,H of four whole numbers");
  const long long x = (*numbers)[0], y = (*numbers)[1], w = (*numbers)[2], h = (*numbers)[3];
  if (x < 0 || y < 0) refuse("starts outside the picture: X and Y must be at least 0");
  if (w < 1 || h < 1) refuse("is empty: W and H must be at least 1");
  // Subtracting the size from the picture's avoids a sum x + w that huge input could overflow. In
  // a picture 100 wide, a region 30 wide may start at 70 at most.
  if (w > full.width || h > full.height || x > full.width - w || y > full.height - h) {
    refuse("reaches outside the " + sizeText(full) + " picture: X + W may be at most " +
           std::to_string(full.width) + " and Y + H at most " + std::to_string(full.height));
  }
  return {int(x), int(y), int(w), int(h)};
}

PixelRect parseTile(const std::string& text, ImageSize full) {
  const auto numbers = wholeNumbers(text, '/', 2);
  const auto refuse = [&](const std::string& rule) {
    throw InputError("", "--tile", "'" + text + "' " + rule);
  };
  if (!numbers) refuse("is not a band K/N of two whole numbers");
  const long long k = (*numbers)[0], n = (*numbers)[1];
  if (n < 1) refuse("has no bands: N must be at least 1");
  // With no more bands than rows, every band gets at least one row.
  if (n > full.height) {
    refuse("has more bands than the " + sizeText(full) + " picture has rows (" +
           std::to_string(full.height) + ")");
  }
  if (k < 0 || k >= n)
    refuse("is not a band: K counts from 0 to N - 1 (" + std::to_string(n - 1) + ")");
  // Each band ends where the next begins, so the bands cover all rows without gap or overlap. Ten
  // rows in 3 bands start at 0, 3 and 6 and hold 3, 3 and 4 rows.
  const long long top = k * full.height / n, bottom = (k + 1) * full.height / n;
  return {0, int(top), full.width, int(bottom - top)};
}

void PartOptions::addTo(CLI::App& sub) {
  CLI::Option* regionOption = sub.add_option(
      "--region", region, "Only the pixels X,Y,W,H of the picture, with their place recorded");
  sub.add_option("--tile", tile, "Only band K/N (K from 0) of N equal bands of rows")
      ->excludes(regionOption);
}

PixelRect PartOptions::rectOf(ImageSize full) const {
  // The order of the tests decides nothing on the command line, where addTo makes the two options
  // exclude each other.
  if (!region.empty()) return parseRegion(region, full);
  if (!tile.empty()) return parseTile(tile, full);
  return {0, 0, full.width, full.height};
}

}  // namespace zelkan::host
