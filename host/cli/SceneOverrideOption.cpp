#include "host/cli/SceneOverrideOption.h"

namespace zelkan::host {

void SceneOverrideOption::addTo(CLI::App& sub) {
  sub.add_option("--set", given,
                 "PATH=VALUE: set a scene value by its JSON path, VALUE as JSON or else as text "
                 "(repeatable)")
      // One value each time, so that a scene file after it is not taken for a second.
      ->allow_extra_args(false);
}

std::vector<SceneOverride> SceneOverrideOption::overrides() const {
  std::vector<SceneOverride> read;
  for (const std::string& argument : given) read.push_back(parseSceneOverride(argument));
  return read;
}

}  // namespace zelkan::host
