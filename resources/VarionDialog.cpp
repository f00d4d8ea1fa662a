/*
 * Lays out dialog 114 as a constant table and makes it findable by its id. A row holds a control's
 * id, kind, text, position and size; the layout adds the dialog's own id, width and height. A
 * file-scope object then registers the finished layout during static initialization, so no
 * explicit call is needed for that.
 */
#include "resources/VarionDialog.h"

#include "sdk/DialogLayouts.h"

namespace {

using K = DialogControlKind;
// Fills the id column of group boxes and labels. The other rows need ids that are unique within
// the table, because libraryControls() picks the rows it renumbers by id alone.
constexpr int N = kUnnamedControl;

// clang-format off
constexpr DialogControl kControls[] = {
    {N, K::Group, "Bitmaps", 4, 2, 209, 62},
    {1001, K::Button, "Open files", 10, 14, 96, 14},
    {1005, K::Button, "Reload files", 112, 14, 96, 14},
    {N, K::Group, "Filtering", 10, 32, 140, 26},
    {1006, K::Radio, "Pyramidal", 14, 44, 42, 10},
    {1008, K::Radio, "Summed Area", 58, 44, 54, 10},
    {1009, K::Radio, "None", 114, 44, 32, 10},
    {N, K::Static, "Blur", 156, 45, 16, 8},
    {1510, K::Edit, "", 172, 43, 28, 12},
    {1511, K::Spinner, "", 200, 43, 8, 12},

    {N, K::Group, "Randomize by", 4, 66, 209, 40},
    {1002, K::Radio, "Material ID", 10, 78, 52, 10},
    {1003, K::Radio, "Object", 66, 78, 36, 10},
    {1010, K::Radio, "ZelkanTile", 106, 78, 50, 10},
    {N, K::Static, "Seed", 10, 92, 18, 8},
    {1015, K::Edit, "", 30, 90, 40, 12},
    {1017, K::Spinner, "", 70, 90, 8, 12},

    {N, K::Group, "Color Adjustment", 4, 108, 209, 66},
    {N, K::Static, "Gamma", 70, 118, 38, 8},
    {N, K::Static, "Hue (\xC2\xB0)", 116, 118, 38, 8},
    {N, K::Static, "Saturation (%)", 160, 118, 50, 8},
    {N, K::Static, "Overall", 10, 132, 56, 8},
    {1490, K::Edit, "", 70, 130, 30, 12},
    {1496, K::Spinner, "", 100, 130, 8, 12},
    {1491, K::Edit, "", 116, 130, 30, 12},
    {1497, K::Spinner, "", 146, 130, 8, 12},
    {1492, K::Edit, "", 160, 130, 36, 12},
    {1498, K::Spinner, "", 196, 130, 8, 12},
    {N, K::Static, "Random (+/-)", 10, 146, 56, 8},
    {1493, K::Edit, "", 70, 144, 30, 12},
    {1499, K::Spinner, "", 100, 144, 8, 12},
    {1494, K::Edit, "", 116, 144, 30, 12},
    {1500, K::Spinner, "", 146, 144, 8, 12},
    {1495, K::Edit, "", 160, 144, 36, 12},
    {1501, K::Spinner, "", 196, 144, 8, 12},
    {N, K::Static, "Distribution (%)", 10, 160, 56, 8},
    {1502, K::Edit, "", 70, 158, 30, 12},
    {1503, K::Spinner, "", 100, 158, 8, 12},
    {1504, K::Edit, "", 116, 158, 30, 12},
    {1505, K::Spinner, "", 146, 158, 8, 12},
    {1506, K::Edit, "", 160, 158, 36, 12},
    {1507, K::Spinner, "", 196, 158, 8, 12},

    {1007, K::Image, "", 4, 177, 124, 17},
    {N, K::Static, "Pellion Version", 134, 182, 54, 8},
    {N, K::Static, "1.02", 190, 182, 20, 8},
};
// clang-format on

}  // namespace

// The group boxes end at 4 + 209 = 213 of 217 units, and the image at 177 + 17 = 194 of 196, so a
// further row at the bottom needs a larger height. The layout must stay above its registration:
// globals of one file are initialised in the order they are written.
const DialogLayout kVarionParamsDialog{114, 217, 196, kControls};

namespace {

// Findable by dialog id from the moment the library holding it is loaded.
const DialogLayoutRegistration registeredVarionParamsDialog(kVarionParamsDialog);

}  // namespace
