#pragma once

#include <span>

#include "sdk/StringTable.h"

// The ZelkanNoise library's own entries of its string table: the library description.
std::span<const StringResource> ZelkanNoiseLibraryStrings();
