#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "host/scene/SceneOverride.h"

namespace zelkan::host {

// --set PATH=VALUE (repeatable) of the commands that load a scene: values put in place in the
// scene file before it is read (parseSceneOverride, applySceneOverrides).
struct SceneOverrideOption {
  std::vector<std::string> given;

  void addTo(CLI::App& sub);
  // Every --set read; throws InputError naming --set for one that cannot be read.
  std::vector<SceneOverride> overrides() const;
};

}  // namespace zelkan::host
