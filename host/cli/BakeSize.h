#pragma once

#include <string>

#include "host/cli/SizeArgument.h"
#include "host/image/ImageFiles.h"

namespace zelkan::host {

// Reads a bake's --size ("WxH" or "N"): within what the output's format holds (see
// formatLimit) and at most kMaxBandedWidth wide, the widest band a bake holds. Throws
// InputError naming --size and the limit.
ImageSize parseBakeSize(const std::string& text, OutputFormat format);

}  // namespace zelkan::host
