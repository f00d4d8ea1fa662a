/*
 * Describes the "Parameters" rollout as constant tables, two lock buttons and four lists each tied
 * to a map parameter, and hands them with the map to the shared base procedure, which does the
 * work.
 */
#include "maps/tile/ZelkanTileDlgProc.h"

#include "maps/tile/TileIds.h"
#include "maps/tile/ZelkanTile.h"
#include "resources/TileStrings.h"

namespace {

using namespace tilemap;

constexpr int kLockButtons[] = {kLockEdgeButton, kUniformScaleButton};
// The order matters: the ten bonds from Stack on stand in the order of kPresetPatterns, whose
// index is the tile style minus 2. Stack at position 2 is preset 0 and Double English Cross at
// position 11 is preset 9, so a new bond has to be added in both places.
constexpr int kStyleItems[] = {kStrStyleCustom,
                               kStrStyleHerringbone,
                               kStrStyleStack,
                               kStrStyleStretcher,
                               kStrStyleFlemishStretcher,
                               kStrStyleCommon,
                               kStrStyleFlemish,
                               kStrStyleMonk,
                               kStrStyleFlemishGardenWall,
                               kStrStyleEnglish,
                               kStrStyleEnglishCross,
                               kStrStyleDoubleEnglishCross};
constexpr int kSoftenItems[] = {kStrSoftenNone, kStrSoftenLinear, kStrSoftenRound,
                                kStrSoftenSmooth};
constexpr int kRotationItems[] = {kStrRotationNone, kStrRotation180, kStrRotation90,
                                  kStrRotationRandom};
constexpr int kAutoScaleItems[] = {kStrAutoNone,       kStrAutoUV,
                                   kStrAutoFit,        kStrAutoFitKeepAspect,
                                   kStrAutoNormalized, kStrAutoNormalizedKeepAspect};

// In the order they are filled.
constexpr ComboRow kLists[] = {
    {kStyleList, p_style, kStyleItems},
    {kSoftenList, p_soften, kSoftenItems},
    {kRotationList, p_rotUV, kRotationItems},
    {kAutoScaleList, p_auto, kAutoScaleItems},
};

// The layout and its tables have static storage, so they outlive each dialog procedure built on
// them.
constexpr RolloutLayout kLayout{kLockButtons, kLists};

}  // namespace

ZelkanTileDlgProc::ZelkanTileDlgProc(ZelkanTile* map) : ZelkanDlgProc(map, kLayout) {}
