/*
 * Describes the mapping rollout's controls in constant tables for the shared dialog procedure, and
 * refreshes their states from the block. ZelkanXYZ::Update calls UpdateRollout on each update, so
 * an open rollout follows edits and time changes without handling them itself.
 */
#include "shading/ZelkanXYZDlgProc.h"

#include "resources/MappingStrings.h"
#include "sdk/Controls.h"
#include "shading/XYZBlock.h"
#include "shading/XYZSettings.h"

namespace {

constexpr int kMapTypeItems[] = {kStrMapChannel2D, kStrMapChannelRealWorld, kStrMapObjectXYZ,
                                 kStrMapWorldXYZ, kStrMapScreen};
constexpr int kTileItems[] = {kStrTileContinue, kStrTileStretch, kStrTileTile, kStrTileMirror,
                              kStrTileNone};
constexpr int kLockButtons[] = {1115};
constexpr ComboRow kCombos[] = {
    {1018, xyz_map, kMapTypeItems},
    {1065, xyz_tile_x, kTileItems},
    {1066, xyz_tile_y, kTileItems},
    {1071, xyz_tile_z, kTileItems},
};
constexpr RolloutLayout kLayout{kLockButtons, kCombos};

constexpr float kBig = 1000000.0f;
constexpr float kStep = 0.1f;

// The spinners that show lengths, with their lower limits.
struct LengthSpinner {
  ParamID id;
  float minimum;
};
constexpr LengthSpinner kLengthSpinners[] = {
    {xyz_offset_x, -kBig}, {xyz_offset_y, -kBig}, {xyz_offset_z, -kBig}, {xyz_size_x, 0.0f},
    {xyz_size_y, 0.0f},    {xyz_size_z, 0.0f},    {xyz_offset_x2, 0.0f}, {xyz_offset_y2, 0.0f},
    {xyz_offset_z2, 0.0f}, {xyz_size_x2, 0.0f},   {xyz_size_y2, 0.0f},   {xyz_size_z2, 0.0f},
};

bool mapsLengths(int mapType) {
  return mapType == kMapChannelRealWorld || mapType == kMapObjectXYZ || mapType == kMapWorldXYZ;
}

}  // namespace

ZelkanXYZDlgProc::ZelkanXYZDlgProc(ZelkanTexmap* map) : ZelkanDlgProc(map, kLayout) {}

void UpdateRollout(IParamBlock2* block, TimeValue t) {
  // A null block and a closed rollout both end here, so callers need not check either.
  IParamMap2* rollout = block ? GetOpenParamMap(block) : nullptr;
  if (!rollout) return;
  // Only Y and Z follow the lock; the X size variance stays as it is.
  const bool unlocked = block->GetInt(xyz_lock, t) == 0;
  rollout->Enable(xyz_size_y2, unlocked);
  rollout->Enable(xyz_size_z2, unlocked);
  const int mapType = block->GetInt(xyz_map, t);
  for (ParamID tile : {xyz_tile_x, xyz_tile_y, xyz_tile_z}) {
    rollout->Enable(tile, mapType == kMapChannel2D);
  }
  const bool world = mapsLengths(mapType);
  HWND dialog = rollout->GetHWnd();
  const ParamBlockDesc2& desc = *block->GetDesc();
  for (const LengthSpinner& row : kLengthSpinners) {
    const ParamDef* def = desc.FindParam(row.id);
    // Rows without both an edit field and a spinner are skipped, since both are read by index
    // below.
    if (!def || def->ui.controls.size() < 2) continue;
    const int edit = def->ui.controls[0];
    const int spin = def->ui.controls[1];
    // Setting a spinner up again also sets its number, so the block's present value is passed
    // along.
    const float value = block->GetFloat(row.id, t);
    ISpinnerControl* spinner =
        world ? SetupUniverseSpinner(dialog, spin, edit, row.minimum, kBig, value, kStep)
              : SetupFloatSpinner(dialog, spin, edit, row.minimum, kBig, value, kStep);
    // Each setup hands out a control interface that must be given back, once per row.
    ReleaseISpinner(spinner);
  }
}
