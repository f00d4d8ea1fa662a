#pragma once

#include <span>
#include <vector>

#include "sdk/StringTable.h"

// Every map's string table, with the shared frame and mapping texts: what a module holding all
// the map classes registers.
std::vector<std::span<const StringResource>> MapStringTables();
