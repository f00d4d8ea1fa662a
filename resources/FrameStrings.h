#pragma once

#include <span>

#include "sdk/StringTable.h"

// String-table ids of what every map shares: sub-animatable names, the distortion input, the
// curve block and its rollout, the per-parameter map rollout.
inline constexpr int kStrParameters = 4;
inline constexpr int kStrCoordinates = 7;
inline constexpr int kStrOutput = 8;
inline constexpr int kStrDistortionStrength = 12;
inline constexpr int kStrDistortionMap = 13;
inline constexpr int kStrDistortionStrengthMap = 38;
inline constexpr int kStrUseDistortion = 39;
inline constexpr int kStrCurveControl = 51;
inline constexpr int kStrCurveParam = 66;
inline constexpr int kStrCurveParameters = 67;
inline constexpr int kStrMapParameters = 72;
inline constexpr int kStrUseCurve = 1067;

// Their entries of the library's string table.
std::span<const StringResource> FrameStrings();
