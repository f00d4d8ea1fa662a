/*
 * Keeps the controls of a rollout and the values of a parameter block in step, in both directions.
 * CreateMParamMap2 makes a map, hands it the optional user procedure and then creates the window,
 * whose messages enter through HandleMessage. WM_INITDIALOG sets the controls up from the block's
 * table; later messages may store a user's change in the block, after which the control is read
 * back from it. Maps list themselves in a shared vector while they live, and ParamMapUI searches
 * it on behalf of class descriptors. Destroying a map closes its window and deletes its user
 * procedure.
 */
#include "sdk/ParamMap2.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "sdk/ClassDesc.h"
#include "sdk/Controls.h"
#include "sdk/CoreInterface.h"
#include "sdk/DialogLayouts.h"
#include "sdk/Node.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Texmap.h"

namespace {

// Every parameter map alive, oldest first. Each keeps its own block and window; the list
// only answers which rollout shows which block.
std::vector<IParamMap2*>& liveMaps() {
  static std::vector<IParamMap2*> maps;
  return maps;
}

// The descriptors' rollouts made of parameter maps.
class ParamMapUI : public ClassDescUI {
 public:
  // Goes through the class's block descriptions in order and makes one rollout for each
  // BLOCK_AUTO_UI block that obj really has. A rollout that cannot be created is left out, so the
  // returned dialog may hold fewer maps than the class has blocks, or none.
  ParamDlg* CreateParamDlgs(ClassDesc2& cd, HWND, IMtlParams* imp, ReferenceTarget* obj) override {
    if (obj == nullptr) return nullptr;
    auto* dlg = new IAutoMParamDlg(obj);
    for (int i = 0; i < cd.NumParamBlockDescs(); ++i) {
      ParamBlockDesc2* pbd = cd.GetParamBlockDesc(i);
      if (!pbd->HasFlag(BLOCK_AUTO_UI)) continue;
      IParamBlock2* block = obj->GetParamBlockByID(pbd->ID());
      if (block == nullptr) continue;
      const DWORD flags = pbd->Rollout() == RolloutState::Closed ? APPENDROLL_CLOSED : 0;
      if (IParamMap2* map = CreateMParamMap2(block, imp, cd.HInstance(), pbd->DialogID(),
                                             pbd->Text(pbd->Title()), flags)) {
        dlg->AddMap(map);
      }
    }
    return dlg;
  }

  IParamMap2* GetParamMap(ClassDesc2&, ParamBlockDesc2* pbd) override {
    // Searches from the newest map back, so when several open rollouts show blocks of this
    // description, the one opened last is found. Maps without a window are passed over, since
    // there is nothing to refresh or hand a procedure to.
    const auto& maps = liveMaps();
    const auto it = std::find_if(maps.rbegin(), maps.rend(), [pbd](IParamMap2* map) {
      return map->GetDesc() == pbd && map->GetHWnd() != nullptr;
    });
    return it != maps.rend() ? *it : nullptr;
  }

  // Takes ownership of proc in either case: an open map keeps it and deletes it later, and without
  // one it is deleted here. The caller must not use proc afterwards unless it knows a map took it.
  void SetUserDlgProc(ClassDesc2& cd, ParamBlockDesc2* pbd, ParamMap2UserDlgProc* proc) override {
    if (IParamMap2* map = GetParamMap(cd, pbd)) {
      map->SetUserDlgProc(proc);
    } else if (proc != nullptr) {
      proc->DeleteThis();
    }
  }

  void InvalidateUI(ClassDesc2& cd, ParamBlockDesc2* pbd, ParamID id, int) override {
    if (IParamMap2* map = GetParamMap(cd, pbd)) map->Invalidate(id);
  }
};

bool isSpinner(ControlKind kind) {
  return kind == ControlKind::FloatSpinner || kind == ControlKind::IntSpinner ||
         kind == ControlKind::PositiveIntSpinner;
}

EditSpinnerType spinnerType(ControlKind kind) {
  switch (kind) {
    case ControlKind::IntSpinner:
      return EDITTYPE_INT;
    case ControlKind::PositiveIntSpinner:
      return EDITTYPE_POS_INT;
    default:
      return EDITTYPE_FLOAT;
  }
}

// The control ui.controls[k] of the rollout, or nullptr.
HWND controlOf(HWND dialog, const ParamDef& def, size_t k) {
  // The bounds check lets callers ask for a control before looking at the row's kind: showValue
  // fetches control 0 even for a row of kind None, whose list is empty.
  return k < def.ui.controls.size() ? GetDlgItem(dialog, def.ui.controls[k]) : nullptr;
}

std::string mapButtonText(Animatable* target, const char* name) {
  if (target == nullptr) return "None";
  if (name != nullptr && *name != '\0') return name;
  return target->GetClassName();
}

}  // namespace

