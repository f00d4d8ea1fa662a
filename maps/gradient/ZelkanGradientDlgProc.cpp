/*
 * Keeps three things in step while the rollout is open: the map, its key list and the window of
 * the key editor control. One editor object is made when the dialog starts and lent to the map by
 * pointer, so it has to be withdrawn from the map before it is deleted or moved to another one.
 * Edits take the other direction: the new value is read from the main block, written into the
 * selected key's list entry, and an update of the map follows.
 */
#include "maps/gradient/ZelkanGradientDlgProc.h"

#include <algorithm>

#include "maps/gradient/GradientParams.h"
#include "maps/gradient/IGradient.h"
#include "maps/gradient/ZelkanGradient.h"
#include "resources/GradientDialog.h"
#include "resources/GradientStrings.h"
#include "resources/MappingStrings.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Window.h"

using namespace gradientmap;

namespace {

constexpr int kTypeItems[] = {kStrTypeUVW,         kStrTypeNormal,        kStrTypeDistance,
                              kStrTypeLighting,    kStrTypeMap,           kStrTypeRandom,
                              kStrTypeParticleAge, kStrTypeParticleSpeed, kStrTypeParticleSize};
constexpr int kInterpolationItems[] = {151, 152, 153, 154, 155};
// Same order as UVWShape, Linear 0 to Box 9; kLoopItems likewise follows RangeLoop.
constexpr int kShapeItems[] = {
    kStrShapeLinear, kStrShapeRadial, kStrShapeRectangle, kStrShapeDiagonal,  kStrShapePong,
    kStrShapeSpiral, kStrShapeSweep,  kStrShapeTartan,    kStrShapeSpherical, kStrShapeBox};
constexpr int kAxisItems[] = {188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199};
constexpr int kFunctionItems[] = {200, 201, 202};
constexpr int kLoopItems[] = {kStrTileStretch, kStrTileTile, kStrTileMirror, kStrTileNone};

constexpr ComboRow kCombos[] = {
    {1050, p_type, kTypeItems},
    {1054, p_interpolation, kInterpolationItems},
    {1058, p_gradientUVW, kShapeItems},
    {1059, p_normalType, kAxisItems},
    {1060, p_normalFunction, kFunctionItems},
    {1077, p_rangeLoop, kLoopItems},
};

constexpr RolloutLayout kLayout{{}, kCombos};

// The "Key parameters" controls.
constexpr int kNumberEdit = 1048;
constexpr int kNumberSpinner = 1049;
constexpr int kPositionEdit = 1046;
constexpr int kPositionSpinner = 1047;
constexpr int kColorSwatch = 1045;

// Typing and spinning report with different messages and control numbers, so each message is
// matched with its own control.
bool isChange(UINT msg, int control, int edit, int spinner) {
  return (msg == CC_SPINNER_CHANGE && control == spinner) ||
         (msg == WM_CUSTEDIT_ENTER && control == edit);
}

}  // namespace

ZelkanGradientDlgProc::ZelkanGradientDlgProc(ZelkanGradient* map)
    : ZelkanDlgProc(map, kLayout), gradient_(map) {}

// Covers deletion without WM_DESTROY; after one, editor_ is null and release does nothing.
ZelkanGradientDlgProc::~ZelkanGradientDlgProc() { release(); }

void ZelkanGradientDlgProc::attach(HWND dialog) {
  HWND control = GetDlgItem(dialog, kGradientEditorControl);
  if (!gradient_ || !control) return;
  attachWindow(gradient_->Keys(), control);
  editor_ = new IGradient(control, &gradient_->Keys());
  gradient_->SetEditor(editor_);
}

void ZelkanGradientDlgProc::release() {
  if (!editor_) return;
  if (gradient_) {
    gradient_->SetEditor(nullptr);
    // The list must not ask a destroyed window to repaint.
    attachWindow(gradient_->Keys(), nullptr);
  }
  // Deleted last, when the map no longer hands out the pointer through Editor.
  delete editor_;
  editor_ = nullptr;
}

bool ZelkanGradientDlgProc::editKey(TimeValue t, UINT msg, int control) {
  IParamBlock2* main = gradient_ ? gradient_->Block(kMainBlock) : nullptr;
  if (!main) return false;
  GradientKeys& keys = gradient_->Keys();
  if (isChange(msg, control, kPositionEdit, kPositionSpinner)) {
    if (keys.hasSelection()) {
      // This changes the block's list, not the key list, which is why the update at the end is
      // needed.
      main->SetValue(p_positions, t, main->GetFloat(p_keyPos, t), keys.selected);
    }
  } else if (isChange(msg, control, kNumberEdit, kNumberSpinner)) {
    // With four keys, 9 selects key 3 and -2 selects key 0. The list must hold a key, since
    // std::clamp needs an upper bound of at least 0.
    keys.selected = std::clamp(main->GetInt(p_keyNum, t), 0, keys.count() - 1);
    gradient_->UpdateAfterEdit(t);
    gradient_->keySelected();
    return true;
  } else if (msg == CC_COLOR_CHANGE && control == kColorSwatch) {
    if (keys.hasSelection()) {
      // The swatch has no alpha: the key keeps its own.
      const float alpha = main->GetAColor(p_colors, t, keys.selected).a;
      main->SetValue(p_colors, t, AColor(main->GetColor(p_keyCol, t), alpha), keys.selected);
    }
  } else {
    return false;
  }
  gradient_->UpdateAfterEdit(t);
  return true;
}

INT_PTR ZelkanGradientDlgProc::DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg,
                                       WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      attach(hWnd);
      return ZelkanDlgProc::DlgProc(t, map, hWnd, msg, wParam, lParam);
    case WM_DESTROY:
      release();
      return FALSE;
    case CC_SPINNER_CHANGE:
    case WM_CUSTEDIT_ENTER:
    case CC_COLOR_CHANGE:
      // The low word is the control's number. Edits of other controls return FALSE and do not
      // reach the base class.
      return editKey(t, msg, LOWORD(wParam)) ? TRUE : FALSE;
    default:
      return ZelkanDlgProc::DlgProc(t, map, hWnd, msg, wParam, lParam);
  }
}

void ZelkanGradientDlgProc::SetThing(ReferenceTarget* thing) {
  auto* next = dynamic_cast<ZelkanGradient*>(thing);
  // The window survives the handover, so the same editor is moved: first off the old map, then
  // onto the next.
  if (next && gradient_ && next != gradient_ && editor_) {
    gradient_->SetEditor(nullptr);
    attachWindow(gradient_->Keys(), nullptr);
    next->SetEditor(editor_);
    attachWindow(next->Keys(), editor_->GetHwnd());
    editor_->SetKeys(&next->Keys());
    redrawControl(next->Keys());
  }
  // A thing of another type leaves the binding alone but still reaches the base class.
  if (next) gradient_ = next;
  ZelkanDlgProc::SetThing(thing);
}
