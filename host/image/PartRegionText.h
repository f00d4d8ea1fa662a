#pragma once

#include <optional>
#include <string>

#include "host/image/PicturePart.h"

namespace zelkan::host {

// The text a PNG part keeps its place in: "X,Y,W,H of FWxFH", its region and the size of the
// whole picture.
std::string partRegionText(const PicturePart& part);

// That text read back (with no fingerprint); nullopt when it is not of that form or gives a
// region that is not inside its picture.
std::optional<PicturePart> parsePartRegionText(const std::string& text);

}  // namespace zelkan::host
