/*
 * Decides which controls of the main rollout are usable and sets up its length spinners again.
 * EnableTileControls takes one snapshot of the settings, runs a table of parameters and predicates
 * over it, then rebuilds the spinners from the block. Because the snapshot is taken once, all rows
 * judge the same state. A new dependency needs a field in the snapshot, its read, and a predicate
 * with a row.
 */
#include "maps/tile/TileControlStates.h"

#include "maps/tile/TileIds.h"
#include "maps/tile/pattern/TileParams.h"
#include "sdk/Controls.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ParamMap2.h"
#include "shading/XYZSettings.h"

namespace tilemap {
namespace {

// The settings the greyed states depend on.
struct Switches {
  int style;
  int soften;
  bool round;
  bool mapUV;
  bool uniformScale;
  int rotation;
  bool center;
  bool lockEdge;
  bool distortion;
};

Switches readSwitches(IParamBlock2& main, TimeValue t) {
  return {
      .style = main.GetInt(p_style, t),
      .soften = main.GetInt(p_soften, t),
      .round = main.GetInt(p_round, t) != 0,
      .mapUV = main.GetInt(p_mapUV, t) != 0,
      .uniformScale = main.GetInt(p_lock, t) != 0,
      .rotation = main.GetInt(p_rotUV, t),
      .center = main.GetInt(p_center, t) != 0,
      .lockEdge = main.GetInt(p_lockEdge, t) != 0,
      .distortion = main.GetInt(p_useDistortion, 0) != 0,
  };
}

// The controls of param are live while live says so.
struct EnableRow {
  ParamID param;
  bool (*live)(const Switches&);
};

bool softened(const Switches& s) { return s.soften != kSoftenNone; }
bool rounded(const Switches& s) { return s.round; }
// Herringbone tiles have no height of their own and no joint variation.
bool bonded(const Switches& s) { return s.style != kStyleHerringbone; }
bool tileMapping(const Switches& s) { return s.mapUV; }
// Needs both settings: with tile mapping and uniform scale on, p_randSX stays live while p_randSY
// is greyed.
bool ownYScale(const Switches& s) { return s.mapUV && !s.uniformScale; }
// Tile mapping off greys the angle even while the rotation list still holds the random choice.
bool randomAngle(const Switches& s) { return s.mapUV && s.rotation == kRotationRandom; }
bool centreMapping(const Switches& s) { return s.center; }
// With the edge lock on, tiles fade into the gap colour, so the third colour, its map and its
// switch play no part in the fade.
bool ownFadeColour(const Switches& s) { return !s.lockEdge; }
bool distorted(const Switches& s) { return s.distortion; }

// Each parameter has a single row, since a later row for it would overwrite the earlier Enable
// call. A control that depends on two settings therefore combines them in one predicate.
constexpr EnableRow kEnableRows[] = {
    {p_softenRad, softened},
    {p_roundRad, rounded},
    {p_tileheight, bonded},
    {p_tileWidth2, bonded},
    {p_tileheight2, bonded},
    {p_uvChannel, tileMapping},
    {p_auto, tileMapping},
    {p_rotUV, tileMapping},
    {p_randX, tileMapping},
    {p_randY, tileMapping},
    {p_randSX, tileMapping},
    {p_lock, tileMapping},
    {p_flipX, tileMapping},
    {p_flipY, tileMapping},
    {p_randSY, ownYScale},
    {p_randRot, randomAngle},
    {p_centerChannel, centreMapping},
    {p_color3, ownFadeColour},
    {p_map3, ownFadeColour},
    {p_map3Enabled, ownFadeColour},
    {p_distortionStr, distorted},
    {p_map4, distorted},
    {p_map5, distorted},
};

// The spinners that show lengths of the pattern plane.
constexpr ParamID kLengthSpinners[] = {p_tileWidth,  p_tileheight, p_edgeWidth,
                                       p_edgeheight, p_softenRad,  p_roundRad};
constexpr float kSpinnerMax = 1000000.0f;
constexpr float kSpinnerStep = 0.1f;

bool worldUnits(int mapType) { return mapType != kMapChannel2D && mapType != kMapScreen; }

void rebuildLengthSpinners(IParamMap2& rollout, IParamBlock2& main, int mapType, TimeValue t) {
  HWND dialog = rollout.GetHWnd();
  const ParamBlockDesc2& desc = *main.GetDesc();
  for (ParamID id : kLengthSpinners) {
    const ParamDef* def = desc.FindParam(id);
    // The entries are read as the edit field first and the spinner second; a parameter without
    // both is skipped, which keeps the two index reads in range.
    if (!def || def->ui.controls.size() < 2) continue;
    const int edit = def->ui.controls[0];
    const int spin = def->ui.controls[1];
    const float value = main.GetFloat(id, t);
    ISpinnerControl* spinner =
        worldUnits(mapType)
            ? SetupUniverseSpinner(dialog, spin, edit, 0.0f, kSpinnerMax, value, kSpinnerStep)
            : SetupFloatSpinner(dialog, spin, edit, 0.0f, kSpinnerMax, value, kSpinnerStep);
    // Setup hands out an interface on every pass, so each pass releases its own; the control
    // itself stays in the dialog.
    ReleaseISpinner(spinner);
  }
}

}  // namespace

void EnableTileControls(IParamMap2& rollout, IParamBlock2& main, int mapType, TimeValue t) {
  const Switches s = readSwitches(main, t);
  for (const EnableRow& row : kEnableRows) rollout.Enable(row.param, row.live(s) ? TRUE : FALSE);
  rebuildLengthSpinners(rollout, main, mapType, t);
}

}  // namespace tilemap
