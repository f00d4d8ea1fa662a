#include "resources/DialogLayouts.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "resources/CurveDialog.h"
#include "resources/DistortionDialog.h"
#include "resources/GradientDialog.h"
#include "resources/MappingDialog.h"
#include "resources/NoiseDialogs.h"
#include "resources/TextureOutputDialog.h"
#include "resources/TileDialogs.h"
#include "resources/VarionDialog.h"
#include "resources/WoodDialogs.h"

namespace {

// One entry per module-less dialog data file of resources/, added with the dialog.
// clang-format off
constexpr std::initializer_list<const DialogLayout*> kShippedLayouts = {
    &kTextureOutputDialog,
    &kCurveDialogLayout,
    &kMappingDialogLayout,
    &kNoiseParamsDialog,
    &kNoiseMapParamsDialog,
    &kWoodParamsDialog,
    &kWoodMapParamsDialog,
    &kDistortionParamsDialog,
    &kVarionParamsDialog,
    &kGradientParamsDialog,
    &kTileParamsDialog,
    &kTileMapParamsDialog,
};
// clang-format on

using Layouts = std::vector<const DialogLayout*>;

Layouts& registeredLayouts() {
  static Layouts layouts;
  return layouts;
}

std::unordered_map<HINSTANCE, Layouts>& moduleLayouts() {
  static std::unordered_map<HINSTANCE, Layouts> layouts;
  return layouts;
}

const DialogLayout* findOwnLayout(HINSTANCE module, int dialogId) {
  const auto own = moduleLayouts().find(module);
  if (own == moduleLayouts().end()) return nullptr;
  const auto it = std::ranges::find(own->second, dialogId, &DialogLayout::id);
  return it != own->second.end() ? *it : nullptr;
}

}  // namespace

const DialogLayout* findDialogLayout(HINSTANCE module, int dialogId) {
  if (const DialogLayout* own = findOwnLayout(module, dialogId)) return own;
  return findDialogLayout(dialogId);
}

const DialogLayout* findDialogLayout(int dialogId) {
  const auto& registered = registeredLayouts();
  const auto hasId = [dialogId](const DialogLayout* layout) { return layout->id == dialogId; };
  if (auto it = std::find_if(registered.rbegin(), registered.rend(), hasId);
      it != registered.rend()) {
    return *it;
  }
  if (auto it = std::find_if(kShippedLayouts.begin(), kShippedLayouts.end(), hasId);
      it != kShippedLayouts.end()) {
    return *it;
  }
  return nullptr;
}

void RegisterModuleDialogs(HINSTANCE module, std::span<const DialogLayout* const> layouts) {
  moduleLayouts()[module].assign(layouts.begin(), layouts.end());
}

void UnregisterModuleDialogs(HINSTANCE module) { moduleLayouts().erase(module); }

DialogLayoutRegistration::DialogLayoutRegistration(const DialogLayout& layout) : layout_(&layout) {
  registeredLayouts().push_back(layout_);
}

DialogLayoutRegistration::~DialogLayoutRegistration() {
  auto& registered = registeredLayouts();
  registered.erase(std::find(registered.begin(), registered.end(), layout_));
}
