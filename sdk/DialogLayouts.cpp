/*
 * Looks up dialog layouts in two registries: one keyed by module handle, one shared by everything
 * without a module. Both are function-local statics, built on first use, so layouts can register
 * during static initialisation whatever the order of the source files.
 */
#include "sdk/DialogLayouts.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

using Layouts = std::vector<const DialogLayout*>;

std::unordered_map<HINSTANCE, Layouts>& moduleLayouts() {
  static std::unordered_map<HINSTANCE, Layouts> layouts;
  return layouts;
}

const DialogLayout* findOwnLayout(HINSTANCE module, int dialogId) {
  const auto own = moduleLayouts().find(module);
  if (own == moduleLayouts().end()) return nullptr;
  // Within one module's list the first layout with the id wins.
  const auto it = std::ranges::find(own->second, dialogId, &DialogLayout::id);
  return it != own->second.end() ? *it : nullptr;
}

}  // namespace

const DialogLayout* findDialogLayout(HINSTANCE module, int dialogId) {
  if (const DialogLayout* own = findOwnLayout(module, dialogId)) return own;
  return findDialogLayout(dialogId);
}

const DialogLayout* findDialogLayout(int dialogId) {
  return ModuleLessDialogLayouts().Find(dialogId);
}

void RegisterModuleDialogs(HINSTANCE module, std::span<const DialogLayout* const> layouts) {
  // Copies the pointers, not the layouts, and drops whatever the module had registered before.
  moduleLayouts()[module].assign(layouts.begin(), layouts.end());
}

void UnregisterModuleDialogs(HINSTANCE module) { moduleLayouts().erase(module); }

ResourceList<DialogLayout>& ModuleLessDialogLayouts() {
  static ResourceList<DialogLayout> layouts;
  return layouts;
}
