#pragma once

#include <span>

#include "sdk/StringTable.h"

// String-table ids of the tile map: its class name, the display names of its parameters and
// the items of its four lists. The colour slots, their maps and switches are the noise and wood
// maps' entries (resources/NoiseStrings.h, resources/WoodStrings.h), the distortion input and
// "Output" the frame's, "Map1", "Map2" and their flags the per-parameter maps' of the noise map.
inline constexpr int kStrTileClassName = 52;

// Display names of the main block.
inline constexpr int kStrLockEdge = 106;
inline constexpr int kStrTileStyle = 107;
inline constexpr int kStrTileSize = 108;
inline constexpr int kStrTileWidth = 109;
inline constexpr int kStrTileHeight = 110;
inline constexpr int kStrTileEdgeWidth = 111;
inline constexpr int kStrTileEdgeHeight = 112;
inline constexpr int kStrTileWidthVariation = 113;
inline constexpr int kStrTileHeightVariation = 114;
inline constexpr int kStrEdgeWidthVariation = 117;
inline constexpr int kStrEdgeHeightVariation = 118;
inline constexpr int kStrTileSoften = 119;
inline constexpr int kStrTileSoftenRadius = 120;
inline constexpr int kStrTileRound = 121;
inline constexpr int kStrTileRoundRadius = 122;
inline constexpr int kStrAutoScaling = 123;
inline constexpr int kStrMapUV = 124;
inline constexpr int kStrUVWChannel = 125;
inline constexpr int kStrRandomXOffset = 126;
inline constexpr int kStrRandomYOffset = 127;
inline constexpr int kStrRandomXScale = 128;
inline constexpr int kStrRandomYScale = 129;
inline constexpr int kStrUniformScale = 130;
inline constexpr int kStrRotUV = 131;
inline constexpr int kStrRandomRotation = 132;
inline constexpr int kStrFlipX = 133;
inline constexpr int kStrFlipY = 134;
inline constexpr int kStrSupport = 135;
inline constexpr int kStrCenterMapping = 136;
inline constexpr int kStrCenterChannel = 137;
inline constexpr int kStrPatternString = 138;

// "Pattern:" list, in list order.
inline constexpr int kStrStyleCustom = 233;
inline constexpr int kStrStyleHerringbone = 232;
inline constexpr int kStrStyleStack = 142;
inline constexpr int kStrStyleStretcher = 53;
inline constexpr int kStrStyleFlemishStretcher = 54;
inline constexpr int kStrStyleCommon = 55;
inline constexpr int kStrStyleFlemish = 56;
inline constexpr int kStrStyleMonk = 57;
inline constexpr int kStrStyleFlemishGardenWall = 58;
inline constexpr int kStrStyleEnglish = 59;
inline constexpr int kStrStyleEnglishCross = 60;
inline constexpr int kStrStyleDoubleEnglishCross = 61;

// "Soften:" list.
inline constexpr int kStrSoftenNone = 62;
inline constexpr int kStrSoftenLinear = 63;
inline constexpr int kStrSoftenRound = 64;
inline constexpr int kStrSoftenSmooth = 65;

// "Random rotation" list.
inline constexpr int kStrRotationNone = 68;
inline constexpr int kStrRotation180 = 69;
inline constexpr int kStrRotation90 = 70;
inline constexpr int kStrRotationRandom = 71;

// "Auto scaling:" list.
inline constexpr int kStrAutoNone = 115;
inline constexpr int kStrAutoUV = 116;
inline constexpr int kStrAutoFit = 228;
inline constexpr int kStrAutoFitKeepAspect = 229;
inline constexpr int kStrAutoNormalized = 230;
inline constexpr int kStrAutoNormalizedKeepAspect = 231;

// Their entries of the library's string table.
std::span<const StringResource> TileStrings();
