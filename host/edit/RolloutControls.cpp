/*
 * Describes the material editor's rollouts as JSON and finds a control again from the name that
 * JSON gave it. rolloutsJson walks the rollouts and their child windows, and controlJson writes
 * for each child a ref made of the two loop positions. parseControlRef and controlAt take the way
 * back from such a ref to the window. Since a ref holds positions, it names the same control only
 * while the rollouts and their children keep their order.
 */
#include "host/edit/RolloutControls.h"

#include <charconv>

#include "host/edit/EditError.h"
#include "sdk/Controls.h"
#include "sdk/MaterialEditor.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ParamBlock2Desc.h"
#include "sdk/ParamMap2.h"
#include "sdk/Texmap.h"

namespace zelkan::host::edit {
namespace {

const char* kindName(DialogControlKind kind) {
  switch (kind) {
    case DialogControlKind::Static:
      return "static";
    case DialogControlKind::Group:
      return "group";
    case DialogControlKind::Image:
      return "image";
    case DialogControlKind::Edit:
      return "edit";
    case DialogControlKind::Combo:
      return "combo";
    case DialogControlKind::List:
      return "list";
    case DialogControlKind::Button:
      return "button";
    case DialogControlKind::CheckButton:
      return "checkbutton";
    case DialogControlKind::Check:
      return "check";
    case DialogControlKind::Radio:
      return "radio";
    case DialogControlKind::Spinner:
      return "spinner";
    case DialogControlKind::ColorSwatch:
      return "color";
    case DialogControlKind::MapButton:
      return "mapbutton";
    case DialogControlKind::Custom:
      return "custom";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler that
  // checks enum switches can point out a kind added later.
  return "static";
}

// The ref of a sibling window of the same rollout, or "" when window is not one.
std::string siblingRef(const Window* window, const Window& rollout, size_t rolloutIndex) {
  const auto& children = rollout.children();
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i].get() == window) return ControlRef{rolloutIndex, i}.text();
  }
  return {};
}

int subMapSlotOf(Texmap* shown, HWND control) {
  if (shown == nullptr) return -1;
  IParamBlock2* block = nullptr;
  const ParamDef* def = parameterOfControl(*shown, control, &block);
  // A parameter can be bound to a control without being a map button, so its kind is tested before
  // subMap is used. The caller leaves "slot" out for -1, which covers no shown map, no parameter
  // and another kind alike.
  if (def == nullptr || def->ui.kind != ControlKind::MapButton) return -1;
  return def->subMap;
}

Json controlJson(Window& control, const Window& rollout, size_t rolloutIndex, size_t index,
                 Texmap* shown) {
  // A pending paint is carried out before anything is read, so the fields below describe the
  // control after it.
  if (isPicture(control) && control.needsPaint()) UpdateWindow(&control);
  const RECT& r = control.rect();
  Json c = Json::object();
  c["ref"] = ControlRef{rolloutIndex, index}.text();
  c["id"] = control.id();
  // isPicture also holds for a window with a class name whose own kind is something else, such as
  // a frame, so it is asked before kind() to report both sorts as "custom".
  c["kind"] = isPicture(control) ? "custom" : kindName(control.kind());
  c["x"] = r.left;
  c["y"] = r.top;
  c["w"] = control.width();
  c["h"] = control.height();
  c["enabled"] = control.acceptsInput();
  c["visible"] = control.isVisible();
  c["text"] = control.text();
  if (isPicture(control)) {
    c["className"] = control.className();
    c["picture"] = control.repaintRequests();
    // A picture has no value fields, whatever its underlying kind, so the switch below must not
    // see it.
    return c;
  }
  switch (control.kind()) {
    case DialogControlKind::Edit:
      // An edit and its spinner name each other, the edit through "spinner" and the spinner
      // through "edit". The ref is an empty string when the partner is not a child of this
      // rollout.
      if (HWND spinner = SpinnerOfEdit(&control))
        c["spinner"] = siblingRef(spinner, rollout, rolloutIndex);
      break;
    case DialogControlKind::Spinner:
      if (ISpinnerControl* spinner = GetISpinner(&control)) {
        const bool integral = spinner->IsIntegral();
        c["value"] = integral ? Json(spinner->GetIVal()) : floatJson(spinner->GetFVal());
        c["min"] = floatJson(spinner->GetMin());
        c["max"] = floatJson(spinner->GetMax());
        c["step"] = floatJson(spinner->GetScale());
        c["autoScale"] = spinner->IsAutoScale();
        c["integral"] = integral;
        c["edit"] = siblingRef(spinner->GetEdit(), rollout, rolloutIndex);
        // Each interface obtained here is handed back once its values are copied into the JSON, so
        // no return may come between the two calls.
        ReleaseISpinner(spinner);
      }
      break;
    case DialogControlKind::Combo:
    case DialogControlKind::List:
      c["items"] = control.items();
      c["selection"] = control.selection();
      break;
    case DialogControlKind::Check:
    case DialogControlKind::Radio:
    case DialogControlKind::CheckButton:
      c["checked"] = control.isChecked();
      break;
    case DialogControlKind::ColorSwatch:
      if (IColorSwatch* swatch = GetIColorSwatch(&control)) {
        c["color"] = colorJson(swatch->GetColor());
        ReleaseIColorSwatch(swatch);
      }
      break;
    case DialogControlKind::MapButton:
      if (const int slot = subMapSlotOf(shown, &control); slot >= 0) c["slot"] = slot;
      break;
    default:
      break;
  }
  return c;
}

}  // namespace

