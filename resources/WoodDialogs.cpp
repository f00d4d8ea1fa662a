/*
 * Describes two dialogs, 102 and 105, as constant control tables and registers both during static
 * initialization. Dialog 102 holds the value fields, colour swatches and distortion controls;
 * dialog 105 has a map button and a check box for each of sixteen values. Both tables use the same
 * row form: id, kind, text, x, y, width, height. The ids are unique only within one dialog: 1047
 * is a colour swatch in 102 but the "Grain strength" map button in 105, and 1643 is the distortion
 * check box in 102 but the "Width variation" one in 105. Code that looks up a control therefore
 * has to know which dialog it is in.
 */
#include "resources/WoodDialogs.h"

#include "sdk/DialogLayouts.h"

namespace {

using K = DialogControlKind;
// Marks group boxes and labels, which have no id. In the first table a spinner's id is its edit's
// id plus one, as in 1013 and 1014, except for the seed: its edit is 1015 and its spinner 1017,
// because 1016 is the wood type list. A spinner also starts where its edit ends, for example at 38
// + 28 = 66, so the two must be moved or resized together.
constexpr int N = kUnnamedControl;

// clang-format off
constexpr DialogControl kParamsControls[] = {
    {N, K::Group, "Wood", 4, 2, 209, 28},
    {N, K::Static, "Seed:", 8, 16, 30, 8},
    {1015, K::Edit, "", 38, 14, 28, 12},
    {1017, K::Spinner, "", 66, 14, 8, 12},
    {N, K::Static, "Wood type:", 76, 16, 36, 8},
    {1016, K::Combo, "", 114, 14, 96, 60},
    {N, K::Group, "General", 4, 32, 209, 42},
    {N, K::Static, "Size:", 8, 46, 30, 8},
    {1013, K::Edit, "", 38, 44, 28, 12},
    {1014, K::Spinner, "", 66, 44, 8, 12},
    {N, K::Static, "Low:", 76, 46, 30, 8},
    {1059, K::Edit, "", 106, 44, 28, 12},
    {1060, K::Spinner, "", 134, 44, 8, 12},
    {N, K::Static, "High:", 144, 46, 30, 8},
    {1061, K::Edit, "", 174, 44, 28, 12},
    {1062, K::Spinner, "", 202, 44, 8, 12},
    {N, K::Static, "Skew:", 8, 60, 30, 8},
    {1073, K::Edit, "", 38, 58, 28, 12},
    {1074, K::Spinner, "", 66, 58, 8, 12},
    {N, K::Static, "Width Var:", 76, 60, 30, 8},
    {1057, K::Edit, "", 106, 58, 28, 12},
    {1058, K::Spinner, "", 134, 58, 8, 12},
    {N, K::Static, "Gain Var:", 144, 60, 30, 8},
    {1065, K::Edit, "", 174, 58, 28, 12},
    {1066, K::Spinner, "", 202, 58, 8, 12},
    {N, K::Group, "Trunk wobble", 4, 76, 209, 28},
    {N, K::Static, "Strength:", 8, 90, 30, 8},
    {1009, K::Edit, "", 38, 88, 28, 12},
    {1010, K::Spinner, "", 66, 88, 8, 12},
    {N, K::Static, "Freq:", 76, 90, 30, 8},
    {1011, K::Edit, "", 106, 88, 28, 12},
    {1012, K::Spinner, "", 134, 88, 8, 12},
    {N, K::Group, "Radial noise", 4, 106, 209, 28},
    {N, K::Static, "Strength:", 8, 120, 30, 8},
    {1080, K::Edit, "", 38, 118, 28, 12},
    {1081, K::Spinner, "", 66, 118, 8, 12},
    {N, K::Static, "Freq:", 76, 120, 30, 8},
    {1082, K::Edit, "", 106, 118, 28, 12},
    {1083, K::Spinner, "", 134, 118, 8, 12},
    {N, K::Static, "Z Freq:", 144, 120, 30, 8},
    {1088, K::Edit, "", 174, 118, 28, 12},
    {1089, K::Spinner, "", 202, 118, 8, 12},
    {N, K::Group, "Angular noise", 4, 136, 209, 28},
    {N, K::Static, "Strength:", 8, 150, 30, 8},
    {1084, K::Edit, "", 38, 148, 28, 12},
    {1085, K::Spinner, "", 66, 148, 8, 12},
    {N, K::Static, "Freq:", 76, 150, 30, 8},
    {1086, K::Edit, "", 106, 148, 28, 12},
    {1087, K::Spinner, "", 134, 148, 8, 12},
    {N, K::Static, "Radius:", 144, 150, 30, 8},
    {1094, K::Edit, "", 174, 148, 28, 12},
    {1095, K::Spinner, "", 202, 148, 8, 12},
    {N, K::Group, "Grain", 4, 166, 209, 28},
    {N, K::Static, "Amount:", 8, 180, 30, 8},
    {1090, K::Edit, "", 38, 178, 28, 12},
    {1091, K::Spinner, "", 66, 178, 8, 12},
    {N, K::Static, "Frequency:", 76, 180, 30, 8},
    {1092, K::Edit, "", 106, 178, 28, 12},
    {1093, K::Spinner, "", 134, 178, 8, 12},
    {N, K::Group, "Colors", 4, 196, 209, 52},
    {N, K::Static, "Color #1", 8, 210, 30, 8},
    {1047, K::ColorSwatch, "", 40, 208, 30, 12},
    {1051, K::MapButton, "", 74, 208, 110, 12},
    {1640, K::Check, "", 188, 209, 10, 10},
    {N, K::Static, "Color #2", 8, 223, 30, 8},
    {1048, K::ColorSwatch, "", 40, 221, 30, 12},
    {1052, K::MapButton, "", 74, 221, 110, 12},
    {1641, K::Check, "", 188, 222, 10, 10},
    {N, K::Static, "Grain", 8, 236, 30, 8},
    {1049, K::ColorSwatch, "", 40, 234, 30, 12},
    {1054, K::MapButton, "", 74, 234, 110, 12},
    {1644, K::Check, "", 188, 235, 10, 10},
    {1646, K::CheckButton, "", 200, 234, 10, 12},
    {N, K::Group, "Distortion", 4, 250, 209, 40},
    {N, K::Static, "Use distortion:", 8, 264, 50, 8},
    {1643, K::Check, "", 60, 263, 10, 10},
    {1053, K::MapButton, "", 74, 262, 134, 12},
    {N, K::Static, "Strength:", 8, 278, 32, 8},
    {1063, K::Edit, "", 40, 276, 22, 12},
    {1064, K::Spinner, "", 62, 276, 8, 12},
    {1055, K::MapButton, "", 74, 276, 134, 12},
    {N, K::Group, "Super Sampling", 4, 292, 209, 20},
    {N, K::Static, "Samples:", 8, 301, 30, 8},
    {1067, K::Edit, "", 38, 299, 28, 12},
    {1068, K::Spinner, "", 66, 299, 8, 12},
};

// One row per map: its label, its map button and its check box.
constexpr DialogControl kMapParamsControls[] = {
    {N, K::Static, "Size", 8, 6, 60, 8}, {1033, K::MapButton, "", 70, 4, 120, 11}, {1640, K::Check, "", 196, 5, 10, 10},
    {N, K::Static, "Treshold low", 8, 18, 60, 8}, {1034, K::MapButton, "", 70, 16, 120, 11}, {1641, K::Check, "", 196, 17, 10, 10},
    {N, K::Static, "Treshold high", 8, 30, 60, 8}, {1035, K::MapButton, "", 70, 28, 120, 11}, {1644, K::Check, "", 196, 29, 10, 10},
    {N, K::Static, "Skew", 8, 42, 60, 8}, {1036, K::MapButton, "", 70, 40, 120, 11}, {1642, K::Check, "", 196, 41, 10, 10},
    {N, K::Static, "Width variation", 8, 54, 60, 8}, {1037, K::MapButton, "", 70, 52, 120, 11}, {1643, K::Check, "", 196, 53, 10, 10},
    {N, K::Static, "Gain variation", 8, 66, 60, 8}, {1038, K::MapButton, "", 70, 64, 120, 11}, {1645, K::Check, "", 196, 65, 10, 10},
    {N, K::Static, "Trunk strength", 8, 78, 60, 8}, {1039, K::MapButton, "", 70, 76, 120, 11}, {1646, K::Check, "", 196, 77, 10, 10},
    {N, K::Static, "Trunk frequency", 8, 90, 60, 8}, {1040, K::MapButton, "", 70, 88, 120, 11}, {1647, K::Check, "", 196, 89, 10, 10},
    {N, K::Static, "Radial strength", 8, 102, 60, 8}, {1041, K::MapButton, "", 70, 100, 120, 11}, {1648, K::Check, "", 196, 101, 10, 10},
    {N, K::Static, "Radial frequency", 8, 114, 60, 8}, {1042, K::MapButton, "", 70, 112, 120, 11}, {1649, K::Check, "", 196, 113, 10, 10},
    {N, K::Static, "Radial z strength", 8, 126, 60, 8}, {1043, K::MapButton, "", 70, 124, 120, 11}, {1650, K::Check, "", 196, 125, 10, 10},
    {N, K::Static, "Angular strength", 8, 138, 60, 8}, {1044, K::MapButton, "", 70, 136, 120, 11}, {1651, K::Check, "", 196, 137, 10, 10},
    {N, K::Static, "Angular frequency", 8, 150, 60, 8}, {1045, K::MapButton, "", 70, 148, 120, 11}, {1652, K::Check, "", 196, 149, 10, 10},
    {N, K::Static, "Angular radius", 8, 162, 60, 8}, {1046, K::MapButton, "", 70, 160, 120, 11}, {1653, K::Check, "", 196, 161, 10, 10},
    {N, K::Static, "Grain strength", 8, 174, 60, 8}, {1047, K::MapButton, "", 70, 172, 120, 11}, {1654, K::Check, "", 196, 173, 10, 10},
    {N, K::Static, "Grain frequency", 8, 186, 60, 8}, {1048, K::MapButton, "", 70, 184, 120, 11}, {1655, K::Check, "", 196, 185, 10, 10},
};
// clang-format on

}  // namespace

