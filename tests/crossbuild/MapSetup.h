#pragma once

#include <functional>
#include <span>
#include <string>

#include "tests/crossbuild/SampleCases.h"

class Texmap;

// A new map of the named class, or null when there is none. Nothing references it yet.
using MapMaker = std::function<Texmap*(const char* className)>;

// Writes each setting into the map's parameter block of its id, making sub-maps with make.
// Answers an empty text when every value was taken, else what was refused.
std::string ApplySettings(Texmap& map, std::span<const ParamSetting> settings,
                          const MapMaker& make);
