#pragma once

#include <string>
#include <vector>

#include "host/scene/JsonInput.h"
#include "sdk/Window.h"

class MaterialEditor;
class Texmap;
struct ParamDef;
class IParamBlock2;

namespace zelkan::host::edit {

// A control of the editor's rollouts, addressed as "ROLLOUT.CHILD": the rollout's place in the
// editor and the control's place among the rollout's windows.
struct ControlRef {
  size_t rollout = 0;
  size_t child = 0;

  std::string text() const;
};

// Parses "R.C"; throws a 400 EditError for anything else.
ControlRef parseControlRef(const std::string& text);

// The window ref names in the editor's rollouts; throws a 404 EditError when there is none.
HWND controlAt(const MaterialEditor& editor, const ControlRef& ref);

// A window that draws itself and takes the mouse: a registered control class, or a frame a
// control such as the curve editor has taken over.
bool isPicture(const Window& window);

// The parameter whose rollout control this is, with its block, or nullptr: looked up in the
// parameter maps of map's blocks, so a control a dialog procedure alone manages has none.
const ParamDef* parameterOfControl(Texmap& map, HWND control, IParamBlock2** block = nullptr);

// What the page needs to draw the editor's rollouts as they stand: per rollout its title, state
// and size, per control its kind, place, text, enabled state and value.
Json rolloutsJson(const MaterialEditor& editor, Texmap* shown);

}  // namespace zelkan::host::edit
