#pragma once

#include <string>
#include <vector>

#include "host/scene/JsonInput.h"

namespace zelkan::host {

// One step of a JSON path: a member by name or an array element by index.
struct JsonPathStep {
  std::string name;
  size_t index = 0;
  bool isIndex = false;
};

// A value given on the command line for one place of a scene file (--set PATH=VALUE).
struct SceneOverride {
  std::string path;  // as messages write it: $.map.blocks.params.size
  std::vector<JsonPathStep> steps;
  Json value;
};

// Reads PATH=VALUE. PATH is a JSON path as messages show it, with or without the leading "$."
// (map.blocks.params.size, $.render.camera.fov, map.blocks.params.colors[2],
// map.blocks["odd name"]); VALUE is JSON when it parses as JSON (2.5, true, [1, 0, 0], "2"),
// otherwise the text as it stands (Fractal, Custom). Throws InputError naming --set and the rule.
SceneOverride parseSceneOverride(const std::string& argument);

// Puts each value in place in the document as an edit of the file would, in order, so that
// the scene reader checks it as it checks the file: members missing on the way are made
// (objects), an element must already be in its array, and nothing can reach inside a number,
// a string or a boolean. Refused through in, naming the path.
void applySceneOverrides(Json& document, const std::vector<SceneOverride>& overrides,
                         const JsonInput& in);

}  // namespace zelkan::host
