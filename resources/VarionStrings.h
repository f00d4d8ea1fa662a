#pragma once

#include <span>

#include "sdk/StringTable.h"

// String-table ids of the multi-texture map: its class name and the display names of its
// parameters. "Parameters" is the frame's entry and "Random seed" the mapping's.
inline constexpr int kStrVarionClassName = 252;
// The map list shows as "Key maps", the entry the gradient map's key maps carry.
inline constexpr int kStrVarionMaps = 146;
inline constexpr int kStrGeneralGamma = 253;
inline constexpr int kStrGeneralHue = 254;
inline constexpr int kStrRandomGamma = 255;
inline constexpr int kStrRandomHue = 256;
inline constexpr int kStrRandomSaturation = 257;
inline constexpr int kStrOccuranceGamma = 258;
inline constexpr int kStrOccuranceHue = 259;
inline constexpr int kStrOccuranceSaturation = 260;
inline constexpr int kStrRandomizeBy = 261;
inline constexpr int kStrBlur = 263;
inline constexpr int kStrFiltering = 264;
inline constexpr int kStrGeneralSaturation = 265;

// Its own entries of the library's string table.
std::span<const StringResource> VarionStrings();
