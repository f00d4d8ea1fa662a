#pragma once

#include <vector>

#include "tests/maps/classes/MapRow.h"

// Pieces of the rows that several map classes share.
namespace mapclasses {

// The coordinate-mapping block every map but the multi-texture map builds with one builder:
// "Mapping", rollout 112, automatic; a new block has mapping type `type` and tile mode `tile` on
// all three axes.
BlockTable MappingBlock(BlockID id, int ownerRef, RolloutState rollout, int type, int tile);

// The curve block of a map with a curve: block 2, "params", rollout 104 "Curve parameters",
// closed, automatic; its control held in the owner's reference controlRef.
BlockTable CurveBlock(int ownerRef, int controlRef);

// Slots first .. first + count - 1 show the per-parameter maps "Map1", "Map2", ...: map k in
// parameter k of block, each held in reference slot + refOffset.
void AddParamMapSlots(std::vector<Slot>& slots, int first, int count, BlockID block, int refOffset);

// The switches of the per-parameter maps, switch k of id firstSwitch + k, all on.
void AddParamMapSwitches(std::vector<ParamValue>& values, BlockID block, ParamID firstSwitch,
                         int count);

// The coordinate block's mapping type and its tile mode on all three axes.
void AddMappingValues(std::vector<ParamValue>& values, BlockID block, int type, int tile);

// The colour, then with a cleared cache the mono value and the bump, at the context's point.
Answers EvaluateEach(Texmap& map, TestShadeContext& sc);

// Points along a line through several cells of every map's pattern.
std::vector<Point3> PointsAlong(int count, const Point3& start, const Point3& step);

}  // namespace mapclasses
