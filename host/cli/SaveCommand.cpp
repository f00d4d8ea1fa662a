/*
 * Registers the save subcommand, then, when run, loads the scene with the parsed --set overrides
 * and hands the result straight to saveScene with the output path.
 */
#include "host/cli/SaveCommand.h"

#include "host/scene/SceneFile.h"

namespace zelkan::host {

void SaveCommand::addTo(CLI::App& app, CLI::App*& sub) {
  sub = app.add_subcommand("save", "Load a scene and write it back in full.");
  sub->add_option("scene", scene, "Scene file (JSON)")->required();
  sub->add_option("-o,--output", output, "Scene file to write")->required();
  sceneOverrides.addTo(*sub);
}

void SaveCommand::run(const CommandContext&) const {
  saveScene(loadScene(scene, sceneOverrides.overrides()), output);
}

}  // namespace zelkan::host
