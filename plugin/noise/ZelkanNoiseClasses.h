#pragma once

#include "maps/distortion/ZelkanDistortionClassDesc.h"
#include "maps/gradient/ZelkanGradientClassDesc.h"
#include "maps/noise/ZelkanNoiseClassDesc.h"
#include "maps/tile/ZelkanTileClassDesc.h"
#include "maps/varion/VarionClassDesc.h"
#include "maps/wood/ZelkanWoodClassDesc.h"
#include "plugin/frame/ClassDirectory.h"

// Every map class of the ZelkanNoise library, in the order of the class table.
constexpr ClassEntry kZelkanNoiseClasses[] = {
    {"ZelkanNoise", []() -> ClassDesc2* { return GetZelkanNoiseDesc(); }},
    {"ZelkanWood", []() -> ClassDesc2* { return GetZelkanWoodDesc(); }},
    {"ZelkanTile", []() -> ClassDesc2* { return GetZelkanTileDesc(); }},
    {"ZelkanDistortion", []() -> ClassDesc2* { return GetZelkanDistortionDesc(); }},
    {"ZelkanGradient", []() -> ClassDesc2* { return GetZelkanGradientDesc(); }},
    {"Varion", []() -> ClassDesc2* { return GetVarionDesc(); }},
};
