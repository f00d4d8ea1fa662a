/*
 * Runs the shared part of the maps' main rollouts. At WM_INITDIALOG the procedure captions the
 * lock buttons, fills the lists and selects the current items; at WM_SHOWWINDOW it only selects
 * again, which picks up values changed in the meantime. Controls a dialog lacks are skipped.
 */
#include "shading/RolloutConventions.h"

#include "sdk/Controls.h"
#include "shading/ZelkanTexmap.h"

namespace {

bool isList(HWND control) { return control->kind() == DialogControlKind::List; }

}  // namespace

void SetLockCaptions(HWND dialog, std::span<const int> buttons) {
  for (int id : buttons) {
    if (ICustButton* button = GetICustButton(GetDlgItem(dialog, id))) {
      button->SetText("L");
      ReleaseICustButton(button);
    }
  }
}

void FillCombos(HWND dialog, const ParamBlockDesc2& desc, std::span<const ComboRow> combos) {
  for (const ComboRow& combo : combos) {
    HWND control = GetDlgItem(dialog, combo.control);
    if (!control) continue;
    const UINT add = isList(control) ? LB_ADDSTRING : CB_ADDSTRING;
    // Items are appended in row order, so the item at index n stands for parameter value n.
    // SelectCombos relies on this: value 2 selects the third item.
    for (int id : combo.items) {
      const std::string text = desc.Text(id);
      SendMessage(control, add, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
  }
}

void SelectCombos(HWND dialog, IParamBlock2& block, TimeValue t, std::span<const ComboRow> combos) {
  for (const ComboRow& combo : combos) {
    HWND control = GetDlgItem(dialog, combo.control);
    if (!control) continue;
    const UINT select = isList(control) ? LB_SETCURSEL : CB_SETCURSEL;
    SendMessage(control, select, static_cast<WPARAM>(block.GetInt(combo.param, t)), 0);
  }
}

INT_PTR ZelkanDlgProc::DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM, LPARAM) {
  if (msg != WM_INITDIALOG && msg != WM_SHOWWINDOW) return FALSE;
  IParamBlock2* block = map->GetParamBlock();
  if (msg == WM_INITDIALOG) {
    SetLockCaptions(hWnd, layout_.lockButtons);
    if (block) FillCombos(hWnd, *block->GetDesc(), layout_.combos);
  }
  // Has to follow the filling, as an empty list has no item to select.
  if (block) SelectCombos(hWnd, *block, t, layout_.combos);
  return TRUE;
}

// Null or an object of another class leaves no map bound, so users of Map() must expect null.
void ZelkanDlgProc::Bind(ReferenceTarget* thing) { map_ = dynamic_cast<ZelkanTexmap*>(thing); }

void ZelkanDlgProc::SetThing(ReferenceTarget* thing) {
  Bind(thing);
  if (map_) map_->EnableControls();
}
