/*
 * Describes the noise map's two rollouts as constant control tables: one with the values
 * themselves, the other with a map button and a check box for each value that can be driven by a
 * map. Each table is wrapped in its own layout with its own id and size, and two static objects
 * register them during static initialization. The dialogs reuse control ids for different
 * purposes, so code that handles a control must know which of the two it belongs to.
 */
#include "resources/NoiseDialogs.h"

#include "sdk/DialogLayouts.h"

namespace {

using K = DialogControlKind;
// Goes into the id column of captions and group frames. In the first table a spinner's id is its
// edit's id plus one, as in 1506 and 1507, except for Size, where edit 1050 goes with spinner
// 1049.
constexpr int N = kUnnamedControl;

// clang-format off
constexpr DialogControl kParamsControls[] = {
    {N, K::Group, "General", 4, 2, 209, 26},
    {N, K::Static, "Size:", 8, 14, 18, 8},
    {1050, K::Edit, "", 28, 12, 36, 12},
    {1049, K::Spinner, "", 64, 12, 8, 12},
    {N, K::Static, "Low:", 78, 14, 16, 8},
    {1506, K::Edit, "", 96, 12, 36, 12},
    {1507, K::Spinner, "", 132, 12, 8, 12},
    {N, K::Static, "High:", 146, 14, 18, 8},
    {1508, K::Edit, "", 166, 12, 36, 12},
    {1509, K::Spinner, "", 202, 12, 8, 12},

    {N, K::Group, "Noise Function", 4, 30, 209, 86},
    {N, K::Static, "UVW:", 8, 42, 40, 8},
    {1007, K::List, "", 50, 40, 70, 30},
    {N, K::Static, "Noise Type:", 8, 74, 40, 8},
    {1003, K::List, "", 50, 72, 70, 40},
    {N, K::Static, "Phase:", 126, 42, 26, 8},
    {1055, K::Edit, "", 156, 40, 36, 12},
    {1056, K::Spinner, "", 192, 40, 8, 12},
    {N, K::Static, "Spread:", 126, 56, 26, 8},
    {1059, K::Edit, "", 156, 54, 36, 12},
    {1060, K::Spinner, "", 192, 54, 8, 12},
    {N, K::Static, "F1:", 126, 70, 12, 8},
    {1065, K::Edit, "", 140, 68, 22, 12},
    {1066, K::Spinner, "", 162, 68, 8, 12},
    {N, K::Static, "F2:", 172, 70, 12, 8},
    {1067, K::Edit, "", 186, 68, 18, 12},
    {1068, K::Spinner, "", 204, 68, 8, 12},
    {N, K::Static, "F3:", 126, 84, 12, 8},
    {1069, K::Edit, "", 140, 82, 22, 12},
    {1070, K::Spinner, "", 162, 82, 8, 12},
    {N, K::Static, "F4:", 172, 84, 12, 8},
    {1071, K::Edit, "", 186, 82, 18, 12},
    {1072, K::Spinner, "", 204, 82, 8, 12},
    {N, K::Static, "Distance:", 126, 98, 30, 8},
    {1004, K::List, "", 156, 96, 54, 18},

    {N, K::Group, "Noise Fractal", 4, 118, 209, 62},
    {N, K::Static, "Fractal Type:", 8, 130, 44, 8},
    {1005, K::List, "", 8, 140, 90, 38},
    {N, K::Static, "Levels:", 104, 130, 40, 8},
    {1057, K::Edit, "", 156, 128, 36, 12},
    {1058, K::Spinner, "", 192, 128, 8, 12},
    {N, K::Static, "Offset:", 104, 142, 40, 8},
    {1510, K::Edit, "", 156, 140, 36, 12},
    {1511, K::Spinner, "", 192, 140, 8, 12},
    {N, K::Static, "Gain:", 104, 154, 40, 8},
    {1512, K::Edit, "", 156, 152, 36, 12},
    {1513, K::Spinner, "", 192, 152, 8, 12},
    {N, K::Static, "Lacunarity:", 104, 166, 40, 8},
    {1514, K::Edit, "", 156, 164, 36, 12},
    {1515, K::Spinner, "", 192, 164, 8, 12},
    {N, K::Static, "Exponent:", 8, 180, 40, 8},
    {1516, K::Edit, "", 50, 178, 36, 12},
    {1517, K::Spinner, "", 86, 178, 8, 12},

    {N, K::Group, "Mix", 4, 194, 209, 38},
    {N, K::Static, "Color #1", 8, 206, 30, 8},
    {1047, K::ColorSwatch, "", 40, 204, 30, 12},
    {1051, K::MapButton, "", 74, 204, 116, 12},
    {1640, K::Check, "", 196, 205, 10, 10},
    {N, K::Static, "Color #2", 8, 220, 30, 8},
    {1048, K::ColorSwatch, "", 40, 218, 30, 12},
    {1052, K::MapButton, "", 74, 218, 116, 12},
    {1641, K::Check, "", 196, 219, 10, 10},

    {N, K::Group, "Distortion", 4, 234, 209, 38},
    {N, K::Static, "Use distortion:", 8, 246, 50, 8},
    {1643, K::Check, "", 60, 245, 10, 10},
    {1053, K::MapButton, "", 74, 244, 134, 12},
    {N, K::Static, "Strength:", 8, 260, 32, 8},
    {1063, K::Edit, "", 40, 258, 22, 12},
    {1064, K::Spinner, "", 62, 258, 8, 12},
    {1036, K::MapButton, "", 74, 258, 134, 12},
};

// One row per map: its label, its map button and its check box.
constexpr DialogControl kMapParamsControls[] = {
    {N, K::Static, "Size", 8, 6, 60, 8},           {1033, K::MapButton, "", 70, 4, 120, 12},  {1640, K::Check, "", 196, 5, 10, 10},
    {N, K::Static, "Treshold low", 8, 20, 60, 8},  {1034, K::MapButton, "", 70, 18, 120, 12}, {1641, K::Check, "", 196, 19, 10, 10},
    {N, K::Static, "Treshold high", 8, 34, 60, 8}, {1035, K::MapButton, "", 70, 32, 120, 12}, {1644, K::Check, "", 196, 33, 10, 10},
    {N, K::Static, "Phase", 8, 48, 60, 8},         {1036, K::MapButton, "", 70, 46, 120, 12}, {1642, K::Check, "", 196, 47, 10, 10},
    {N, K::Static, "Spread", 8, 62, 60, 8},        {1037, K::MapButton, "", 70, 60, 120, 12}, {1643, K::Check, "", 196, 61, 10, 10},
    {N, K::Static, "F1", 8, 76, 60, 8},            {1038, K::MapButton, "", 70, 74, 120, 12}, {1645, K::Check, "", 196, 75, 10, 10},
    {N, K::Static, "F2", 8, 90, 60, 8},            {1039, K::MapButton, "", 70, 88, 120, 12}, {1646, K::Check, "", 196, 89, 10, 10},
    {N, K::Static, "F3", 8, 104, 60, 8},           {1040, K::MapButton, "", 70, 102, 120, 12}, {1647, K::Check, "", 196, 103, 10, 10},
    {N, K::Static, "F4", 8, 118, 60, 8},           {1041, K::MapButton, "", 70, 116, 120, 12}, {1648, K::Check, "", 196, 117, 10, 10},
    {N, K::Static, "Levels", 8, 132, 60, 8},       {1042, K::MapButton, "", 70, 130, 120, 12}, {1649, K::Check, "", 196, 131, 10, 10},
    {N, K::Static, "Offset", 8, 146, 60, 8},       {1043, K::MapButton, "", 70, 144, 120, 12}, {1650, K::Check, "", 196, 145, 10, 10},
    {N, K::Static, "Gain", 8, 160, 60, 8},         {1044, K::MapButton, "", 70, 158, 120, 12}, {1651, K::Check, "", 196, 159, 10, 10},
    {N, K::Static, "Lacunarity", 8, 174, 60, 8},   {1045, K::MapButton, "", 70, 172, 120, 12}, {1652, K::Check, "", 196, 173, 10, 10},
    {N, K::Static, "Exponent", 8, 188, 60, 8},     {1046, K::MapButton, "", 70, 186, 120, 12}, {1653, K::Check, "", 196, 187, 10, 10},
};
// clang-format on

}  // namespace

