/*
 * Parses the bake size and applies two limits in turn: the longest side the output format holds,
 * then the widest band a bake may keep.
 */
#include "host/cli/BakeSize.h"

#include <climits>

#include "host/core/InputError.h"
#include "host/image/FormatLimits.h"
#include "host/render/BandedRender.h"

namespace zelkan::host {

ImageSize parseBakeSize(const std::string& text, OutputFormat format) {
  const FormatLimit limit = formatLimit(format);
  const ImageSize size = parseImageSize(text, "--size", true,
                                        {limit.maxSide, LLONG_MAX,
                                         std::string(limit.name) + " holds at most " +
                                             std::to_string(limit.maxSide) + " pixels a side"});
  // Only the width is tested here: a band is kTileSide rows over the full width, so its size grows
  // with the width and not with the height.
  if (size.width > kMaxBandedWidth) {
    throw InputError("", "--size",
                     "'" + text + "' is too wide: a bake is at most " +
                         std::to_string(kMaxBandedWidth) + " pixels wide, as it holds bands of " +
                         std::to_string(kTileSide) + " rows across the whole width");
  }
  return size;
}

}  // namespace zelkan::host
