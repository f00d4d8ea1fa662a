/*
 * Pairs the string ids of the wood map with their English texts: parameter names, the items of the
 * wood type list and the names of two further per-parameter maps. The table is constant and is
 * handed out as a span.
 */
#include "resources/WoodStrings.h"

namespace {

// Rows are not sorted by id: 215 is followed by 9, so a search must not assume order. StrParamMap
// and StrParamMapOn count from 0 while the texts count from 1, so index 14 is "Map15".
constexpr StringResource kTable[] = {
    {kStrWoodClassName, "ZelkanWood"},
    {kStrWoodSize, "Wood size"},
    {kStrWoodType, "Wood type"},
    {kStrTrunkStr, "Trunk wobble strength"},
    {kStrTrunkFreq, "Trunk wobble frequency"},
    {kStrRadialStr, "Radial noise strength"},
    {kStrRadialFreq, "Radial noise frequency"},
    {kStrWidthVariation, "Width variation"},
    {kStrSkew, "Skew"},
    {kStrAngleStr, "Angular strength"},
    {kStrAngleFreq, "Angular frequency"},
    {kStrColor3, "Color 3"},
    {kStrMap3, "Map 3"},
    {kStrMap3Enable, "Map 3 Enable"},
    {kStrRadialZ, "Radial noise z"},
    {kStrAngleRad, "Angular radius"},
    {kStrGrainLock, "Lock grain"},
    {kStrGrainStr, "Grain amount"},
    {kStrGrainFreq, "Grain frequency"},
    {kStrGainVariation, "Gain variation"},
    {kStrSamples, "Samples"},

    {kStrRadialWood, "Radial wood"},
    {kStrPerlinWood, "Perlin wood"},
    {kStrSimplexWood, "Simplex wood"},
    {kStrLinearWood, "Linear wood"},

    {StrParamMap(14), "Map15"},
    {StrParamMap(15), "Map16"},
    {StrParamMapOn(14), "MapOn15"},
    {StrParamMapOn(15), "MapOn16"},
};

}  // namespace

std::span<const StringResource> WoodStrings() { return kTable; }
