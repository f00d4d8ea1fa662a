/*
 * Describes the tile map's two rollouts as constant control tables: a long one for pattern,
 * colors, per-tile mapping, custom bond pattern and distortion, and a short one with the maps for
 * the two radius values. Each table becomes a layout with its own dialog id and size, and static
 * objects register both during static initialization. Captions and plus-minus signs are fixed
 * here, while the list boxes get their items later. Edit 1059, for the custom bond pattern, is the
 * only edit without a spinner.
 */
#include "resources/TileDialogs.h"

#include "sdk/DialogLayouts.h"

namespace {

using K = DialogControlKind;
// Goes into the id column of captions and group frames. Do not derive a spinner's id from its
// edit's here: Size pairs 1020 with 1022 and the tile width variation pairs 1036 with 1043, while
// Tile height pairs 1024 with 1025.
constexpr int N = kUnnamedControl;

// The list boxes start empty: the rollout's procedure fills them from the string table.
// clang-format off
constexpr DialogControl kParamsControls[] = {
    {N, K::Group, "Tiling", 4, 2, 209, 118},
    {N, K::Static, "Pattern:", 8, 15, 60, 8},
    {1018, K::List, "", 70, 13, 138, 12},
    {N, K::Static, "Size:", 8, 28, 60, 8},
    {1020, K::Edit, "", 70, 26, 32, 12},
    {1022, K::Spinner, "", 102, 26, 8, 12},
    {N, K::Static, "Tile width:", 8, 41, 60, 8},
    {1021, K::Edit, "", 70, 39, 32, 12},
    {1023, K::Spinner, "", 102, 39, 8, 12},
    {N, K::Static, "\u00b1 %:", 140, 41, 24, 8},
    {1036, K::Edit, "", 166, 39, 32, 12},
    {1043, K::Spinner, "", 198, 39, 8, 12},
    {N, K::Static, "Tile height:", 8, 54, 60, 8},
    {1024, K::Edit, "", 70, 52, 32, 12},
    {1025, K::Spinner, "", 102, 52, 8, 12},
    {N, K::Static, "\u00b1 %:", 140, 54, 24, 8},
    {1038, K::Edit, "", 166, 52, 32, 12},
    {1044, K::Spinner, "", 198, 52, 8, 12},
    {N, K::Static, "Edge width:", 8, 67, 60, 8},
    {1026, K::Edit, "", 70, 65, 32, 12},
    {1027, K::Spinner, "", 102, 65, 8, 12},
    {N, K::Static, "\u00b1 %:", 140, 67, 24, 8},
    {1040, K::Edit, "", 166, 65, 32, 12},
    {1045, K::Spinner, "", 198, 65, 8, 12},
    {N, K::Static, "Edge height:", 8, 80, 60, 8},
    {1028, K::Edit, "", 70, 78, 32, 12},
    {1029, K::Spinner, "", 102, 78, 8, 12},
    {N, K::Static, "\u00b1 %:", 140, 80, 24, 8},
    {1041, K::Edit, "", 166, 78, 32, 12},
    {1042, K::Spinner, "", 198, 78, 8, 12},
    {N, K::Static, "Soften:", 8, 93, 60, 8},
    {1019, K::List, "", 70, 91, 50, 12},
    {N, K::Static, "Soften radius:", 122, 93, 44, 8},
    {1069, K::Edit, "", 166, 91, 32, 12},
    {1070, K::Spinner, "", 198, 91, 8, 12},
    {N, K::Static, "Round corners:", 8, 106, 60, 8},
    {1647, K::Check, "", 70, 106, 10, 10},
    {N, K::Static, "Round radius:", 122, 106, 44, 8},
    {1071, K::Edit, "", 166, 104, 32, 12},
    {1072, K::Spinner, "", 198, 104, 8, 12},

    {N, K::Group, "Colors", 4, 122, 209, 52},
    {N, K::Static, "Color #1", 8, 136, 30, 8},
    {1047, K::ColorSwatch, "", 40, 134, 30, 12},
    {1051, K::MapButton, "", 74, 134, 110, 12},
    {1640, K::Check, "", 188, 135, 10, 10},
    {N, K::Static, "Color #2", 8, 149, 30, 8},
    {1049, K::ColorSwatch, "", 40, 147, 30, 12},
    {1054, K::MapButton, "", 74, 147, 110, 12},
    {1644, K::Check, "", 188, 148, 10, 10},
    {1056, K::CheckButton, "", 200, 153, 10, 12},
    {N, K::Static, "Edge", 8, 162, 30, 8},
    {1048, K::ColorSwatch, "", 40, 160, 30, 12},
    {1052, K::MapButton, "", 74, 160, 110, 12},
    {1641, K::Check, "", 188, 161, 10, 10},

    {N, K::Group, "Tile UV Mapping (Color #1 and #2)", 4, 176, 209, 136},
    {N, K::Static, "Enable tile mapping:", 8, 190, 70, 8},
    {1648, K::Check, "", 80, 190, 10, 10},
    {N, K::Static, "Channel:", 130, 190, 34, 8},
    {1073, K::Edit, "", 166, 188, 32, 12},
    {1074, K::Spinner, "", 198, 188, 8, 12},
    {N, K::Static, "Auto scaling:", 8, 203, 60, 8},
    {1039, K::List, "", 70, 201, 138, 12},
    {N, K::Static, "Random offset", 8, 216, 50, 8},
    {N, K::Static, "\u00b1X:", 60, 216, 14, 8},
    {1094, K::Edit, "", 76, 214, 32, 12},
    {1095, K::Spinner, "", 108, 214, 8, 12},
    {N, K::Static, "\u00b1Y:", 130, 216, 14, 8},
    {1101, K::Edit, "", 146, 214, 32, 12},
    {1102, K::Spinner, "", 178, 214, 8, 12},
    {N, K::Static, "Random size", 8, 229, 50, 8},
    {N, K::Static, "+X:", 60, 229, 14, 8},
    {1096, K::Edit, "", 76, 227, 32, 12},
    {1097, K::Spinner, "", 108, 227, 8, 12},
    {N, K::Static, "+Y:", 130, 229, 14, 8},
    {1103, K::Edit, "", 146, 227, 32, 12},
    {1104, K::Spinner, "", 178, 227, 8, 12},
    {1115, K::CheckButton, "", 190, 227, 10, 12},
    {N, K::Static, "Random rotation", 8, 242, 60, 8},
    {1037, K::List, "", 70, 240, 70, 12},
    {1105, K::Edit, "", 146, 240, 32, 12},
    {1106, K::Spinner, "", 178, 240, 8, 12},
    {N, K::Static, "Random flip x-axis:", 8, 255, 70, 8},
    {1078, K::Check, "", 80, 255, 10, 10},
    {N, K::Static, "Random flip y-axis:", 106, 255, 70, 8},
    {1651, K::Check, "", 178, 255, 10, 10},
    {N, K::Static, "Center mapping for solid", 8, 267, 201, 8},
    {N, K::Static, "color for each tile.", 8, 275, 201, 8},
    {N, K::Static, "Enable center mapping:", 8, 286, 80, 8},
    {1649, K::Check, "", 90, 286, 10, 10},
    {N, K::Static, "Channel:", 130, 286, 34, 8},
    {1075, K::Edit, "", 166, 284, 32, 12},
    {1076, K::Spinner, "", 198, 284, 8, 12},
    {N, K::Static, "Randomize Pellion and ZelkanGradient:", 8, 299, 140, 8},
    {1653, K::Check, "", 150, 299, 10, 10},

    {N, K::Group, "Custom Bond Pattern", 4, 314, 209, 46},
    {1059, K::Edit, "", 8, 326, 201, 12},
    {N, K::Static, "offset, height, width1, width2, ... / offset, height, width1 ...", 8, 340, 201, 8},
    {N, K::Static, "Negative offset will be multiplied by row number try: -.25,1,1", 8, 349, 201, 8},

    {N, K::Group, "Distortion", 4, 362, 209, 42},
    {N, K::Static, "Use distortion:", 8, 376, 60, 8},
    {1643, K::Check, "", 70, 376, 10, 10},
    {1053, K::MapButton, "", 98, 374, 110, 12},
    {N, K::Static, "Strength:", 8, 390, 60, 8},
    {1063, K::Edit, "", 70, 388, 20, 12},
    {1064, K::Spinner, "", 90, 388, 8, 12},
    {1055, K::MapButton, "", 98, 388, 110, 12},
};

// One row for each mappable value: caption, map button, check box. Ids 1640 and 1641 also occur in
// the main table, as the check boxes of "Color #1" and "Edge", so they identify a control only
// together with the dialog.
constexpr DialogControl kMapParamsControls[] = {
    {N, K::Static, "Soften radius", 8, 3, 60, 8},
    {1033, K::MapButton, "", 70, 1, 110, 12},
    {1640, K::Check, "", 186, 2, 10, 10},
    {N, K::Static, "Round radius", 8, 15, 60, 8},
    {1034, K::MapButton, "", 70, 13, 110, 12},
    {1641, K::Check, "", 186, 14, 10, 10},
};
// clang-format on

}  // namespace

// The last group starts at 362 and is 42 high, ending at 404, so a further group needs more than
// the height of 407. The color rows do not match the noise dialog's ids: 1048, 1052 and 1641
// belong to "Color #2" there but to "Edge" here, where "Color #2" has 1049, 1054 and 1644. Check
// button 1056 covers 153 to 165 and so straddles the "Color #2" and "Edge" rows.
const DialogLayout kTileParamsDialog{103, 217, 407, kParamsControls};
// The rows are 12 units apart, as high as their buttons, so the buttons touch: 1 to 13, then 13 to
// 25. A third row would end at 37, beyond the height of 27.
const DialogLayout kTileMapParamsDialog{107, 217, 27, kMapParamsControls};

namespace {

// Findable by dialog id from the moment the library holding them is loaded.
const DialogLayoutRegistration registeredTileParamsDialog(kTileParamsDialog);
// The layout is defined above in the same file, so it is initialized before its address is
// registered.
const DialogLayoutRegistration registeredTileMapParamsDialog(kTileMapParamsDialog);

}  // namespace