// The last group starts at 234 and is 38 high, so it ends at 272, inside the height of 276. The
// width also limits the fields: F2 and F4 have edits 18 wide instead of 22, because 186 + 18 + 8
// for the spinner gives 212, just inside the group's right edge at 213. The strength map button is
// 1036 here, not 1055 as in dialogs 103 and 106, since 1055 is the Phase edit in this one.
const DialogLayout kNoiseParamsDialog{101, 217, 276, kParamsControls};
// Button ids follow the rows, from 1033 for Size to 1046 for Exponent, but the check box ids do
// not quite: rows three to five, "Treshold high", Phase and Spread, use 1644, 1642 and 1643.
// Computing a check box id as 1640 plus the row index would therefore mix up these three. The 14
// rows are 14 units apart, so the last starts at 4 + 13 * 14 = 186 and ends at 198, which leaves
// no room for another within 202.
const DialogLayout kNoiseMapParamsDialog{108, 217, 202, kMapParamsControls};

namespace {

// Findable by dialog id from the moment the library holding them is loaded.
const DialogLayoutRegistration registeredNoiseParamsDialog(kNoiseParamsDialog);
// A registration object holds a single layout, so the second dialog needs its own. At exit the two
// are destroyed in reverse order, this one first.
const DialogLayoutRegistration registeredNoiseMapParamsDialog(kNoiseMapParamsDialog);

}  // namespace
