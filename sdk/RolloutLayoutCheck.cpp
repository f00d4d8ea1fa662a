/*
 * Compares a block description with a dialog layout and describes in words where the two disagree.
 * CheckRolloutLayout walks the block's parameters, looks up by id the controls each one names, and
 * tests them against controlsNeeded and expectedKind; kindName supplies the words for the
 * messages. It changes neither argument and goes on after a problem, so one call can report
 * several. An empty result means that no mismatch was found.
 */
#include "sdk/RolloutLayoutCheck.h"

#include <algorithm>

#include "sdk/ParamBlock2Desc.h"

namespace {

const char* kindName(DialogControlKind kind) {
  switch (kind) {
    case DialogControlKind::Static:
      return "label";
    case DialogControlKind::Group:
      return "group";
    case DialogControlKind::Image:
      return "image";
    case DialogControlKind::Edit:
      return "edit field";
    case DialogControlKind::Combo:
      return "combo box";
    case DialogControlKind::List:
      return "list box";
    case DialogControlKind::Button:
      return "button";
    case DialogControlKind::CheckButton:
      return "check button";
    case DialogControlKind::Check:
      return "check box";
    case DialogControlKind::Radio:
      return "radio button";
    case DialogControlKind::Spinner:
      return "spinner";
    case DialogControlKind::ColorSwatch:
      return "colour swatch";
    case DialogControlKind::MapButton:
      return "map button";
    case DialogControlKind::Custom:
      return "custom control";
  }
  return "control";
}

// The dialog control kind the binding expects at position k of a row's controls.
DialogControlKind expectedKind(ControlKind kind, size_t k) {
  switch (kind) {
    case ControlKind::FloatSpinner:
    case ControlKind::IntSpinner:
    case ControlKind::PositiveIntSpinner:
      // A spinner parameter names its edit field first and the spinner second; the order matters,
      // as swapped ids are reported as two wrong kinds.
      return k == 0 ? DialogControlKind::Edit : DialogControlKind::Spinner;
    case ControlKind::ColorSwatch:
      return DialogControlKind::ColorSwatch;
    case ControlKind::MapButton:
      return DialogControlKind::MapButton;
    case ControlKind::NodePickButton:
      return DialogControlKind::Button;
    case ControlKind::CheckBox:
      return DialogControlKind::Check;
    case ControlKind::CheckButton:
      return DialogControlKind::CheckButton;
    case ControlKind::ComboBox:
      return DialogControlKind::Combo;
    case ControlKind::ListBox:
      return DialogControlKind::List;
    case ControlKind::RadioButtons:
      // The position plays no part here, so each control the parameter names must be a radio
      // button.
      return DialogControlKind::Radio;
    case ControlKind::EditBox:
    // CheckRolloutLayout skips parameters of kind None before asking, so that case does not arise
    // from there.
    case ControlKind::None:
      return DialogControlKind::Edit;
  }
  return DialogControlKind::Edit;
}

size_t controlsNeeded(ControlKind kind) {
  const bool spinner = kind == ControlKind::FloatSpinner || kind == ControlKind::IntSpinner ||
                       kind == ControlKind::PositiveIntSpinner;
  // This is a minimum: a parameter may name more controls, and those are looked up and checked
  // too.
  return spinner ? 2 : 1;
}

}  // namespace

std::vector<std::string> CheckRolloutLayout(const ParamBlockDesc2& block,
                                            const DialogLayout& layout) {
  std::vector<std::string> problems;
  for (int row = 0; row < block.Count(); ++row) {
    const ParamDef& def = block.ParamAt(row);
    if (def.ui.kind == ControlKind::None) continue;
    const std::string param = std::string("parameter \"") + def.name + "\": ";
    // Tested before the loop, which would pass an empty list without a message. A float spinner
    // naming only its edit field has 1 of the 2 controls needed and is reported here.
    if (def.ui.controls.size() < controlsNeeded(def.ui.kind)) {
      problems.push_back(param + "names too few controls");
      continue;
    }
    for (size_t k = 0; k < def.ui.controls.size(); ++k) {
      const int id = def.ui.controls[k];
      // The first control with the id decides; a later one with the same id is not looked at.
      const auto control = std::find_if(layout.controls.begin(), layout.controls.end(),
                                        [id](const DialogControl& c) { return c.id == id; });
      const std::string where = "control " + std::to_string(id);
      if (control == layout.controls.end()) {
        problems.push_back(param + where + " is not in dialog " + std::to_string(layout.id));
        // There is no kind to compare, but the parameter's remaining controls are still checked.
        continue;
      }
      const DialogControlKind wanted = expectedKind(def.ui.kind, k);
      // With controls 10 and 11 on an int spinner, 10 must be an edit field and 11 a spinner; were
      // 11 a button, the message would say so and name the spinner as needed.
      if (control->kind != wanted) {
        problems.push_back(param + where + " is a " + kindName(control->kind) +
                           ", the block needs a " + kindName(wanted));
      }
    }
  }
  return problems;
}
