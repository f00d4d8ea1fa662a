/*
 * Pairs the string ids of the multi-texture map with their English texts in one constant table and
 * hands it out as a span.
 */
#include "resources/VarionStrings.h"

namespace {

constexpr StringResource kTable[] = {
    {kStrVarionClassName, "Pellion"},
    {kStrGeneralGamma, "General Gamma"},
    {kStrGeneralHue, "General Hue"},
    {kStrRandomGamma, "Random Gamma"},
    {kStrRandomHue, "Random Hue"},
    {kStrRandomSaturation, "Random Saturation"},
    {kStrOccuranceGamma, "Occurance Gamma"},
    {kStrOccuranceHue, "Occurance Hue"},
    {kStrOccuranceSaturation, "Occurance Saturation"},
    {kStrRandomizeBy, "Randomize by"},
    {kStrBlur, "Blur"},
    {kStrFiltering, "Filtering"},
    {kStrGeneralSaturation, "General Saturation"},
};

}  // namespace

// The span points into static storage, so it stays valid for the whole run and the caller frees
// nothing.
std::span<const StringResource> VarionStrings() { return kTable; }
