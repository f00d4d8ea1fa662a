#include <gtest/gtest.h>

#include "resources/CurveDialog.h"
#include "resources/DistortionDialog.h"
#include "resources/GradientDialog.h"
#include "resources/GradientMenu.h"
#include "resources/MappingDialog.h"
#include "resources/NoiseDialogs.h"
#include "resources/TileDialogs.h"
#include "resources/VarionDialog.h"
#include "resources/VarionLibraryDialog.h"
#include "resources/WoodDialogs.h"
#include "sdk/DialogLayouts.h"
#include "sdk/MenuTemplates.h"
#include "sdk/TextureOutputDialog.h"

namespace {

char moduleTag;
HINSTANCE const kAnyModule = &moduleTag;

// Every dialog of the resource data with its id, as the maps' block tables and the frame ask
// for them.
struct Dialog {
  const DialogLayout* layout;
  int id;
};
const Dialog kDialogs[] = {
    {&kTextureOutputDialog, 9100},   {&kCurveDialogLayout, 104},    {&kMappingDialogLayout, 112},
    {&kNoiseParamsDialog, 101},      {&kNoiseMapParamsDialog, 108}, {&kWoodParamsDialog, 102},
    {&kWoodMapParamsDialog, 105},    {&kTileParamsDialog, 103},     {&kTileMapParamsDialog, 107},
    {&kDistortionParamsDialog, 106}, {&kVarionParamsDialog, 114},   {&kGradientParamsDialog, 109},
};

// Loaded with its library, each dialog is found by its id, from any module without dialogs of
// its own as from none.
TEST(SelfRegisteringResources, EveryDialogIsFoundByItsIdOnceLoaded) {
  for (const Dialog& dialog : kDialogs) {
    SCOPED_TRACE(dialog.id);
    EXPECT_EQ(dialog.layout->id, dialog.id);
    EXPECT_EQ(findDialogLayout(dialog.id), dialog.layout);
    EXPECT_EQ(findDialogLayout(kAnyModule, dialog.id), dialog.layout);
    EXPECT_EQ(findDialogLayout(nullptr, dialog.id), dialog.layout);
  }
}

TEST(SelfRegisteringResources, TheKeyMenuIsFoundByItsId) {
  EXPECT_EQ(kGradientMenu.id, 169);
  EXPECT_EQ(findMenuTemplate(169), &kGradientMenu);
  EXPECT_EQ(findMenuTemplate(170), nullptr);
}

// The standalone library's rollout 101 is its own, registered by the library under its module
// handle: it never stands in for the noise map's dialog of the same id.
TEST(SelfRegisteringResources, ALibrarysOwnDialogIsNotModuleLess) {
  EXPECT_EQ(VarionLibraryParamsDialog().id, 101);
  EXPECT_EQ(findDialogLayout(101), &kNoiseParamsDialog);
  const DialogLayout* own[] = {&VarionLibraryParamsDialog()};
  RegisterModuleDialogs(kAnyModule, own);
  EXPECT_EQ(findDialogLayout(kAnyModule, 101), &VarionLibraryParamsDialog());
  EXPECT_EQ(findDialogLayout(nullptr, 101), &kNoiseParamsDialog);
  UnregisterModuleDialogs(kAnyModule);
  EXPECT_EQ(findDialogLayout(kAnyModule, 101), &kNoiseParamsDialog);
}

const DialogControl kStandInControls[] = {{1, DialogControlKind::Button, "Stand-in", 4, 4, 60, 14}};
const DialogLayout kStandIn{108, 100, 30, kStandInControls};
const MenuEntry kStandInEntries[] = {{7, "Stand-in", {}}};
const MenuTemplate kStandInMenu{169, kStandInEntries};

// A layout registered for a while stands in front of the dialog of its id and gives way to it
// again when its registration ends; so does a menu.
TEST(SelfRegisteringResources, ARegistrationForAWhileStandsInFront) {
  {
    const DialogLayoutRegistration layout(kStandIn);
    const MenuTemplateRegistration menu(kStandInMenu);
    EXPECT_EQ(findDialogLayout(108), &kStandIn);
    EXPECT_EQ(findDialogLayout(kAnyModule, 108), &kStandIn);
    EXPECT_EQ(findMenuTemplate(169), &kStandInMenu);
    {
      const DialogLayoutRegistration again(kNoiseMapParamsDialog);
      EXPECT_EQ(findDialogLayout(108), &kNoiseMapParamsDialog) << "the later one is in front";
    }
    EXPECT_EQ(findDialogLayout(108), &kStandIn);
  }
  EXPECT_EQ(findDialogLayout(108), &kNoiseMapParamsDialog);
  EXPECT_EQ(findMenuTemplate(169), &kGradientMenu);
}

}  // namespace