// One static object serves every call, so installing again, as CreateMParamMap2 does for each map,
// just sets the same pointer.
void InstallParamMapUI() {
  static ParamMapUI ui;
  SetClassDescUI(&ui);
}

IParamMap2::IParamMap2(IParamBlock2* block, IMtlParams* editor) : block_(block), editor_(editor) {
  liveMaps().push_back(this);
}

IParamMap2::~IParamMap2() {
  // The window goes first, while the map is still whole and listed, because closing it can send
  // messages back into HandleMessage. The erase below relies on the entry the constructor added.
  Close();
  auto& maps = liveMaps();
  maps.erase(std::find(maps.begin(), maps.end(), this));
}

ParamBlockDesc2* IParamMap2::GetDesc() const {
  return block_ != nullptr ? block_->GetDesc() : nullptr;
}

TimeValue IParamMap2::now() const {
  return editor_ != nullptr ? editor_->GetTime() : GetCOREInterface()->GetTime();
}

// Only the values are read again. Spinner limits, scales and edit types were set from the earlier
// block's table at WM_INITDIALOG and stay, so the new block should share that description. With a
// null block the controls keep showing what they had.
void IParamMap2::SetParamBlock(IParamBlock2* block) {
  block_ = block;
  Invalidate();
}

void IParamMap2::Enable(ParamID id, BOOL on) {
  ParamBlockDesc2* desc = GetDesc();
  if (window_ == nullptr || desc == nullptr) return;
  const ParamDef* def = desc->FindParam(id);
  if (def == nullptr) return;
  for (size_t k = 0; k < def->ui.controls.size(); ++k) {
    EnableWindow(controlOf(window_, *def, k), on);
  }
}

void IParamMap2::Invalidate(ParamID id) {
  ParamBlockDesc2* desc = GetDesc();
  if (window_ == nullptr || desc == nullptr) return;
  // Zero is a valid id; a negative one refreshes all rows. An id the table does not have is
  // ignored.
  if (id >= 0) {
    const int row = desc->IndexOf(id);
    if (row >= 0) showValue(row);
    return;
  }
  for (int row = 0; row < desc->Count(); ++row) showValue(row);
}

void IParamMap2::SetUserDlgProc(ParamMap2UserDlgProc* proc) {
  // Setting the same procedure again must stop here, or the code below would delete the object it
  // had just stored.
  if (proc == proc_) return;
  ParamMap2UserDlgProc* previous = proc_;
  proc_ = proc;
  if (previous != nullptr) previous->DeleteThis();
  // A procedure set after the window exists has missed WM_INITDIALOG, so it is sent one now. One
  // set earlier gets the real message through HandleMessage.
  if (proc_ != nullptr && window_ != nullptr) {
    proc_->DlgProc(now(), this, window_, WM_INITDIALOG, 0, 0);
  }
}

void IParamMap2::setUpControls() {
  ParamBlockDesc2* desc = GetDesc();
  if (desc == nullptr) return;
  for (int row = 0; row < desc->Count(); ++row) {
    const ParamDef& def = desc->ParamAt(row);
    if (isSpinner(def.ui.kind)) {
      // For spinner rows, control 0 is the edit field and control 1 the spinner, the order in
      // which the ParamUI helpers store them.
      ISpinnerControl* spinner = GetISpinner(controlOf(window_, def, 1));
      if (spinner == nullptr) continue;
      spinner->LinkToEdit(controlOf(window_, def, 0), spinnerType(def.ui.kind));
      if (def.range.present) {
        spinner->SetLimits(def.range.low, def.range.high, FALSE);
      } else {
        // A row without a range gets the whole span of float. The zeros in an absent ParamRange
        // would otherwise pin the spinner to 0.
        spinner->SetLimits(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(),
                           FALSE);
      }
      // kAutoScale is 0 and marks a choice, not a step size, so it must not reach SetScale.
      if (def.ui.scale == kAutoScale) {
        spinner->SetAutoScale(TRUE);
      } else {
        spinner->SetScale(def.ui.scale);
      }
      ReleaseISpinner(spinner);
    } else if (def.ui.kind == ControlKind::CheckButton) {
      if (ICustButton* button = GetICustButton(controlOf(window_, def, 0))) {
        button->SetType(CBT_CHECK);
        ReleaseICustButton(button);
      }
    }
  }
  // Values are filled in last, once limits and edit types are in place.
  Invalidate();
}

