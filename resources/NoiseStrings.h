#pragma once

#include <span>

#include "sdk/StringTable.h"

// String-table ids of the noise map: its class name, the display names of its parameters,
// the items of its four list boxes and the names of its per-parameter maps and their flags.
inline constexpr int kStrNoiseClassName = 3;
inline constexpr int kStrUVWDist = 2;

// Colour slots, shared with the wood map.
inline constexpr int kStrColor1 = 1051;
inline constexpr int kStrColor2 = 1052;
inline constexpr int kStrMap1 = 1053;
inline constexpr int kStrMap2 = 1054;
inline constexpr int kStrMap1Enable = 1055;
inline constexpr int kStrMap2Enable = 1056;
inline constexpr int kStrLowThreshold = 1060;
inline constexpr int kStrHighThreshold = 1061;

inline constexpr int kStrNoiseSize = 1057;
inline constexpr int kStrNoisePhase = 1058;
inline constexpr int kStrNoiseFunction = 1059;
inline constexpr int kStrWorleyDistance = 1062;
inline constexpr int kStrF1 = 1063;
inline constexpr int kStrF2 = 1064;
inline constexpr int kStrF3 = 1065;
inline constexpr int kStrF4 = 1066;
inline constexpr int kStrWorleySpread = 1068;
inline constexpr int kStrFractalType = 1069;
inline constexpr int kStrNoiseLevels = 1070;
inline constexpr int kStrFractalGain = 1071;
inline constexpr int kStrFractalOffset = 1072;
inline constexpr int kStrFractalH = 1073;
inline constexpr int kStrFractalLacunarity = 1074;

// "UVW:" list.
inline constexpr int kStrUVWNormal = 10;
inline constexpr int kStrUVWRadial = 11;
inline constexpr int kStrUVWSpherical = 14;

// "Noise Type:" list.
inline constexpr int kStrPerlin2D = 15;
inline constexpr int kStrPerlin3D = 16;
inline constexpr int kStrPerlin4D = 17;
inline constexpr int kStrSimplex2D = 19;
inline constexpr int kStrSimplex3D = 20;
inline constexpr int kStrSimplex4D = 21;
inline constexpr int kStrWorley = 22;

// "Distance:" list.
inline constexpr int kStrDistLinear = 23;
inline constexpr int kStrDistSquare = 24;
inline constexpr int kStrDistManhattan = 26;
inline constexpr int kStrDistChebychev = 27;
inline constexpr int kStrDistMinkovsky05 = 28;
inline constexpr int kStrDistMinkovsky4 = 234;

// "Fractal Type:" list.
inline constexpr int kStrFractalNone = 235;
inline constexpr int kStrFractalFractal = 236;
inline constexpr int kStrFractalTurbulence = 237;
inline constexpr int kStrFractalFBm = 238;
inline constexpr int kStrFractalFBmTurbulence = 239;
inline constexpr int kStrFractalHeteroTerrain = 240;
inline constexpr int kStrFractalHybrid = 241;
inline constexpr int kStrFractalRidged = 242;

// Per-parameter maps, shared with the wood map: "Map1" is 73, "MapOn1" 89, and so on.
constexpr int StrParamMap(int i) { return 73 + i; }
constexpr int StrParamMapOn(int i) { return 89 + i; }

// Their entries of the library's string table.
std::span<const StringResource> NoiseStrings();
