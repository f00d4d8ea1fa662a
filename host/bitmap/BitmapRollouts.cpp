/*
 * Lays out the two rollouts of the bitmap map as tables of controls and registers them. The
 * control ids tie them to the map, whose parameter definitions name the same numbers, so an id
 * must change in both places together.
 */
#include "host/bitmap/BitmapRollouts.h"

#include "sdk/DialogLayouts.h"

namespace zelkan::host {
namespace {

using K = DialogControlKind;

// The radio ids follow the order in which the filtering parameter lists them: 1006, 1008 and 1009
// for the values 0, 1 and 2.
constexpr DialogControl kBitmapControls[] = {
    {kUnnamedControl, K::Static, "Bitmap:", 8, 6, 40, 8},
    {1001, K::Edit, "", 50, 4, 160, 12},
    {kUnnamedControl, K::Group, "Filtering", 8, 22, 200, 26},
    {1006, K::Radio, "Pyramidal", 14, 32, 56, 10},
    {1008, K::Radio, "Summed Area", 74, 32, 64, 10},
    {1009, K::Radio, "None", 142, 32, 40, 10},
};

// An edit field and its spinner form a pair under one parameter, as 1103 and 1104 do for the U
// offset.
constexpr DialogControl kCoordinateControls[] = {
    {kUnnamedControl, K::Static, "Map Channel:", 8, 6, 50, 8},
    {1101, K::Edit, "", 62, 4, 30, 12},
    {1102, K::Spinner, "", 92, 4, 8, 12},
    {kUnnamedControl, K::Static, "Offset U/V:", 8, 22, 50, 8},
    {1103, K::Edit, "", 62, 20, 36, 12},
    {1104, K::Spinner, "", 98, 20, 8, 12},
    {1105, K::Edit, "", 110, 20, 36, 12},
    {1106, K::Spinner, "", 146, 20, 8, 12},
    {kUnnamedControl, K::Static, "Tiling U/V:", 8, 38, 50, 8},
    {1107, K::Edit, "", 62, 36, 36, 12},
    {1108, K::Spinner, "", 98, 36, 8, 12},
    {1109, K::Edit, "", 110, 36, 36, 12},
    {1110, K::Spinner, "", 146, 36, 8, 12},
    {kUnnamedControl, K::Static, "Angle W:", 8, 54, 50, 8},
    {1111, K::Edit, "", 62, 52, 36, 12},
    {1112, K::Spinner, "", 98, 52, 8, 12},
    {1113, K::Check, "Tile U", 160, 20, 40, 10},
    {1114, K::Check, "Tile V", 160, 36, 40, 10},
    {kUnnamedControl, K::Static, "Blur:", 8, 70, 50, 8},
    {1115, K::Edit, "", 62, 68, 36, 12},
    {1116, K::Spinner, "", 98, 68, 8, 12},
};

}  // namespace

const DialogLayout kBitmapRolloutLayout{kBitmapRollout, 217, 52, kBitmapControls};
const DialogLayout kCoordinatesRolloutLayout{kCoordinatesRollout, 217, 86, kCoordinateControls};

// The registrations are function statics: the first call makes them, later calls add nothing, and
// they last until the process ends.
void registerBitmapRollouts() {
  static const DialogLayoutRegistration bitmap(kBitmapRolloutLayout);
  static const DialogLayoutRegistration coordinates(kCoordinatesRolloutLayout);
}

}  // namespace zelkan::host