// Takes a position in the table, not a parameter id. Callers must have checked that the window and
// the block exist, as neither is tested here.
void IParamMap2::showValue(int row) {
  const ParamDef& def = GetDesc()->ParamAt(row);
  const TimeValue t = now();
  HWND first = controlOf(window_, def, 0);
  switch (def.ui.kind) {
    case ControlKind::FloatSpinner:
    case ControlKind::IntSpinner:
    case ControlKind::PositiveIntSpinner:
      if (ISpinnerControl* spinner = GetISpinner(controlOf(window_, def, 1))) {
        // The parameter's type picks the getter, not the kind of spinner: an Int row shown by a
        // FloatSpinner is still read with GetInt.
        if (def.type == ParamType::Float) {
          spinner->SetValue(block_->GetFloat(def.id, t), FALSE);
        } else {
          spinner->SetValue(block_->GetInt(def.id, t), FALSE);
        }
        ReleaseISpinner(spinner);
      }
      break;
    case ControlKind::ColorSwatch:
      if (IColorSwatch* swatch = GetIColorSwatch(first)) {
        swatch->SetColor(block_->GetColor(def.id, t), FALSE);
        ReleaseIColorSwatch(swatch);
      }
      break;
    case ControlKind::MapButton: {
      Texmap* map = block_->GetTexmap(def.id, t);
      const std::string text = mapButtonText(map, map ? map->GetName().c_str() : nullptr);
      SetWindowTextA(first, text.c_str());
      break;
    }
    case ControlKind::NodePickButton: {
      INode* node = block_->GetINode(def.id, t);
      SetWindowTextA(first, mapButtonText(node, node ? node->GetName() : nullptr).c_str());
      break;
    }
    case ControlKind::CheckBox:
    case ControlKind::CheckButton:
      SendMessage(first, BM_SETCHECK, block_->GetInt(def.id, t) != 0 ? BST_CHECKED : BST_UNCHECKED,
                  0);
      break;
    case ControlKind::ComboBox:
      // The stored number is the zero-based position of the entry, so 2 selects the third one.
      SendMessage(first, CB_SETCURSEL, static_cast<WPARAM>(block_->GetInt(def.id, t)), 0);
      break;
    case ControlKind::ListBox:
      SendMessage(first, LB_SETCURSEL, static_cast<WPARAM>(block_->GetInt(def.id, t)), 0);
      break;
    case ControlKind::RadioButtons: {
      const int value = block_->GetInt(def.id, t);
      // Each button is set or cleared. With three buttons, value 1 checks the second and clears
      // the others; value 5 leaves all three clear.
      for (size_t k = 0; k < def.ui.controls.size(); ++k) {
        SendMessage(controlOf(window_, def, k), BM_SETCHECK,
                    static_cast<int>(k) == value ? BST_CHECKED : BST_UNCHECKED, 0);
      }
      break;
    }
    case ControlKind::EditBox:
      SetWindowTextA(first, block_->GetStr(def.id, t).c_str());
      break;
    case ControlKind::None:
      break;
  }
}

// Stores a user's change in the block and returns true if the message was one. The first row
// listing the control id decides: if the message does not suit that row's kind, the result is
// false and no later row is tried.
bool IParamMap2::takeUserChange(UINT msg, WPARAM wParam, LPARAM lParam) {
  ParamBlockDesc2* desc = GetDesc();
  if (desc == nullptr || window_ == nullptr) return false;
  const int controlId = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  for (int row = 0; row < desc->Count(); ++row) {
    const ParamDef& def = desc->ParamAt(row);
    const auto& ids = def.ui.controls;
    const auto at = std::find(ids.begin(), ids.end(), controlId);
    if (at == ids.end()) continue;
    const auto k = static_cast<size_t>(at - ids.begin());
    HWND control = controlOf(window_, def, k);
    const TimeValue t = now();
    bool taken = true;
    switch (def.ui.kind) {
      case ControlKind::FloatSpinner:
      case ControlKind::IntSpinner:
      case ControlKind::PositiveIntSpinner: {
        ISpinnerControl* spinner =
            msg == CC_SPINNER_CHANGE && k == 1 ? GetISpinner(control) : nullptr;
        taken = spinner != nullptr;
        if (taken && def.type == ParamType::Float) block_->SetValue(def.id, t, spinner->GetFVal());
        if (taken && def.type != ParamType::Float) block_->SetValue(def.id, t, spinner->GetIVal());
        ReleaseISpinner(spinner);
        break;
      }
      case ControlKind::CheckBox:
      case ControlKind::CheckButton:
        taken = msg == WM_COMMAND && code == BN_CLICKED;
        if (taken) block_->SetValue(def.id, t, control->isChecked());
        break;
      case ControlKind::RadioButtons:
        taken = msg == WM_COMMAND && code == BN_CLICKED;
        if (taken) block_->SetValue(def.id, t, static_cast<int>(k));
        break;
      case ControlKind::ComboBox:
      case ControlKind::ListBox:
        // A negative selection means no entry is picked, and it must not be stored as a value.
        taken = msg == WM_COMMAND && (code == CBN_SELCHANGE || code == LBN_SELCHANGE) &&
                control->selection() >= 0;
        if (taken) block_->SetValue(def.id, t, control->selection());
        break;
      case ControlKind::EditBox:
        taken = msg == WM_CUSTEDIT_ENTER;
        if (taken) block_->SetValue(def.id, t, control->text());
        break;
      case ControlKind::ColorSwatch:
        taken = msg == CC_COLOR_CHANGE;
        if (taken) {
          IColorSwatch* swatch = GetIColorSwatch(control);
          const Color picked = swatch->GetColor();
          ReleaseIColorSwatch(swatch);
          // The swatch gives no alpha, so the stored one is carried over: picking (1, 0, 0) over a
          // value with alpha 0.5 stores (1, 0, 0, 0.5).
          if (def.type == ParamType::ColorAlpha) {
            block_->SetValue(def.id, t, AColor(picked, block_->GetAColor(def.id, t).a));
          } else {
            block_->SetValue(def.id, t, picked);
          }
        }
        break;
      case ControlKind::MapButton:
        taken = msg == CC_MAP_DROPPED;
        // The sender passes the map's pointer in lParam. NodePickButton works the same way with an
        // INode pointer.
        if (taken) block_->SetValue(def.id, t, reinterpret_cast<Texmap*>(lParam));
        break;
      case ControlKind::NodePickButton:
        taken = msg == CC_NODE_PICKED;
        if (taken) block_->SetValue(def.id, t, reinterpret_cast<INode*>(lParam));
        break;
      case ControlKind::None:
        taken = false;
        break;
    }
    // The control shows what the block now holds (the map may have been refused, say).
    if (taken) Invalidate(def.id);
    return taken;
  }
  return false;
}

