/*
 * Describes the coordinate block's rollout as a constant control table and registers its layout
 * under dialog id 112 during static initialization. The Transform and Variance groups repeat the
 * same columns for X, Y and Z, with rows 13 units apart, so a change to one row usually has to be
 * made in its siblings too. The degree and plus-minus signs are written as escapes, which keeps
 * the source plain ASCII while the compiler picks their bytes from its execution character set.
 */
#include "resources/MappingDialog.h"

#include "sdk/DialogLayouts.h"

namespace {

using K = DialogControlKind;
// Goes into the id column of captions and frames. For the fields, a spinner's id is its edit's id
// plus one, as in 1072 and 1073, except for the seed, which pairs 1015 with 1017.
constexpr int N = kUnnamedControl;

// Columns of the transform rows: offset, size, tiling, angle; each field an edit and spinner.
constexpr DialogControl kControls[] = {
    {N, K::Static, "Type:", 6, 6, 22, 8},
    {1018, K::Combo, "", 30, 4, 110, 60},
    {N, K::Static, "Channel:", 146, 6, 30, 8},
    {1510, K::Edit, "", 178, 4, 24, 12},
    {1511, K::Spinner, "", 202, 4, 8, 12},

    {N, K::Group, "Transform", 4, 20, 209, 60},
    {N, K::Static, "Offset", 22, 30, 40, 8},
    {N, K::Static, "Size", 68, 30, 40, 8},
    {N, K::Static, "Tiling", 114, 30, 46, 8},
    {N, K::Static, "Angle \u00b0", 166, 30, 40, 8},
    {N, K::Static, "X:", 8, 42, 12, 8},
    {1072, K::Edit, "", 22, 40, 36, 12},
    {1073, K::Spinner, "", 58, 40, 8, 12},
    {1055, K::Edit, "", 68, 40, 36, 12},
    {1056, K::Spinner, "", 104, 40, 8, 12},
    {1065, K::Combo, "", 114, 40, 46, 60},
    {1057, K::Edit, "", 166, 40, 36, 12},
    {1058, K::Spinner, "", 202, 40, 8, 12},
    {N, K::Static, "Y:", 8, 55, 12, 8},
    {1053, K::Edit, "", 22, 53, 36, 12},
    {1054, K::Spinner, "", 58, 53, 8, 12},
    {1059, K::Edit, "", 68, 53, 36, 12},
    {1060, K::Spinner, "", 104, 53, 8, 12},
    {1066, K::Combo, "", 114, 53, 46, 60},
    {1061, K::Edit, "", 166, 53, 36, 12},
    {1062, K::Spinner, "", 202, 53, 8, 12},
    {N, K::Static, "Z:", 8, 68, 12, 8},
    {1063, K::Edit, "", 22, 66, 36, 12},
    {1064, K::Spinner, "", 58, 66, 8, 12},
    {1067, K::Edit, "", 68, 66, 36, 12},
    {1068, K::Spinner, "", 104, 66, 8, 12},
    {1071, K::Combo, "", 114, 66, 46, 60},
    {1069, K::Edit, "", 166, 66, 36, 12},
    {1070, K::Spinner, "", 202, 66, 8, 12},

    {N, K::Group, "Variance", 4, 82, 209, 60},
    {N, K::Static, "Offset", 22, 92, 40, 8},
    {N, K::Static, "Size", 68, 92, 40, 8},
    {N, K::Static, "Angle \u00b0", 166, 92, 40, 8},
    {N, K::Static, "\u00b1X:", 6, 104, 14, 8},
    {1094, K::Edit, "", 22, 102, 36, 12},
    {1095, K::Spinner, "", 58, 102, 8, 12},
    {1096, K::Edit, "", 68, 102, 36, 12},
    {1097, K::Spinner, "", 104, 102, 8, 12},
    {1098, K::Edit, "", 166, 102, 36, 12},
    {1099, K::Spinner, "", 202, 102, 8, 12},
    {N, K::Static, "\u00b1Y:", 6, 117, 14, 8},
    {1101, K::Edit, "", 22, 115, 36, 12},
    {1102, K::Spinner, "", 58, 115, 8, 12},
    {1103, K::Edit, "", 68, 115, 36, 12},
    {1104, K::Spinner, "", 104, 115, 8, 12},
    {1105, K::Edit, "", 166, 115, 36, 12},
    {1106, K::Spinner, "", 202, 115, 8, 12},
    {N, K::Static, "\u00b1Z:", 6, 130, 14, 8},
    {1108, K::Edit, "", 22, 128, 36, 12},
    {1109, K::Spinner, "", 58, 128, 8, 12},
    {1110, K::Edit, "", 68, 128, 36, 12},
    {1111, K::Spinner, "", 104, 128, 8, 12},
    {1112, K::Edit, "", 166, 128, 36, 12},
    {1113, K::Spinner, "", 202, 128, 8, 12},
    {1115, K::CheckButton, "", 120, 102, 14, 38},

    {N, K::Static, "Seed:", 6, 148, 20, 8},
    {1015, K::Edit, "", 26, 146, 30, 12},
    {1017, K::Spinner, "", 56, 146, 8, 12},
    {N, K::Static, "Material:", 70, 148, 30, 8},
    {1093, K::Check, "", 100, 147, 10, 10},
    {N, K::Static, "Object:", 114, 148, 26, 8},
    {1033, K::Check, "", 140, 147, 10, 10},
    {N, K::Static, "Particle:", 154, 148, 30, 8},
    {1034, K::Check, "", 184, 147, 10, 10},

    {N, K::Static, "ZelkanMaps 3.01", 6, 157, 60, 8},
    {N, K::Static, "Filtering strength;", 100, 157, 66, 8},
    {1074, K::Edit, "", 166, 155, 36, 10},
    {1075, K::Spinner, "", 202, 155, 8, 10},
};

}  // namespace

// The height of 166 is tight: the filtering edit starts at 155 and is 10 high, ending at 165,
// whereas the 12 units of the other edits would reach 167. The Variance group has no tiling
// column; check button 1115 stands in that space and is 38 high, so it covers 102 to 140, exactly
// the span of the three rows beside it.
const DialogLayout kMappingDialogLayout{112, 217, 166, kControls};

namespace {

// Findable by dialog id from the moment the library holding it is loaded.
const DialogLayoutRegistration registeredMappingDialogLayout(kMappingDialogLayout);

}  // namespace
