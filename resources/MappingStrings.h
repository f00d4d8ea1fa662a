#pragma once

#include <span>

#include "sdk/StringTable.h"

// String-table ids of the coordinate block and its "Mapping" rollout.
inline constexpr int kStrRandomSeed = 50;
inline constexpr int kStrRandomByMaterial = 164;
inline constexpr int kStrRandomByObject = 165;
inline constexpr int kStrRandomByParticle = 166;
inline constexpr int kStrTileStretch = 184;
inline constexpr int kStrTileTile = 185;
inline constexpr int kStrTileMirror = 186;
inline constexpr int kStrTileNone = 187;
inline constexpr int kStrMapping = 216;
inline constexpr int kStrMapChannel2D = 217;
inline constexpr int kStrMapObjectXYZ = 218;
inline constexpr int kStrMapWorldXYZ = 219;
inline constexpr int kStrMapScreen = 220;
inline constexpr int kStrTileContinue = 221;
inline constexpr int kStrMapChannelRealWorld = 222;

// Their entries of the library's string table.
std::span<const StringResource> MappingStrings();
