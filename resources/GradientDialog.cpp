/*
 * Describes the gradient map's rollout as constant data: a table of controls, each with id, kind,
 * caption and rectangle, wrapped in a layout that carries the dialog id and size. Groups run from
 * top to bottom in table order, with the controls of a group listed after its frame. A static
 * object then registers the layout, which makes it available to a lookup by id. The key editor is
 * a custom control, so its row has one more field, the window class name.
 */
#include "resources/GradientDialog.h"

#include "sdk/DialogLayouts.h"

namespace {

using K = DialogControlKind;
// Fills the id column of captions and group frames; the other controls have numbers that are
// unique within this dialog only. For example, 1053 is the "Max:" spinner here but a map button in
// dialog 106.
constexpr int N = kUnnamedControl;

// clang-format off
constexpr DialogControl kControls[] = {
    {N, K::Group, "Key parameters", 2, 2, 213, 40},
    {N, K::Static, "Number:", 8, 14, 28, 8},
    {1048, K::Edit, "", 38, 12, 28, 12},
    {1049, K::Spinner, "", 66, 12, 8, 12},
    {N, K::Static, "Position:", 80, 14, 30, 8},
    {1046, K::Edit, "", 112, 12, 36, 12},
    {1047, K::Spinner, "", 148, 12, 8, 12},
    {N, K::Static, "Color:", 162, 14, 20, 8},
    {1045, K::ColorSwatch, "", 184, 12, 26, 12},
    {N, K::Static, "Map:", 8, 28, 28, 8},
    {1044, K::MapButton, "", 38, 26, 172, 12},
    {kGradientEditorControl, K::Custom, "", 2, 44, 213, 40, kGradientEditorClass},

    {N, K::Group, "Gradient", 2, 86, 213, 58},
    {N, K::Static, "Type:", 8, 98, 50, 8},
    {1050, K::Combo, "", 60, 96, 100, 60},
    {N, K::Static, "UVW Type:", 8, 112, 50, 8},
    {1058, K::Combo, "", 60, 110, 100, 60},
    {N, K::Static, "Interpolation:", 8, 126, 50, 8},
    {1054, K::Combo, "", 60, 124, 100, 60},
    {N, K::Static, "Reverse:", 166, 98, 30, 8},
    {1076, K::Check, "", 200, 98, 10, 10},

    {N, K::Group, "Gradient Range", 2, 146, 213, 30},
    {N, K::Static, "Range:", 8, 160, 24, 8},
    {1077, K::Combo, "", 34, 158, 50, 60},
    {N, K::Static, "Min:", 90, 160, 16, 8},
    {1016, K::Edit, "", 108, 158, 34, 12},
    {1052, K::Spinner, "", 142, 158, 8, 12},
    {N, K::Static, "Max:", 154, 160, 16, 8},
    {1018, K::Edit, "", 172, 158, 34, 12},
    {1053, K::Spinner, "", 206, 158, 8, 12},

    {N, K::Group, "Normal / Distance", 2, 178, 213, 44},
    {N, K::Static, "Normal:", 8, 190, 30, 8},
    {1059, K::Combo, "", 40, 188, 70, 60},
    {N, K::Static, "Object:", 116, 190, 26, 8},
    {1057, K::Button, "None", 144, 188, 66, 12},
    {N, K::Static, "Fall off:", 8, 206, 30, 8},
    {1060, K::Combo, "", 40, 204, 90, 60},
    {N, K::Static, "IOR:", 136, 206, 18, 8},
    {1019, K::Edit, "", 156, 204, 42, 12},
    {1055, K::Spinner, "", 198, 204, 8, 12},

    {N, K::Group, "Mapped", 2, 224, 213, 22},
    {N, K::Static, "Map:", 8, 234, 20, 8},
    {1056, K::MapButton, "", 30, 232, 180, 12},

    {N, K::Group, "Random", 2, 248, 213, 30},
    {N, K::Static, "Seed:", 8, 262, 20, 8},
    {1015, K::Edit, "", 30, 260, 34, 12},
    {1017, K::Spinner, "", 64, 260, 8, 12},
    {N, K::Static, "MatID:", 78, 262, 22, 8},
    {1051, K::Check, "", 100, 262, 10, 10},
    {N, K::Static, "Obj.:", 114, 262, 18, 8},
    {1033, K::Check, "", 132, 262, 10, 10},
    {N, K::Static, "Particle:", 146, 262, 30, 8},
    {1034, K::Check, "", 176, 262, 10, 10},
    {N, K::Static, "Tile:", 188, 262, 16, 8},
    {1035, K::Check, "", 204, 262, 10, 10},

    {N, K::Group, "Distortion", 2, 280, 213, 26},
    {1063, K::Check, "", 8, 292, 10, 10},
    {N, K::Static, "Str:", 22, 292, 14, 8},
    {1020, K::Edit, "", 38, 290, 34, 12},
    {1062, K::Spinner, "", 72, 290, 8, 12},
    {N, K::Static, "Distortion:", 86, 292, 36, 8},
    {1061, K::MapButton, "", 124, 290, 86, 12},
};
// clang-format on

}  // namespace

// The height of 308 leaves two units below the last group, which starts at 280 and is 26 high, so
// a further group needs a larger value. Combo heights do not show the row spacing: 1050 covers 96
// to 156, although the next combo starts at 110.
const DialogLayout kGradientParamsDialog{109, 217, 308, kControls};

namespace {

// Findable by dialog id from the moment the library holding it is loaded.
const DialogLayoutRegistration registeredGradientParamsDialog(kGradientParamsDialog);

}  // namespace
