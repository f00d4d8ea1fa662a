#include "resources/DistortionDialog.h"

#include "sdk/DialogLayouts.h"

namespace {

using K = DialogControlKind;
constexpr int N = kUnnamedControl;

// clang-format off
constexpr DialogControl kControls[] = {
    {1033, K::MapButton, "", 4, 4, 209, 14},

    {N, K::Group, "Distortion", 4, 24, 209, 50},
    {N, K::Static, "Use distortion:", 10, 38, 52, 8},
    {1643, K::Check, "", 64, 37, 10, 10},
    {1053, K::MapButton, "", 80, 36, 128, 12},
    {N, K::Static, "Strength:", 10, 56, 32, 8},
    {1063, K::Edit, "", 44, 54, 26, 12},
    {1064, K::Spinner, "", 70, 54, 8, 12},
    {1055, K::MapButton, "", 80, 54, 128, 12},
};
// clang-format on

}  // namespace

const DialogLayout kDistortionParamsDialog{106, 217, 79, kControls};

namespace {

// Findable by dialog id from the moment the library holding it is loaded.
const DialogLayoutRegistration registeredDistortionParamsDialog(kDistortionParamsDialog);

}  // namespace
