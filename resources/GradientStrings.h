#pragma once

#include <span>

#include "sdk/StringTable.h"

// String-table ids of the gradient map: its class name, the display names of its parameters
// and the entries of its six combo boxes. The random seed and flags, the range loop entries
// and the frame's names (parameters, output, curve, distortion map) are shared with the
// mapping rollout and the frame.
inline constexpr int kStrGradientClassName = 145;
inline constexpr int kStrKeyMaps = 146;
inline constexpr int kStrKeyColors = 156;
inline constexpr int kStrKeyPositions = 157;
inline constexpr int kStrKeyTexture = 158;
inline constexpr int kStrKeyNumber = 159;
inline constexpr int kStrKeyPosition = 160;
inline constexpr int kStrKeyColor = 161;
inline constexpr int kStrGradientType = 162;
inline constexpr int kStrGradientInterpolation = 163;
inline constexpr int kStrRangeMinimum = 167;
inline constexpr int kStrRangeMaximum = 168;
inline constexpr int kStrMapSlot = 203;
inline constexpr int kStrNode = 204;
inline constexpr int kStrReverse = 205;
inline constexpr int kStrRangeLoop = 206;
inline constexpr int kStrGradientUVW = 207;
inline constexpr int kStrNormalType = 208;
inline constexpr int kStrNormalFunction = 209;
inline constexpr int kStrIOR = 210;
inline constexpr int kStrDistortionOn = 211;

// "type" entries.
inline constexpr int kStrTypeUVW = 169;
inline constexpr int kStrTypeLighting = 170;
inline constexpr int kStrTypeMap = 171;
inline constexpr int kStrTypeNormal = 172;
inline constexpr int kStrTypeDistance = 173;
inline constexpr int kStrTypeRandom = 147;
inline constexpr int kStrTypeParticleAge = 148;
inline constexpr int kStrTypeParticleSpeed = 149;
inline constexpr int kStrTypeParticleSize = 150;

// "interpolation" entries, 151 to 155 in mode order.
inline constexpr int kStrInterpolationLinear = 151;

// "gradientUVW" entries: 174 to 182 in order, except Pong (183), listed fifth.
inline constexpr int kStrShapeLinear = 174;
inline constexpr int kStrShapeRadial = 175;
inline constexpr int kStrShapeRectangle = 176;
inline constexpr int kStrShapeDiagonal = 177;
inline constexpr int kStrShapeSpiral = 178;
inline constexpr int kStrShapeSweep = 179;
inline constexpr int kStrShapeTartan = 180;
inline constexpr int kStrShapeSpherical = 181;
inline constexpr int kStrShapeBox = 182;
inline constexpr int kStrShapePong = 183;

// "normalType" entries, 188 to 199 in axis order; "normalFunction" entries, 200 to 202.
inline constexpr int kStrAxisView = 188;
inline constexpr int kStrFunctionPerpendicular = 200;

// Their entries of the library's string table.
std::span<const StringResource> GradientStrings();
