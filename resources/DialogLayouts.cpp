/*
 * Resolves a dialog id to its layout from two sources: a list filled at run time and a fixed list
 * of shipped dialogs. A registration object adds its layout when constructed and takes it out when
 * destroyed. The run-time list is searched first, so a registered layout hides a shipped one with
 * the same id just as long as its object lives.
 */
#include "resources/DialogLayouts.h"

#include <algorithm>
#include <initializer_list>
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

// One entry per dialog data file of resources/, added with the dialog.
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

std::vector<const DialogLayout*>& registeredLayouts() {
  // Built on first use, so static registration objects in other files can add to it in whatever
  // order they are initialized. It is complete before their constructors finish, so it is
  // destroyed after them.
  static std::vector<const DialogLayout*> layouts;
  return layouts;
}

}  // namespace

const DialogLayout* findDialogLayout(int dialogId) {
  const auto& registered = registeredLayouts();
  const auto hasId = [dialogId](const DialogLayout* layout) { return layout->id == dialogId; };
  // Searched backwards so that the newest of several registrations with one id wins.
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

DialogLayoutRegistration::DialogLayoutRegistration(const DialogLayout& layout) : layout_(&layout) {
  registeredLayouts().push_back(layout_);
}

DialogLayoutRegistration::~DialogLayoutRegistration() {
  auto& registered = registeredLayouts();
  registered.erase(std::find(registered.begin(), registered.end(), layout_));
}