bool isPicture(const Window& window) {
  return window.kind() == DialogControlKind::Custom || !window.className().empty();
}

std::string ControlRef::text() const {
  return std::to_string(rollout) + "." + std::to_string(child);
}

ControlRef parseControlRef(const std::string& text) {
  ControlRef ref;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [dot, firstError] = std::from_chars(begin, end, ref.rollout);
  // For "2.13" the first number stops at the dot with 2 and the second must use up the rest,
  // giving 13. The end is tested before the dot is read, so "2" fails without reading past the
  // text. "2.", "2.13x", "-1.0" and numbers too large for size_t are refused as well.
  if (firstError != std::errc() || dot == end || *dot != '.') {
    throw badRequest("a control is named ROLLOUT.CONTROL, not '" + text + "'");
  }
  const auto [last, secondError] = std::from_chars(dot + 1, end, ref.child);
  if (secondError != std::errc() || last != end) {
    throw badRequest("a control is named ROLLOUT.CONTROL, not '" + text + "'");
  }
  return ref;
}

HWND controlAt(const MaterialEditor& editor, const ControlRef& ref) {
  const auto& rollouts = editor.Rollouts();
  // A rollout can stand in the list without a window; it then has no controls to name and counts
  // as missing.
  if (ref.rollout >= rollouts.size() || rollouts[ref.rollout].window == nullptr) {
    throw notFound("there is no rollout " + std::to_string(ref.rollout), ref.text());
  }
  const auto& children = rollouts[ref.rollout].window->children();
  if (ref.child >= children.size()) {
    throw notFound(
        "rollout " + std::to_string(ref.rollout) + " has no control " + std::to_string(ref.child),
        ref.text());
  }
  return children[ref.child].get();
}

const ParamDef* parameterOfControl(Texmap& map, HWND control, IParamBlock2** block) {
  if (control == nullptr) return nullptr;
  for (int b = 0; b < map.NumParamBlocks(); ++b) {
    IParamBlock2* candidate = map.GetParamBlock(b);
    IParamMap2* bound = candidate != nullptr ? GetOpenParamMap(candidate) : nullptr;
    // Control ids need be unique only within one dialog, so a block counts only when its open
    // parameter map owns the window the control sits in. Without this test, an equal id in another
    // rollout could yield the wrong parameter.
    if (bound == nullptr || bound->GetHWnd() != control->parent()) continue;
    ParamBlockDesc2* desc = candidate->GetDesc();
    for (int row = 0; desc != nullptr && row < desc->Count(); ++row) {
      const ParamDef& def = desc->ParamAt(row);
      // One parameter may list several controls, for instance an edit and its spinner, and each of
      // them leads to the same definition. The block is written only on a match, so a caller's
      // pointer stays as it was when nullptr is returned.
      for (int id : def.ui.controls) {
        if (id != control->id()) continue;
        if (block != nullptr) *block = candidate;
        return &def;
      }
    }
  }
  return nullptr;
}

Json rolloutsJson(const MaterialEditor& editor, Texmap* shown) {
  Json rollouts = Json::array();
  const auto& pages = editor.Rollouts();
  for (size_t i = 0; i < pages.size(); ++i) {
    const MaterialEditor::Rollout& page = pages[i];
    Json r = Json::object();
    r["index"] = i;
    r["title"] = page.title;
    r["dialog"] = page.dialogId;
    r["open"] = page.open;
    // A rollout without a window still gets its entry, with size 0 and no controls. Skipping it
    // would shift the later places in the array away from their "index" and from the refs of their
    // controls.
    r["width"] = page.window != nullptr ? page.window->width() : 0;
    r["height"] = page.window != nullptr ? page.window->height() : 0;
    Json controls = Json::array();
    if (page.window != nullptr) {
      const auto& children = page.window->children();
      for (size_t k = 0; k < children.size(); ++k) {
        controls.push_back(controlJson(*children[k], *page.window, i, k, shown));
      }
    }
    r["controls"] = std::move(controls);
    rollouts.push_back(std::move(r));
  }
  return rollouts;
}

}  // namespace zelkan::host::edit
