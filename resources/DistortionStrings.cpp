/*
 * Holds the one string-table entry the distortion map does not share.
 */
#include "resources/DistortionStrings.h"

namespace {

constexpr StringResource kTable[] = {
    {kStrDistortionClassName, "ZelkanMapping"},
};

}  // namespace

std::span<const StringResource> DistortionStrings() { return kTable; }
