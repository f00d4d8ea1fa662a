/*
 * Builds the parts that rows of different map classes have in common: two block tables, runs of
 * slots and values, and helpers for evaluation. The Add functions append to the caller's list, so
 * the order of calls is the order of entries.
 */
#include "tests/maps/classes/RowParts.h"

#include <map>

#include "shading/CurveBlock.h"
#include "shading/XYZBlock.h"

namespace mapclasses {
namespace {

// Bounds the count AddParamMapSlots can take: at most 16.
constexpr const char* kMapNames[] = {"Map1",  "Map2",  "Map3",  "Map4",  "Map5",  "Map6",
                                     "Map7",  "Map8",  "Map9",  "Map10", "Map11", "Map12",
                                     "Map13", "Map14", "Map15", "Map16"};

// The curve block's rows for a curve control held in reference controlRef, kept for the
// lifetime of the tests.
std::span<const BlockRow> CurveRows(int controlRef) {
  // Rows are returned as a span, so their storage must outlast the call. Map nodes do not move
  // when further keys are added, and a filled vector is not changed again, so earlier spans stay
  // valid.
  static std::map<int, std::vector<BlockRow>> rows;
  auto [it, added] = rows.try_emplace(controlRef);
  if (added) {
    it->second = {
        {curve_enable,
         "enableCurve",
         ParamType::Bool,
         false,
         0,
         {},
         ControlKind::CheckBox,
         {1032},
         "Use curve"},
        {curve_control,
         "curveControl",
         ParamType::RefTarget,
         false,
         0,
         {},
         ControlKind::None,
         {},
         "Curve control",
         controlRef},
    };
  }
  return it->second;
}

}  // namespace

BlockTable MappingBlock(BlockID id, int ownerRef, RolloutState rollout, int type, int tile) {
  return {.id = id,
          .ownerRef = ownerRef,
          .rollout = rollout,
          .internalName = "Mapping",
          .dialog = 112,
          .title = "Mapping",
          .automatic = true,
          .newBlockValues = {
              {xyz_map, type}, {xyz_tile_x, tile}, {xyz_tile_y, tile}, {xyz_tile_z, tile}}};
}

BlockTable CurveBlock(int ownerRef, int controlRef) {
  return {.id = 2,
          .ownerRef = ownerRef,
          .rollout = RolloutState::Closed,
          .internalName = "params",
          .dialog = 104,
          .title = "Curve parameters",
          .automatic = true,
          .rows = CurveRows(controlRef),
          .held = {{curve_control, controlRef}}};
}

void AddParamMapSlots(std::vector<Slot>& slots, int first, int count, BlockID block,
                      int refOffset) {
  for (int k = 0; k < count; ++k) {
    // With first 4 and refOffset 2, k = 13 gives slot 17, "Map14", reference 19 and parameter 13.
    slots.push_back(
        {first + k, kMapNames[k], first + k + refOffset, block, static_cast<ParamID>(k)});
  }
}

void AddParamMapSwitches(std::vector<ParamValue>& values, BlockID block, ParamID firstSwitch,
                         int count) {
  for (int k = 0; k < count; ++k) {
    // The switches share one name; ExpectHolds prints the id as well, which tells them apart.
    values.push_back({block, static_cast<ParamID>(firstSwitch + k), "map switch", 1});
  }
}

void AddMappingValues(std::vector<ParamValue>& values, BlockID block, int type, int tile) {
  values.push_back({block, 0, "xyz_map", type});
  values.push_back({block, 11, "xyz_tile_x", tile});
  values.push_back({block, 12, "xyz_tile_y", tile});
  values.push_back({block, 13, "xyz_tile_z", tile});
}

Answers EvaluateEach(Texmap& map, TestShadeContext& sc) {
  Answers a;
  a.color = map.EvalColor(sc);
  // Without this, the mono value could come from what the colour evaluation cached at the same
  // point.
  sc.ResetCache();
  a.mono = map.EvalMono(sc);
  a.bump = map.EvalNormalPerturb(sc);
  return a;
}

std::vector<Point3> PointsAlong(int count, const Point3& start, const Point3& step) {
  std::vector<Point3> points;
  // Multiplying by i instead of adding the step repeatedly keeps rounding errors from building up.
  // A count of 0 gives an empty list.
  for (int i = 0; i < count; ++i) points.push_back(start + step * static_cast<float>(i));
  return points;
}

}  // namespace mapclasses
