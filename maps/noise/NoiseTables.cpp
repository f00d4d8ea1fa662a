/*
 * Builds the constant tables through which the shared texture-map frame handles the noise map.
 * NoiseMapTables gathers the references, sub-map slots, block orders, reset values, colours and
 * distortion into one MapTables, which the ZelkanNoise constructor hands to its base class.
 * CacheReads serves ReadParams instead, pairing main-block parameters with the cached fields that
 * evaluation uses. Row order carries meaning in the reference and slot tables, so they must stay
 * in step with the numbering in NoiseParams.h.
 */
#include "maps/noise/NoiseTables.h"

#include "maps/noise/NoiseParams.h"
#include "maps/noise/ZelkanNoiseClassDesc.h"
#include "resources/FrameStrings.h"
#include "resources/NoiseStrings.h"

namespace noisemap {
namespace {

// The row index is the reference number: slots 0 to 17 fill rows 2 to 19. SubMapRef(4), which is
// "bmap1", therefore stands at row 6, the same number that opens its row in kSlots.
constexpr RefRow kRefs[] = {
    BlockRef(kCoordBlock, kStrCoordinates),
    BlockRef(kMainBlock, kStrParameters),
    SubMapRef(0),
    SubMapRef(1),
    SubMapRef(2),
    SubMapRef(3),
    SubMapRef(4),
    SubMapRef(5),
    SubMapRef(6),
    SubMapRef(7),
    SubMapRef(8),
    SubMapRef(9),
    SubMapRef(10),
    SubMapRef(11),
    SubMapRef(12),
    SubMapRef(13),
    SubMapRef(14),
    SubMapRef(15),
    SubMapRef(16),
    SubMapRef(17),
    OutputRef(kStrOutput),
    BlockRef(kCurveBlock, kStrCurveParam),
    CurveRef(kStrCurveControl),
    BlockRef(kParamMapBlock, kStrMapParameters),
};
// This checks the count alone; two swapped rows would still compile and misnumber the references.
static_assert(std::size(kRefs) == kRefCount);

// clang-format off
constexpr SlotRow kSlots[] = {
    {2, kMainBlock, p_map1, kStrColor1},
    {3, kMainBlock, p_map2, kStrColor2},
    {4, kMainBlock, p_map3, kStrDistortionMap},
    {5, kMainBlock, p_map4, kStrDistortionStrengthMap},
    {6, kParamMapBlock, 0, StrParamMap(0)},
    {7, kParamMapBlock, 1, StrParamMap(1)},
    {8, kParamMapBlock, 2, StrParamMap(2)},
    {9, kParamMapBlock, 3, StrParamMap(3)},
    {10, kParamMapBlock, 4, StrParamMap(4)},
    {11, kParamMapBlock, 5, StrParamMap(5)},
    {12, kParamMapBlock, 6, StrParamMap(6)},
    {13, kParamMapBlock, 7, StrParamMap(7)},
    {14, kParamMapBlock, 8, StrParamMap(8)},
    {15, kParamMapBlock, 9, StrParamMap(9)},
    {16, kParamMapBlock, 10, StrParamMap(10)},
    {17, kParamMapBlock, 11, StrParamMap(11)},
    {18, kParamMapBlock, 12, StrParamMap(12)},
    {19, kParamMapBlock, 13, StrParamMap(13)},
};
// Row i describes slot i and starts with its reference, i + 2. From slot 4 on, the parameter id is
// i - 4: slot 7 is reference 9 and parameter 3, "bmap4".
static_assert(std::size(kSlots) == kSlotCount);

// Per-parameter map i: its slot and its flag.
constexpr ParamMapRow kParamMaps[] = {
    {4, 14}, {5, 15}, {6, 16}, {7, 17}, {8, 18}, {9, 19}, {10, 20},
    {11, 21}, {12, 22}, {13, 23}, {14, 24}, {15, 25}, {16, 26}, {17, 27},
};
// clang-format on
static_assert(std::size(kParamMaps) == kParamMapCount);

// Block ids as GetParamBlock(0..3) answers them.
constexpr BlockID kBlockOrder[] = {kMainBlock, kCurveBlock, kParamMapBlock, kCoordBlock};
// Names each reference that is not a sub-map exactly once; references 2 to 19 are left out.
constexpr int kCloneOrder[] = {kRefCoords, kRefOutput,     kRefMain,
                               kRefCurve,  kRefCurveBlock, kRefParamMaps};
// A change in the per-parameter map block refreshes no control.
constexpr BlockID kUIBlocks[] = {kMainBlock, kCurveBlock, kCoordBlock};

// Colour 1 goes with slot 0, which ShadeBump weights by 1 - e, and colour 2 with slot 1, weighted
// by e.
constexpr ColorSlotRow kColors[] = {
    {p_color1, p_map1Enabled, kSlotMap1},
    {p_color2, p_map2Enabled, kSlotMap2},
};

constexpr DistortionRow kDistortion{p_distortionStr, p_useDistortion, kSlotDistortion,
                                    kSlotStrength};

// clang-format off
constexpr CacheRead kCacheReads[] = {
    {p_thresholdHigh, &NoiseCache::thresholdHigh},
    {p_thresholdLow, &NoiseCache::thresholdLow},
    {p_size, &NoiseCache::size},
    {p_UVWdistortion, &NoiseCache::uvwType},
    {p_phase, &NoiseCache::phase},
    {p_worleySpread, &NoiseCache::worleySpread},
    {p_wF1, &NoiseCache::wF1},
    {p_wF2, &NoiseCache::wF2},
    {p_wF3, &NoiseCache::wF3},
    {p_wF4, &NoiseCache::wF4},
    {p_noiseFunction, &NoiseCache::noiseFunction},
    {p_worleyDistance, &NoiseCache::worleyDistance},
    {p_fractalType, &NoiseCache::fractalType},
    {p_levels, &NoiseCache::levels},
    {p_fractalH, &NoiseCache::fractalH},
    {p_fractalOffset, &NoiseCache::fractalOffset},
    {p_fractalGain, &NoiseCache::fractalGain},
    {p_fractalLacunarity, &NoiseCache::fractalLacunarity},
};
// clang-format on

// Main-block values of a reset; four of them differ from the block defaults ("UVWdistortion",
// "fractalGain", "fractalH", "fractalLacunarity").
std::span<const ResetValue> resetValues() {
  // Static because the returned span only points at the array. The four map parameters and the
  // output have no row, so this table holds no reset value for them.
  static const ResetValue values[] = {
      {p_color1, Color(0, 0, 0)},
      {p_color2, Color(1, 1, 1)},
      {p_map1Enabled, true},
      {p_map2Enabled, true},
      {p_distortionStr, 0.1f},
      {p_useDistortion, false},
      {p_UVWdistortion, 0},
      {p_noiseFunction, 1},
      {p_fractalType, 0},
      {p_worleyDistance, 0},
      {p_thresholdLow, 0.0f},
      {p_thresholdHigh, 1.0f},
      {p_worleySpread, 3.0f},
      {p_wF1, 1.0f},
      {p_wF2, 0.0f},
      {p_wF3, 0.0f},
      {p_wF4, 0.0f},
      {p_phase, 0.0f},
      {p_size, 25.0f},
      {p_fractalGain, 5.0f},
      {p_fractalOffset, 0.0f},
      {p_fractalH, 0.5f},
      {p_fractalLacunarity, 2.0f},
      {p_levels, 3.0f},
  };
  return values;
}

}  // namespace

const MapTables& NoiseMapTables() {
  // Built on the first call, after the class descriptor it refers to. The coordinate defaults
  // repeat those given to XYZ_Desc in GetZelkanNoiseDesc, so change both together. The counted
  // range 1 to 13 covers "bmap2" to "bmap14", the same maps that ScaledFields lists.
  static const MapTables tables{
      .classDesc = GetZelkanNoiseDesc(),
      .refs = kRefs,
      .slots = kSlots,
      .blockOrder = kBlockOrder,
      .cloneOrder = kCloneOrder,
      .uiBlocks = kUIBlocks,
      .mainBlock = kMainBlock,
      .coordBlock = kCoordBlock,
      .curveBlock = kCurveBlock,
      .paramMapBlock = kParamMapBlock,
      .coordDefaults = {.mapType = 2, .tileX = 0, .tileY = 0, .tileZ = 0},
      .reset = resetValues(),
      .colors = kColors,
      .paramMaps = kParamMaps,
      // "bmap1", the size map, scales no settings field and is not counted.
      .countedParamMapFirst = 1,
      .countedParamMapLast = kParamMapCount - 1,
      .distortion = &kDistortion,
  };
  return tables;
}

// ReadParams visits each row, and the member pointer's type selects a float or an int read. It
// orders the two thresholds only after the loop, so their place here is free.
std::span<const CacheRead> CacheReads() { return kCacheReads; }

}  // namespace noisemap
