#pragma once

#include <span>

#include "resources/NoiseStrings.h"
#include "sdk/StringTable.h"

// String-table ids of the distortion map. Its other texts are shared: the distortion input's
// of the frame, "Mapping" of the coordinate block.
inline constexpr int kStrDistortionClassName = 105;
// The distorted map's slot shows "Map1", the entry the first per-parameter map also uses.
inline constexpr int kStrDistortedMap = StrParamMap(0);

// Its own entries of the library's string table.
std::span<const StringResource> DistortionStrings();
