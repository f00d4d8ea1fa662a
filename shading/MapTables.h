#pragma once

#include <span>

#include "sdk/ParamBlock2Desc.h"

class ClassDesc2;

// What a map of the texture-map frame (ZelkanTexmap) declares about itself, as tables: its
// references, sub-map slots and blocks, which parameters make its colour slots, per-parameter
// maps and distortion input, and what reset writes.

// What a reference of the map holds.
enum class RefKind {
  Block,   // a parameter block; key is its block id
  Output,  // the output object
  Curve,   // the curve control
  SubMap,  // a sub-map slot; key is the slot number
};

// One reference, in reference order; name is its sub-animatable name (unused for sub-maps,
// which take the host's slot-and-map name).
struct RefRow {
  RefKind kind;
  int key = 0;
  DisplayName name;
};

constexpr RefRow BlockRef(BlockID id, DisplayName name) { return {RefKind::Block, id, name}; }
constexpr RefRow OutputRef(DisplayName name) { return {RefKind::Output, 0, name}; }
constexpr RefRow CurveRef(DisplayName name) { return {RefKind::Curve, 0, name}; }
constexpr RefRow SubMapRef(int slot) { return {RefKind::SubMap, slot, {}}; }

// One sub-map slot, in slot order: the reference that holds it and the parameter (of block)
// whose control shows it.
struct SlotRow {
  int ref;
  BlockID block;
  ParamID param;
  DisplayName name;
};

// Colour N: the colour parameter, its on switch and its sub-map slot, all of the main block.
struct ColorSlotRow {
  ParamID color;
  ParamID enabled;
  int slot;
};

// A per-parameter map: its sub-map slot and its on switch in the per-parameter block.
struct ParamMapRow {
  int slot;
  ParamID enabled;
};

// The distortion input: strength and on switch of the main block, the distortion map's slot
// and the strength map's slot (-1 when the map has none).
struct DistortionRow {
  ParamID strength;
  ParamID use;
  int map;
  int strengthMap = -1;
};

// A value reset writes at the host's current time, converted to the parameter's type.
struct ResetValue {
  ParamID id;
  ParamDefault value;
};

// The default mapping type and tile modes the coordinate block is reset with.
struct CoordDefaults {
  int mapType = 0;
  int tileX = 0;
  int tileY = 0;
  int tileZ = 0;
};

inline constexpr BlockID kNoBlock = -1;

struct MapTables {
  // The map's descriptor: it builds the blocks, makes clones and owns the string table.
  ClassDesc2* classDesc = nullptr;
  std::span<const RefRow> refs;
  std::span<const SlotRow> slots;
  // Block ids in the order GetParamBlock answers them.
  std::span<const BlockID> blockOrder;
  // References a clone replaces by clones before its sub-maps, in this order.
  std::span<const int> cloneOrder;
  // Blocks whose changes refresh the changed control and discard the viewport texture.
  std::span<const BlockID> uiBlocks;
  BlockID mainBlock = 1;
  BlockID coordBlock = kNoBlock;
  BlockID curveBlock = kNoBlock;
  BlockID paramMapBlock = kNoBlock;
  CoordDefaults coordDefaults;
  // Main-block values of a reset.
  std::span<const ResetValue> reset;
  std::span<const ColorSlotRow> colors;
  std::span<const ParamMapRow> paramMaps;
  // The per-parameter maps [first, last] that make the "any assigned and on" flag.
  int countedParamMapFirst = 0;
  int countedParamMapLast = -1;
  // Null when the map has no distortion input.
  const DistortionRow* distortion = nullptr;
};
