/*
 * Holds the texts for the map's class name, rollout title and parameter labels, keyed by the ids
 * that the class descriptor and the block description use.
 */
#include "plugin/varion/VarionLibraryStrings.h"

namespace {

// A new parameter label needs its id here and in the block's kDisplay rows, which link it to the
// parameter.
constexpr StringResource kTable[] = {
    {kStrPellion, "Pellion"},
    {kStrPellionParameters, "Parameters"},
    {kStrSubmaps, "Submaps"},
    {kStrPellionGeneralGamma, "General Gamma"},
    {kStrPellionGeneralHue, "General Hue"},
    {kStrPellionGeneralSaturation, "General Saturation"},
    {kStrPellionRandomGamma, "Random Gamma"},
    {kStrPellionRandomHue, "Random Hue"},
    {kStrPellionRandomSaturation, "Random Saturation"},
    {kStrPellionOccuranceGamma, "Occurance Gamma"},
    {kStrPellionOccuranceHue, "Occurance Hue"},
    {kStrPellionOccuranceSaturation, "Occurance Saturation"},
    {kStrPellionRandomizeBy, "Randomize by"},
    {kStrSeed, "Seed"},
    {kStrPellionBlur, "Blur"},
    {kStrPellionFiltering, "Filtering"},
};

}  // namespace

std::span<const StringResource> VarionLibraryStrings() { return kTable; }
