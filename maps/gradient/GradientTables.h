#pragma once

#include <span>
#include <variant>

#include "maps/gradient/GradientSettings.h"
#include "sdk/ParamBlock2Desc.h"
#include "shading/MapTables.h"

// What the gradient map tells the texture-map frame about itself, and which main-block
// parameters update copies into the evaluation settings.
namespace gradientmap {

const MapTables& GradientMapTables();

// A main-block parameter and the settings field update copies it into.
struct SettingsRead {
  ParamID id;
  std::variant<float GradientSettings::*, int GradientSettings::*, bool GradientSettings::*,
               INode * GradientSettings::*>
      field;
};

// In the order update reads them.
std::span<const SettingsRead> SettingsReads();

}  // namespace gradientmap
