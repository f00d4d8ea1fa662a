/*
 * Pairs the ids of the texts shared by the maps with their wording. The returned span views a
 * constant table with static storage, so it stays valid without a copy.
 */
#include "resources/FrameStrings.h"

namespace {

// Rows run in ascending id order.
constexpr StringResource kTable[] = {
    {kStrParameters, "Parameters"},
    {kStrCoordinates, "Coordinates"},
    {kStrOutput, "Output"},
    {kStrDistortionStrength, "Distortion strength"},
    {kStrDistortionMap, "Distortion map"},
    {kStrDistortionStrengthMap, "Distortion strength map"},
    {kStrUseDistortion, "Use distortion"},
    {kStrCurveControl, "Curve control"},
    {kStrCurveParam, "Curve param"},
    {kStrCurveParameters, "Curve parameters"},
    {kStrMapParameters, "Map parameters"},
    {kStrUseCurve, "Use curve"},
};

}  // namespace

std::span<const StringResource> FrameStrings() { return kTable; }
