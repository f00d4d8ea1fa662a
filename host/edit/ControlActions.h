#pragma once

#include <filesystem>
#include <string>

#include "host/scene/JsonInput.h"
#include "sdk/Window.h"

class Texmap;
struct ParamDef;

namespace zelkan::host::edit {

// Where the files a user picks may lie (root) and what their names are taken relative to (the
// folder of the scene, where its relative file names are looked up).
struct FileFolders {
  std::filesystem::path root;
  std::filesystem::path scene;
};

// What a control action asks of the user before it can go on: null when nothing, else
// {"menu": ...} or {"fileDialog": ...} (see docs/editor.md).
using PendingChoice = Json;

// The parameter a control shows; for a spinner, the one its edit field is bound to.
const ParamDef* parameterOfControlOrSpinner(Texmap& map, HWND control);

// Carries out request ({"action": ..., "value": ...}) on control of map's rollouts as the user's
// action of that name (sdk/UserActions.h). Files the user picks must lie inside the root. Throws a
// 400 EditError naming ref and the rule for a value the control cannot take; changes nothing then.
PendingChoice performAction(Texmap& map, HWND control, const std::string& ref, const Json& request,
                            const FileFolders& folders);

// Delivers the mouse message request describes ({"message": ..., "x": ..., "y": ..., keys}).
PendingChoice performMouse(HWND control, const std::string& ref, const Json& request,
                           const FileFolders& folders);

}  // namespace zelkan::host::edit
