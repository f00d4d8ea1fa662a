/*
 * Describes the gradient map to the shared texture-map frame as constant tables, and lists the
 * parameters that are copied into the evaluation settings. A row's index in the reference and slot
 * tables is its number, so the rows must follow the order of the Ref and Slot enums.
 * ZelkanGradient's constructor passes GradientMapTables to its base class, and its ReadParams
 * walks SettingsReads.
 */
#include "maps/gradient/GradientTables.h"

#include "maps/gradient/GradientParams.h"
#include "maps/gradient/ZelkanGradientClassDesc.h"
#include "resources/FrameStrings.h"
#include "resources/GradientStrings.h"

namespace gradientmap {
namespace {

// The fixed references; the key maps follow them.
constexpr RefRow kRefs[] = {
    BlockRef(kCoordBlock, kStrCoordinates),
    BlockRef(kMainBlock, kStrParameters),
    OutputRef(kStrOutput),
    CurveRef(kStrCurveControl),
    BlockRef(kCurveBlock, kStrCurveParam),
    SubMapRef(kSlotMapTex),
    SubMapRef(kSlotSelectedKeyMap),
    SubMapRef(kSlotDisTex),
};
// Checks only the row count, which puts key 0 at reference 8 right after the table; two swapped
// rows would still compile.
static_assert(std::size(kRefs) == kRefKeyMaps);

// The fixed slots; the key maps follow them.
constexpr SlotRow kSlots[] = {
    {kRefMapTex, kMainBlock, p_mapTex, kStrMapSlot},
    {kRefSelectedKeyMap, kMainBlock, p_keyTex, kStrKeyTexture},
    {kRefDisTex, kMainBlock, p_disTex, kStrDistortionMap},
};
// Again only the count is checked: three fixed slots, so key 0 is slot 3.
static_assert(std::size(kSlots) == kSlotKeyMaps);

// Block ids as GetParamBlock(0..2) answers them.
constexpr BlockID kBlockOrder[] = {kMainBlock, kCurveBlock, kCoordBlock};
constexpr BlockID kUIBlocks[] = {kMainBlock, kCurveBlock, kCoordBlock};

// clang-format off
constexpr SettingsRead kSettingsReads[] = {
    {p_seed, &GradientSettings::seed},
    {p_type, &GradientSettings::type},
    {p_randByObj, &GradientSettings::randByObj},
    {p_randByMat, &GradientSettings::randByMat},
    {p_randByPar, &GradientSettings::randByPar},
    {p_randByTile, &GradientSettings::randByTile},
    {p_rangeMin, &GradientSettings::rangeMin},
    {p_rangeMax, &GradientSettings::rangeMax},
    {p_gradientUVW, &GradientSettings::uvwType},
    {p_normalType, &GradientSettings::normalType},
    {p_normalFunction, &GradientSettings::normalFunction},
    {p_ior, &GradientSettings::ior},
    {p_disOn, &GradientSettings::disOn},
    {p_disStr, &GradientSettings::disStr},
    {p_reverse, &GradientSettings::reverse},
    {p_rangeLoop, &GradientSettings::rangeLoop},
    {p_node, &GradientSettings::node},
};
// clang-format on

// Main-block values of a reset; "disStr" starts at 0.05 although the block's default is 0.
std::span<const ResetValue> resetValues() {
  // Static because the returned span only points at the array. The key lists have no row here;
  // ZelkanGradient::ResetParams refills them.
  static const ResetValue values[] = {
      {p_type, 0},         {p_interpolation, 0}, {p_seed, 12345},      {p_randByMat, true},
      {p_randByObj, true}, {p_randByPar, true},  {p_randByTile, true}, {p_rangeMin, 0.0f},
      {p_rangeMax, 1.0f},  {p_rangeLoop, 0},     {p_reverse, false},   {p_disOn, false},
      {p_disStr, 0.05f},   {p_gradientUVW, 0},   {p_normalType, 0},    {p_normalFunction, 0},
      {p_ior, 1.6f},
  };
  return values;
}

}  // namespace

const MapTables& GradientMapTables() {
  // Built once, on the first call; later calls return the same object.
  static const MapTables tables{
      .classDesc = GetZelkanGradientDesc(),
      .refs = kRefs,
      .slots = kSlots,
      .blockOrder = kBlockOrder,
      // Clone is the map's own: its key maps come with the main block.
      .cloneOrder = {},
      .uiBlocks = kUIBlocks,
      .mainBlock = kMainBlock,
      .coordBlock = kCoordBlock,
      .curveBlock = kCurveBlock,
      .coordDefaults = {.mapType = 0, .tileX = 1, .tileY = 1, .tileZ = 1},
      .reset = resetValues(),
      .colors = {},
      .paramMaps = {},
  };
  return tables;
}

// The member pointer's type decides which value type ReadParams fetches, so a row's field must
// suit its parameter.
std::span<const SettingsRead> SettingsReads() { return kSettingsReads; }

}  // namespace gradientmap