INT_PTR IParamMap2::HandleMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    // The window is noted here because this message can arrive before the creating call has
    // returned its handle, and setUpControls needs it.
    window_ = hWnd;
    setUpControls();
  } else {
    takeUserChange(msg, wParam, lParam);
  }
  INT_PTR result = FALSE;
  // The user procedure runs after the map's own handling, so it finds controls already set up and
  // changes already stored. Its answer alone becomes the result.
  if (proc_ != nullptr) result = proc_->DlgProc(now(), this, hWnd, msg, wParam, lParam);
  // Cleared only after the procedure has seen WM_DESTROY, so that it can still reach the window
  // through the map.
  if (msg == WM_DESTROY) window_ = nullptr;
  return result;
}

void IParamMap2::Close() {
  // Works on a copy of the handle, since window_ may be cleared by WM_DESTROY during the call. A
  // second Close finds both members null and does nothing.
  if (HWND window = window_; window != nullptr) {
    if (editor_ != nullptr) {
      editor_->DeleteRollupPage(window);
    } else {
      DestroyWindow(window);
    }
    window_ = nullptr;
  }
  if (proc_ != nullptr) {
    // The procedure outlives the window so that it can handle the closing messages. proc_ is
    // emptied before DeleteThis, so nothing called from there finds the dying object.
    std::exchange(proc_, nullptr)->DeleteThis();
  }
}

IParamMap2* CreateMParamMap2(IParamBlock2* block, IMtlParams* editor, HINSTANCE instance,
                             int dialogId, const std::string& title, DWORD flags,
                             ParamMap2UserDlgProc* proc) {
  InstallParamMapUI();
  auto* map = new IParamMap2(block, editor);
  // Must come before the window is created, so that the procedure receives WM_INITDIALOG. From
  // here on the map owns proc.
  map->SetUserDlgProc(proc);
  // The handler holds a plain pointer to the map, so the map must live as long as the window. Its
  // destructor closes the window to keep that true.
  DialogHandler handler = [map](HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return map->HandleMessage(hWnd, msg, wParam, lParam);
  };
  HWND window = nullptr;
  if (editor != nullptr) {
    window = editor->AddRollupPage(instance, dialogId, std::move(handler), title, 0, flags);
  } else if (const DialogLayout* layout = findDialogLayout(instance, dialogId)) {
    // Without an editor the dialog stands on its own, and title and flags go unused.
    window = CreateDialogFromLayout(*layout, nullptr, std::move(handler), 0);
  }
  if (window == nullptr) {
    // Deleting the map also deletes proc, so after a null result the caller must not touch it.
    delete map;
    return nullptr;
  }
  return map;
}

void DestroyMParamMap2(IParamMap2* map) { delete map; }

// Matches the block itself, not its description as GetParamMap does, and returns the oldest open
// map if several show it.
IParamMap2* GetOpenParamMap(IParamBlock2* block) {
  for (IParamMap2* map : liveMaps()) {
    if (map->GetParamBlock() == block && map->GetHWnd() != nullptr) return map;
  }
  return nullptr;
}
