#pragma once

#include <span>
#include <variant>

#include "noise/NoiseSettings.h"
#include "sdk/ParamBlock2Desc.h"
#include "shading/MapTables.h"

// What the noise map tells the texture-map frame about itself, and which main-block
// parameters update copies into its noise settings.
namespace noisemap {

const MapTables& NoiseMapTables();

// A main-block parameter and the settings field update copies it into.
struct SettingsRead {
  ParamID id;
  std::variant<float NoiseLib::NoiseSettings::*, int NoiseLib::NoiseSettings::*> field;
};

// In the order update reads them.
std::span<const SettingsRead> SettingsReads();

}  // namespace noisemap
