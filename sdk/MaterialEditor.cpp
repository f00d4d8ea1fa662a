/*
 * Hosts the rollouts of one edited object under a panel window and keeps a list of them in step
 * with the windows. Edit either hands the current dialog another object or closes it and asks the
 * object for a new dialog, passing this editor along so that pages can be added through
 * AddRollupPage.
 */
#include "sdk/MaterialEditor.h"

#include <algorithm>
#include <utility>

#include "sdk/CoreInterface.h"
#include "sdk/DialogLayouts.h"
#include "sdk/Texmap.h"

MaterialEditor::MaterialEditor()
    : panel_(new Window(DialogControlKind::Static, kUnnamedControl, "Material Editor", nullptr)) {
  InstallParamMapUI();
}

MaterialEditor::~MaterialEditor() {
  // The dialog goes first, while its pages still exist. The loop then destroys the pages left in
  // the list, and their parent panel goes last.
  Close();
  while (!rollouts_.empty()) DeleteRollupPage(rollouts_.back().window);
  DestroyWindow(panel_);
}

TimeValue MaterialEditor::GetTime() { return GetCOREInterface()->GetTime(); }

HWND MaterialEditor::AddRollupPage(HINSTANCE instance, int dialogId, DialogHandler handler,
                                   const std::string& title, LPARAM param, DWORD flags) {
  const DialogLayout* layout = findDialogLayout(instance, dialogId);
  if (layout == nullptr) return nullptr;
  const bool open = (flags & APPENDROLL_CLOSED) == 0;
  HWND page = CreateDialogFromLayout(*layout, panel_, std::move(handler), param);
  page->setText(title);
  // Listed before it is shown, so a handler reacting to WM_SHOWWINDOW already finds the page here.
  rollouts_.push_back({title, dialogId, page, open});
  if (open) {
    ShowWindow(page, SW_SHOW);
  } else {
    page->setVisible(false);
  }
  return page;
}

void MaterialEditor::DeleteRollupPage(HWND page) {
  const auto it = std::find_if(rollouts_.begin(), rollouts_.end(),
                               [page](const Rollout& r) { return r.window == page; });
  if (it == rollouts_.end()) return;
  // The entry goes before the window, so code that runs during the destruction no longer finds the
  // page.
  rollouts_.erase(it);
  DestroyWindow(page);
}

void MaterialEditor::Edit(MtlBase* object) {
  if (object == nullptr) return;
  if (dialog_ != nullptr && dialog_->GetThing() == object) return;
  if (dialog_ != nullptr && dialog_->ClassID() == object->ClassID()) {
    // The dialog switches over while edited_ still holds the old object.
    dialog_->SetThing(object);
    edited_.Set(object);
    return;
  }
  Close();
  edited_.Set(object);
  dialog_ = object->CreateParamDlg(panel_, this);
}

void MaterialEditor::Close() {
  // dialog_ is cleared before DeleteThis runs, so a nested Close does not free it twice. The
  // object's reference is dropped only after the dialog is gone.
  if (dialog_ != nullptr) std::exchange(dialog_, nullptr)->DeleteThis();
  edited_.Set(nullptr);
}

HWND MaterialEditor::FindRollout(const std::string& title) const {
  for (const Rollout& r : rollouts_) {
    if (r.title == title) return r.window;
  }
  return nullptr;
}

HWND MaterialEditor::FindRollout(int dialogId) const {
  for (const Rollout& r : rollouts_) {
    if (r.dialogId == dialogId) return r.window;
  }
  return nullptr;
}

MaterialEditor::Rollout* MaterialEditor::find(HWND page) {
  for (Rollout& r : rollouts_) {
    if (r.window == page) return &r;
  }
  return nullptr;
}

bool MaterialEditor::IsOpen(HWND page) const {
  for (const Rollout& r : rollouts_) {
    if (r.window == page) return r.open;
  }
  return false;
}

void MaterialEditor::OpenRollout(HWND page) {
  Rollout* rollout = find(page);
  if (rollout == nullptr || rollout->open) return;
  rollout->open = true;
  ShowWindow(page, SW_SHOW);
}

void MaterialEditor::CloseRollout(HWND page) {
  Rollout* rollout = find(page);
  if (rollout == nullptr || !rollout->open) return;
  rollout->open = false;
  ShowWindow(page, SW_HIDE);
}
