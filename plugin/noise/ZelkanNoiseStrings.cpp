/*
 * Supplies a one-entry string table; the span stays valid because the array is static.
 */
#include "plugin/noise/ZelkanNoiseStrings.h"

#include "plugin/frame/LibraryDefinition.h"

namespace {

constexpr StringResource kTable[] = {
    {kStrLibDescription, "Zelkan's Noise Map"},
};

}  // namespace

std::span<const StringResource> ZelkanNoiseLibraryStrings() { return kTable; }
