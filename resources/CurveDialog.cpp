#include "resources/CurveDialog.h"

#include "sdk/DialogLayouts.h"

namespace {

using K = DialogControlKind;

constexpr DialogControl kControls[] = {
    {kUnnamedControl, K::Static, "Use function curve:", 6, 4, 70, 8},
    {1032, K::Check, "", 78, 3, 10, 10},
    {1008, K::Static, "", 6, 14, 206, 130},
};

}  // namespace

const DialogLayout kCurveDialogLayout{104, 217, 148, kControls};

namespace {

// Findable by dialog id from the moment the library holding it is loaded.
const DialogLayoutRegistration registeredCurveDialogLayout(kCurveDialogLayout);

}  // namespace
