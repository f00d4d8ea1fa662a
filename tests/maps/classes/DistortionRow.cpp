/*
 * Supplies the shared map-class tests with what they need to know about the Distortion map: its
 * expected values and the functions that build and check its scenes. Build gathers these into one
 * MapRow, and DistortionRow hands out the single copy. The scenes put echoing maps in the slots,
 * so a change in the coordinates shows in the answers. For the busy scene, EvaluateBusy produces
 * answers by index, and the final check evaluates the same indices again with distortion off.
 */
#include <gtest/gtest.h>

#include "resources/DistortionDialog.h"
#include "resources/DistortionStrings.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/NoiseStrings.h"
#include "shading/XYZBlock.h"
#include "tests/maps/classes/MapRows.h"
#include "tests/maps/classes/RowParts.h"
#include "tests/maps/distortion/DistortionFixture.h"

namespace mapclasses {
namespace {

using namespace distortiontest;

using T = ParamType;
using C = ControlKind;

// clang-format off
const BlockRow kMainRows[] = {
    {0, "map3", T::Map, false, 0, {}, C::MapButton, {1033}, "Map1", 3, 2},
    {1, "map1", T::Map, false, 0, {}, C::MapButton, {1053}, "Distortion map", 1, 0},
    {2, "map2", T::Map, false, 0, {}, C::MapButton, {1055}, "Distortion strength map", 2, 1},
    {4, "distortionStr", T::Float, true, 0.1f, {0, 1000}, C::FloatSpinner, {1063, 1064}, "Distortion strength", -1, -1, {}, "", 0.001f},
    {3, "useDistortion", T::Bool, false, 0, {}, C::CheckBox, {1643}, "Use distortion"},
};
// clang-format on

// The distortion map, moved by a distortion map's bump, and the map distorted, answering with
// the coordinates it is given.
void DistortedEcho(Texmap& map) {
  // Serves as both clone and evaluation scene, so it changes slots and both blocks: strength 0.25
  // against 0.1 in a new map, the switch on against off. The strength slot stays empty.
  map.SetSubTexmap(kSlotDistortion, new ProbeMap(AColor(), 0.0f, Point3(0.5f, 0, 0)));
  map.SetSubTexmap(kSlotDistorted, new EchoMap);
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  main->SetValue(p_useDistortion, 0, true);
  main->SetValue(p_distortionStr, 0, 0.25f);
  map.GetParamBlockByID(kCoordBlock)->SetValue(xyz_map, 0, 1);
  map.GetParamBlockByID(kCoordBlock)->SetValue(xyz_offset_y, 0, 2.0f);
}

// Channel 2 gets the components of channel 1 turned by one place: (0.1, 0.2, 0.3) becomes (0.2,
// 0.3, 0.1). Reading the wrong channel therefore gives other coordinates, unless all three
// components are equal.
void PlaceOnChannels(TestShadeContext& sc, const Point3& p) {
  sc.SetUVW(1, p);
  sc.SetUVW(2, Point3(p.y, p.z, p.x));
}

// Depends on i alone, so a later run can reproduce the point of an earlier answer. Index 0 gives
// (-0.4, 1.3, 0) and index 100 about (3.3, -0.8, 1.1), so x and y each change sign along the way.
Point3 BusyPoint(int i) {
  const float f = static_cast<float>(i);
  return Point3(f * 0.037f - 0.4f, 1.3f - f * 0.021f, f * 0.011f);
}

std::vector<Point3> EvaluationPoints() {
  std::vector<Point3> points;
  // Steps of 11 spread the 40 points over indices 0 to 429.
  for (int i = 0; i < 40; ++i) points.push_back(BusyPoint(i * 11));
  return points;
}

// Sub-maps whose answers follow the shading point, a varied mapping (drawn from each thread's
// own generator) and distortion on.
void BusyScene(Texmap& map) {
  // The distortion slot echoes channel 2 and the other two echo channel 1, so evaluation needs
  // both channels that PlaceOnChannels sets.
  map.SetSubTexmap(kSlotDistortion, new EchoMap(Echo::UVW2));
  map.SetSubTexmap(kSlotStrength, new EchoMap(Echo::UVW1));
  map.SetSubTexmap(kSlotDistorted, new EchoMap(Echo::UVW1));
  IParamBlock2* main = map.GetParamBlockByID(kMainBlock);
  main->SetValue(p_useDistortion, 0, true);
  main->SetValue(p_distortionStr, 0, 0.5f);
  IParamBlock2* coords = map.GetParamBlockByID(kCoordBlock);
  coords->SetValue(xyz_offset_x2, 0, 0.3f);
  coords->SetValue(xyz_angle_z2, 0, 40.0f);
  coords->SetValue(xyz_tile_x, 0, 2);
}

Answers EvaluateBusy(Texmap& map, TestShadeContext& sc, int i) {
  PlaceOnChannels(sc, BusyPoint(i));
  // Entries in braces are evaluated from left to right, so the three calls keep a fixed order even
  // when the mapping draws from a generator.
  return {map.EvalColor(sc), map.EvalMono(sc), map.EvalNormalPerturb(sc)};
}

// The distortion reached the answers: without it some differ.
void ExpectTheDistortionInTheAnswers(Texmap& map, const std::vector<Answers>& answers) {
  // Distortion stays off on the map afterwards, so this check must run after the answers are
  // collected.
  map.GetParamBlockByID(kMainBlock)->SetValue(p_useDistortion, 0, false);
  Interval valid = FOREVER;
  map.Update(0, valid);
  TestShadeContext sc;
  int differ = 0;
  for (size_t i = 0; i < answers.size(); ++i) {
    const Answers undistorted = EvaluateBusy(map, sc, static_cast<int>(i));
    // Entry i must come from EvaluateBusy with the same i, since both bumps belong to one point.
    // Colour and mono are not compared.
    if (!(undistorted.bump == answers[i].bump)) ++differ;
  }
  // One differing point is enough; an empty list of answers fails.
  EXPECT_GT(differ, 0);
}

MapRow Build() {
  // Designated initialisers must keep the declaration order of MapRow, and a field left out keeps
  // its default. Two omissions still matter to DialogTest: outputRef stays -1, so no sub-dialog is
  // expected, and isMainProcedure stays null, so the rollout must have no procedure. References 0
  // and 4 hold the blocks and 1 to 3 the slots, hence five references and an empty range that runs
  // from 1 up to, but not including, 4.
  return {
      .name = "Distortion",
      .descriptor = [] { return static_cast<ClassDesc2*>(GetZelkanDistortionDesc()); },
      .isClass = [](Animatable* a) { return dynamic_cast<ZelkanDistortion*>(a) != nullptr; },
      .attach = AttachLibrary,
      .module = Module,
      .identity = kDistortionRow,
      .newMapValue = {kMainBlock, p_distortionStr, "distortionStr", 0.1f},
      .blocks =
          {
              {.id = kMainBlock,
               .ownerRef = 0,
               .rollout = RolloutState::Open,
               .internalName = "params",
               .dialog = 106,
               .title = "Parameters",
               .automatic = true,
               .rows = kMainRows,
               .layout = &kDistortionParamsDialog,
               .width = 217,
               .height = 79},
              // "Explicit Map Channel 2D", "Stretch" on every axis.
              MappingBlock(kCoordBlock, 4, RolloutState::Open, 0, 1),
          },
      .strings = {.own = DistortionStrings, .joined = {FrameStrings, MappingStrings, NoiseStrings}},
      .refCount = 5,
      .subCount = 5,
      .namedRefs = {{0, "Parameters"}, {4, "Mapping"}},
      .blockRefs = {{0, kMainBlock}, {4, kCoordBlock}},
      .firstEmptyRef = 1,
      .lastEmptyRef = 4,
      .slotCount = kSlotCount,
      .slots = {{kSlotDistortion, "Distortion map", 1, kMainBlock, p_map1},
                {kSlotStrength, "Distortion strength map", 2, kMainBlock, p_map2},
                {kSlotDistorted, "Map1", 3, kMainBlock, p_map3}},
      .blocksByIndex = {kMainBlock, kCoordBlock},
      .otherBlock = kCoordBlock,
      // A change of either block invalidates the map; only a main-block change discards the
      // viewport texture.
      .viewportChanges = {{kCoordBlock, xyz_offset_x, 0.25f, false},
                          {kMainBlock, p_distortionStr, 0.5f, true}},
      .slotButtons = {{kSlotDistortion, kMainDialog, 1053},
                      {kSlotStrength, kMainDialog, 1055},
                      {kSlotDistorted, kMainDialog, 1033}},
      // Reset empties the slots and the coordinate block.
      .resetValues = {{kCoordBlock, xyz_map, "xyz_map", 0},
                      {kCoordBlock, xyz_chan, "xyz_chan", 1},
                      {kCoordBlock, xyz_tile_x, "xyz_tile_x", 1},
                      {kCoordBlock, xyz_tile_y, "xyz_tile_y", 1},
                      {kCoordBlock, xyz_tile_z, "xyz_tile_z", 1},
                      {kCoordBlock, xyz_offset_x, "xyz_offset_x", 0.0f},
                      {kCoordBlock, xyz_filtering, "xyz_filtering", 1.0f}},
      // The strength and the switch stay.
      .keptValues = {{{kMainBlock, p_distortionStr, "distortionStr", 0.1f}, 0.75f},
                     {{kMainBlock, p_useDistortion, "useDistortion", 0}, 1}},
      .cloneScene = DistortedEcho,
      .evaluationScene = DistortedEcho,
      .place = PlaceOnChannels,
      .evaluationPoints = EvaluationPoints(),
      // Two open rollouts, parameters first; no output rollout.
      .rollouts = {{106, "Parameters", true}, {112, "Mapping", true}},
      .rolloutsInOrder = true,
      .mainBlock = kMainBlock,
      .mainDialog = kMainDialog,
      .drops = {{kMainDialog, 1033, kSlotDistorted},
                {kMainDialog, 1053, kSlotDistortion},
                {kMainDialog, 1055, kSlotStrength}},
      .clicks = {{kMainDialog, kUseDistortionCheck, kMainBlock, p_useDistortion, 1}},
      .shown = {{kMainDialog, kStrengthSpinner, "Strength:", Shows::FloatSpinner, 0.1f},
                {kMainDialog, kUseDistortionCheck, "Use distortion:", Shows::Check,
                 static_cast<int>(BST_UNCHECKED)}},
      .busyScene = BusyScene,
      .busyPoints = 500,
      .evaluate = EvaluateBusy,
      .checkBusyAnswers = ExpectTheDistortionInTheAnswers,
  };
}

}  // namespace

const MapRow& DistortionRow() {
  // Built on the first call and kept until the program ends. Tests take the row by pointer and the
  // fixture keeps a reference to it, so its address must not change between calls.
  static const MapRow row = Build();
  return row;
}

}  // namespace mapclasses
