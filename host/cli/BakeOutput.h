#pragma once

#include <string>

#include "host/cli/SizeArgument.h"
#include "host/render/BandedBake.h"

namespace zelkan::host {

// The file a bake of a texture of the given size writes, stored as settings say, the rect of
// the texture it holds (see PartOptions) and its output, refused before any work is done when
// its disk has no room for the largest file it may be.
BakeTarget bakeTargetFor(const std::string& output, const OutputSettings& settings, ImageSize size,
                         const PixelRect& rect, Aov aov);

// The fingerprint a part of the bake records: of the scene and every setting of the bake but
// the part itself, so that the parts of one texture match and those of any other do not.
std::string bakeFingerprint(const Scene& scene, const BakeSettings& settings,
                            const BakeTarget& target);

}  // namespace zelkan::host
