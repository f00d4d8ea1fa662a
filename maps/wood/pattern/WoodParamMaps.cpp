/*
 * Keeps the constant table that scaleWoodParams walks to scale the pattern settings.
 */
#include "maps/wood/pattern/WoodParamMaps.h"

namespace woodmap {
namespace {

// The wood type, seed and sample count have no row, so they pass through scaling unchanged.
constexpr ScaledField kScaledFields[] = {
    {1, &WoodParams::treshLow},       {2, &WoodParams::treshHigh},     {3, &WoodParams::skew},
    {4, &WoodParams::widthVariation}, {5, &WoodParams::gainVariation}, {6, &WoodParams::trunkStr},
    {7, &WoodParams::trunkFreq},      {8, &WoodParams::radialStr},     {9, &WoodParams::radialFreq},
    {10, &WoodParams::radialZ},       {11, &WoodParams::angleStr},     {12, &WoodParams::angleFreq},
    {13, &WoodParams::angleRad},
};

}  // namespace

std::span<const ScaledField> ScaledFields() { return kScaledFields; }

}  // namespace woodmap
