#pragma once

#include <span>

#include "sdk/DialogLayout.h"
#include "sdk/ResourceList.h"
#include "sdk/WinTypes.h"

// The host's dialog loader. It finds dialog layouts by dialog id among the module-less layouts
// that resource data registers (the plug-ins' dialogs register themselves when their library is
// loaded; a test or a host adds layouts for a while), and among the layouts a library has as
// its own, found by its module handle: those of one module never replace the dialogs of
// another, even under the same id.

// The layout of dialogId: module's own layout when it has one, else the module-less one;
// nullptr when there is none.
const DialogLayout* findDialogLayout(HINSTANCE module, int dialogId);
// The module-less layout of dialogId, or nullptr.
const DialogLayout* findDialogLayout(int dialogId);

// Registers layouts as module's own dialogs, replacing an earlier set. The layouts must
// outlive the registration; the list itself is copied.
void RegisterModuleDialogs(HINSTANCE module, std::span<const DialogLayout* const> layouts);
void UnregisterModuleDialogs(HINSTANCE module);

// The module-less layouts, the one registered last found first.
ResourceList<DialogLayout>& ModuleLessDialogLayouts();

// Makes a layout a module-less one for the lifetime of this object. The layout must outlive it.
using DialogLayoutRegistration = ResourceRegistration<DialogLayout, &ModuleLessDialogLayouts>;
