#pragma once

#include <span>

#include "resources/NoiseStrings.h"
#include "sdk/StringTable.h"

// String-table ids of the wood map: its class name, the display names of its parameters, the
// items of its "Wood type:" list, and the names of the two per-parameter maps beyond the noise
// map's fourteen. The colour slots 1 and 2, the thresholds and "Map1" .. "Map14" with their
// flags are the noise map's entries (resources/NoiseStrings.h), "Random seed" the mapping's
// (resources/MappingStrings.h).
inline constexpr int kStrWoodClassName = 5;
inline constexpr int kStrWoodSize = 6;
inline constexpr int kStrWoodType = 29;
inline constexpr int kStrTrunkStr = 30;
inline constexpr int kStrTrunkFreq = 31;
inline constexpr int kStrRadialStr = 32;
inline constexpr int kStrRadialFreq = 33;
inline constexpr int kStrWidthVariation = 34;
inline constexpr int kStrSkew = 35;
inline constexpr int kStrAngleStr = 36;
inline constexpr int kStrAngleFreq = 37;
inline constexpr int kStrColor3 = 41;
inline constexpr int kStrMap3 = 42;
inline constexpr int kStrMap3Enable = 43;
inline constexpr int kStrRadialZ = 44;
inline constexpr int kStrAngleRad = 45;
inline constexpr int kStrGrainLock = 46;
inline constexpr int kStrGrainStr = 47;
inline constexpr int kStrGrainFreq = 48;
inline constexpr int kStrGainVariation = 49;
inline constexpr int kStrSamples = 215;

// "Wood type:" list.
inline constexpr int kStrRadialWood = 9;
inline constexpr int kStrPerlinWood = 25;
inline constexpr int kStrSimplexWood = 40;
inline constexpr int kStrLinearWood = 144;

// Their entries of the library's string table.
std::span<const StringResource> WoodStrings();