// The group boxes are stacked with 2 units between them: "Wood" covers 2 to 30, "General" starts
// at 32, and "Super Sampling" ends at 292 + 20 = 312 of the 314 units. Making one group taller
// means shifting the rows below it and raising this height by the same amount. The wood type list
// is 60 high although its group is only 28, since the height of a Windows combo box includes its
// dropped list. Map button ids do not follow the colour rows either: these use 1051, 1052 and
// 1054, while 1053 is the distortion map and 1055 the map of its strength.
const DialogLayout kWoodParamsDialog{102, 217, 314, kParamsControls};
// Rows are 12 units apart, so row r, counted from 0, has its label at 6 + 12 * r; the last is at
// 186, and its button ends at 184 + 11 = 195 of 200. The button id is 1033 + r, giving 1048 for
// row 15. The check box id is 1640 + r except in rows 2 to 4, which use 1644, 1642 and 1643, so it
// can't be computed from the row alone.
const DialogLayout kWoodMapParamsDialog{105, 217, 200, kMapParamsControls};

namespace {

// Findable by dialog id from the moment the library holding them is loaded.
const DialogLayoutRegistration registeredWoodParamsDialog(kWoodParamsDialog);
// Both registrations come after the layouts they refer to, which keeps the layouts initialised
// first within this file.
const DialogLayoutRegistration registeredWoodMapParamsDialog(kWoodMapParamsDialog);

}  // namespace
