#pragma once

#include <span>

#include "sdk/StringTable.h"

// String-table ids of the standalone multi-texture library. It has no string 1, so no library
// description.
inline constexpr int kStrPellion = 3;
inline constexpr int kStrPellionParameters = 4;
inline constexpr int kStrSubmaps = 6;
inline constexpr int kStrPellionGeneralGamma = 8;
inline constexpr int kStrPellionGeneralHue = 9;
inline constexpr int kStrPellionGeneralSaturation = 10;
inline constexpr int kStrPellionRandomGamma = 11;
inline constexpr int kStrPellionRandomHue = 12;
inline constexpr int kStrPellionRandomSaturation = 13;
inline constexpr int kStrPellionOccuranceGamma = 14;
inline constexpr int kStrPellionOccuranceHue = 15;
inline constexpr int kStrPellionOccuranceSaturation = 16;
inline constexpr int kStrPellionRandomizeBy = 17;
inline constexpr int kStrSeed = 18;
inline constexpr int kStrPellionBlur = 19;
inline constexpr int kStrPellionFiltering = 20;

// The library's whole string table.
std::span<const StringResource> VarionLibraryStrings();
