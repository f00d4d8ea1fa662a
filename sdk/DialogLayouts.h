#pragma once

#include <span>

#include "resources/DialogLayout.h"
#include "sdk/WinTypes.h"

// The dialog layouts the plug-ins ship, found by dialog id, and layouts added for a while
// (by a test or a host) that are found first while their registration lives. A library may
// also have layouts of its own, found by its module handle: those of one module never replace
// the dialogs of another, even under the same id.

// The layout of dialogId: module's own layout when it has one, else the module-less one;
// nullptr when there is none.
const DialogLayout* findDialogLayout(HINSTANCE module, int dialogId);
// The module-less layout of dialogId, or nullptr.
const DialogLayout* findDialogLayout(int dialogId);

// Registers layouts as module's own dialogs, replacing an earlier set. The layouts must
// outlive the registration; the list itself is copied.
void RegisterModuleDialogs(HINSTANCE module, std::span<const DialogLayout* const> layouts);
void UnregisterModuleDialogs(HINSTANCE module);

// Makes a layout findable for the lifetime of this object. The layout must outlive it.
class DialogLayoutRegistration {
 public:
  explicit DialogLayoutRegistration(const DialogLayout& layout);
  ~DialogLayoutRegistration();
  DialogLayoutRegistration(const DialogLayoutRegistration&) = delete;
  DialogLayoutRegistration& operator=(const DialogLayoutRegistration&) = delete;

 private:
  const DialogLayout* layout_;
};
