/*
 * Describes a dialog as a constant table of controls, wraps it with the dialog's id and size, and
 * passes it to a registration object during static initialization.
 */
#include "sdk/TextureOutputDialog.h"

#include "sdk/DialogLayouts.h"

namespace {

using K = DialogControlKind;

// Each edit starts at x 72 and is 36 wide, so its spinner sits flush at 72 + 36 = 108.
constexpr DialogControl kControls[] = {
    {kUnnamedControl, K::Static, "Output Amount:", 8, 6, 60, 8},
    {9101, K::Edit, "", 72, 4, 36, 12},
    {9102, K::Spinner, "", 108, 4, 8, 12},
    {kUnnamedControl, K::Static, "RGB Level:", 8, 22, 60, 8},
    {9103, K::Edit, "", 72, 20, 36, 12},
    {9104, K::Spinner, "", 108, 20, 8, 12},
    {kUnnamedControl, K::Static, "RGB Offset:", 8, 38, 60, 8},
    {9105, K::Edit, "", 72, 36, 36, 12},
    {9106, K::Spinner, "", 108, 36, 8, 12},
    {kUnnamedControl, K::Static, "Bump Amount:", 8, 54, 60, 8},
    {9110, K::Edit, "", 72, 52, 36, 12},
    {9111, K::Spinner, "", 108, 52, 8, 12},
    {9107, K::Check, "Invert", 130, 4, 70, 10},
    {9108, K::Check, "Clamp", 130, 20, 70, 10},
    {9109, K::Check, "Alpha from RGB Intensity", 130, 36, 80, 10},
};

}  // namespace

// Defined before the registration object because objects in one file are initialized in order of
// definition.
const DialogLayout kTextureOutputDialog{9100, 217, 70, kControls};

namespace {

// Findable by dialog id from the moment the library holding it is loaded.
const DialogLayoutRegistration registeredTextureOutputDialog(kTextureOutputDialog);

}  // namespace
