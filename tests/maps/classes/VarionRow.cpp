/*
 * Builds the MapRow for the Varion map, whose content is a list of pictures instead of fixed
 * sub-map slots. OpenPictures brings in the pictures through the open-file command with a scripted
 * answer, and it serves both as the row's preparation step and as the first half of
 * VariedPictures. PlaceMaterial turns a plain point into a material number and a tile number, so
 * the same point lists can drive a map that picks by material. EvaluateBusy and
 * ExpectSeveralEntriesPicked then check a larger run in which the random generator is deliberately
 * disturbed.
 */
#include <gtest/gtest.h>

#include "maps/varion/VarionDlgProc.h"
#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "resources/VarionDialog.h"
#include "resources/VarionStrings.h"
#include "sdk/Random.h"
#include "sdk/WindowMessages.h"
#include "tests/maps/classes/MapRows.h"
#include "tests/maps/varion/VarionFixture.h"

namespace mapclasses {
namespace {

using namespace variontest;

using T = ParamType;
using C = ControlKind;

// The block as the rollout and the scene files know it, with the display names' string ids.
// clang-format off
const BlockRow kRows[] = {
    {0, "submaps", T::MapList, false, 0, {}, C::None, {}, "Key maps", -1, -1, {}, "", kAutoScale, 146},
    {1, "all_gamma", T::Float, true, 1, {0, 100}, C::FloatSpinner, {1490, 1496}, "General Gamma", -1, -1, {}, "", 0.01f, 253},
    {2, "all_hue", T::Float, true, 0, {-360, 360}, C::FloatSpinner, {1491, 1497}, "General Hue", -1, -1, {}, "", 1, 254},
    {3, "all_sat", T::Float, true, 100, {0, 10000}, C::FloatSpinner, {1492, 1498}, "General Saturation", -1, -1, {}, "", 1, 265},
    {4, "rnd_gamma", T::Float, true, 0.2f, {0, 100}, C::FloatSpinner, {1493, 1499}, "Random Gamma", -1, -1, {}, "", 0.01f, 255},
    {5, "rnd_hue", T::Float, true, 15, {0, 360}, C::FloatSpinner, {1494, 1500}, "Random Hue", -1, -1, {}, "", 1, 256},
    {6, "rnd_sat", T::Float, true, 10, {0, 10000}, C::FloatSpinner, {1495, 1501}, "Random Saturation", -1, -1, {}, "", 1, 257},
    {7, "occ_gamma", T::Float, true, 50, {0, 100}, C::FloatSpinner, {1502, 1503}, "Occurance Gamma", -1, -1, {}, "", 1, 258},
    {8, "occ_hue", T::Float, true, 50, {0, 100}, C::FloatSpinner, {1504, 1505}, "Occurance Hue", -1, -1, {}, "", 1, 259},
    {9, "occ_sat", T::Float, true, 50, {0, 100}, C::FloatSpinner, {1506, 1507}, "Occurance Saturation", -1, -1, {}, "", 1, 260},
    {10, "rnd_by", T::Int, false, 0, {0, 2}, C::RadioButtons, {1002, 1003, 1010}, "Randomize by", -1, -1, {}, "", kAutoScale, 261},
    {11, "seed", T::Int, true, 12345, {1, 99999}, C::PositiveIntSpinner, {1015, 1017}, "Random seed", -1, -1, {}, "", kAutoScale, 50},
    {13, "filtering", T::Int, false, 0, {0, 2}, C::RadioButtons, {1006, 1008, 1009}, "Filtering", -1, -1, {}, "", kAutoScale, 264},
    {12, "blur", T::Float, true, 1, {0.01f, 100}, C::FloatSpinner, {1510, 1511}, "Blur", -1, -1, {}, "", 0.01f, 263},
};
// clang-format on

// The three known pictures, opened with the open-file command.
void OpenPictures(Texmap& map) {
  // The bitmap is registered and the chooser is in place before OpenFiles runs, because the
  // command asks for the files and opens them in that one call.
  RegisterTestBitmap();
  // The chooser must be a named local that lives until OpenFiles has returned. An unnamed
  // temporary would be destroyed at the end of its own statement, and the command would run
  // without the scripted answer.
  ScriptedChooser chooser(FileSelection{"/maps", {"a.png", "b.png", "c.png"}});
  // The cast is to a reference, so a map of another class throws std::bad_cast instead of giving a
  // null pointer.
  dynamic_cast<Varion&>(map).OpenFiles(nullptr);
}

// The three values differ from both the block defaults and the reset values: hue variation 33
// against 15 and 0, seed 99 against 12345, and rnd_by 2 against 0. No picture is opened here; that
// is left to .prepare.
void CloneScene(Texmap& map) {
  IParamBlock2* block = map.GetParamBlockByID(0);
  block->SetValue(p_rnd_hue, 0, 33.0f);
  block->SetValue(p_seed, 0, 99);
  // The first zero is the time. The value 2 is the upper end of the range 0 to 2 and stands for
  // the third radio button, control 1010.
  block->SetValue(p_rnd_by, 0, 2);
}

// The pictures with their colours varied.
void VariedPictures(Texmap& map) {
  // Opening comes first, so the variation is set on a map that already has its entries.
  OpenPictures(map);
  IParamBlock2* block = map.GetParamBlockByID(0);
  // After a reset the three random amounts are 0, so without these lines the pictures would come
  // out unvaried. The amounts are also twice or more the block defaults: 0.4 against 0.2, 40
  // against 15, 30 against 10.
  block->SetValue(p_rnd_gamma, 0, 0.4f);
  block->SetValue(p_rnd_hue, 0, 40.0f);
  block->SetValue(p_rnd_sat, 0, 30.0f);
  // Only the hue occurrence is moved, to 70. Gamma and saturation keep 50, the value they have
  // both by default and after reset.
  block->SetValue(p_occ_hue, 0, 70.0f);
}

// Material number p.x on tile p.y.
void PlaceMaterial(TestShadeContext& sc, const Point3& p) {
  // The cast cuts off a fraction, so 2.9 would become material 2. The callers here pass whole
  // numbers.
  sc.mtlNum = static_cast<int>(p.x);
  // The tile number travels in the third coordinate of channel 99, and the first two stay zero.
  // The point's own z is not used.
  sc.SetUVW(99, Point3(0.0f, 0.0f, p.y));
}

// Eight material numbers meet three pictures, so numbers beyond the last entry are covered as
// well. All points lie on tile 0, which leaves the material as the only thing that changes.
std::vector<Point3> Materials() {
  std::vector<Point3> points;
  for (int m = 0; m < 8; ++m) points.emplace_back(static_cast<float>(m), 0.0f, 0.0f);
  return points;
}

// Points of many materials and tiles; each thread's generator is disturbed between points,
// which reseeding must undo.
Answers EvaluateBusy(Texmap& map, TestShadeContext& sc, int i) {
  // 37 and 23 have no common factor, so a pair of material and tile returns only after 851 points,
  // and the 600 points of the row are all different. For example, i = 40 gives material 3 on tile
  // 17.
  PlaceMaterial(sc, Point3(static_cast<float>(i % 37), static_cast<float>(i % 23), 0.0f));
  // Each point gets a different seed just before it is evaluated. The product is formed as an int
  // before the cast: for the last of 600 points it is 4743481, and it would overflow only above i
  // = 271181.
  zelkan::srand(static_cast<uint32_t>(i * 7919));
  // Braces guarantee evaluation from left to right, so the colour is computed first, then the mono
  // value, then the bump. The generator is not touched between the three calls, so each starts
  // from what the one before left behind.
  return {map.EvalColor(sc), map.EvalMono(sc), map.EvalNormalPerturb(sc)};
}

// The answers vary with the material: more than one entry is picked.
void ExpectSeveralEntriesPicked(Texmap&, const std::vector<Answers>& answers) {
  int firstEntry = 0;
  // The entry is recognised by its bump, since the scene varies gamma, hue and saturation and a
  // colour would no longer match its picture. The comparison is exact.
  for (const Answers& a : answers) firstEntry += a.bump == kPictures[0].bump ? 1 : 0;
  EXPECT_GT(firstEntry, 0);
  // Together with the check above, this demands at least one answer from the first picture and at
  // least one from another. An empty list fails the first check.
  EXPECT_LT(firstEntry, static_cast<int>(answers.size()));
}

// The map has a single block with id 0 at reference 0, so the zeros in .blocks, .blockRefs,
// .resetValues and .clicks refer to that block. VariedPictures is used for both the small and the
// busy evaluation.
MapRow Build() {
  // A radio button's value is its position among the controls in kRows: rnd_by has 1002, 1003,
  // 1010, so clicking 1010 gives 2. The order of .clicks matters, as rnd_by goes from 0 to 1, 2
  // and back to 0; a first click on 1002 would change nothing. The .fixed strings are declared to
  // be the whole table, so a new string needs an entry there.
  return {
      .name = "Varion",
      .descriptor = [] { return static_cast<ClassDesc2*>(GetVarionDesc()); },
      .isClass = [](Animatable* a) { return dynamic_cast<Varion*>(a) != nullptr; },
      .attach = AttachLibrary,
      .module = Module,
      .identity = kVarionRow,
      .newMapValue = {0, p_all_gamma, "all_gamma", 1.0f},
      .prepare = OpenPictures,
      .blocks = {{.id = 0,
                  .ownerRef = 0,
                  .rollout = RolloutState::Open,
                  .internalName = "params",
                  .dialog = kMainDialog,
                  .title = "Parameters",
                  .automatic = true,
                  .rows = kRows,
                  .layout = &kVarionParamsDialog,
                  .width = 217,
                  .height = 196}},
      .strings = {.own = VarionStrings,
                  .joined = {FrameStrings, MappingStrings},
                  .fixed = {{252, "Pellion"},
                            {253, "General Gamma"},
                            {254, "General Hue"},
                            {255, "Random Gamma"},
                            {256, "Random Hue"},
                            {257, "Random Saturation"},
                            {258, "Occurance Gamma"},
                            {259, "Occurance Hue"},
                            {260, "Occurance Saturation"},
                            {261, "Randomize by"},
                            {263, "Blur"},
                            {264, "Filtering"},
                            {265, "General Saturation"}},
                  .fixedIsWholeTable = true},
      .refCount = 1,
      .subCount = 1,
      .namedRefs = {{0, "Parameters"}},
      .blockRefs = {{0, 0}},
      .blocksByIndex = {0},
      // A change message that names no parameter keeps the texture.
      .viewportChanges = {{0, -1, {}, false}, {0, p_all_hue, 10.0f, true}},
      // Reset values: no random variation (unlike the block defaults 0.2, 15 and 10).
      .resetValues = {{0, p_all_gamma, "all_gamma", 1.0f},
                      {0, p_all_hue, "all_hue", 0.0f},
                      {0, p_all_sat, "all_sat", 100.0f},
                      {0, p_rnd_gamma, "rnd_gamma", 0.0f},
                      {0, p_rnd_hue, "rnd_hue", 0.0f},
                      {0, p_rnd_sat, "rnd_sat", 0.0f},
                      {0, p_occ_gamma, "occ_gamma", 50.0f},
                      {0, p_occ_hue, "occ_hue", 50.0f},
                      {0, p_occ_sat, "occ_sat", 50.0f},
                      {0, p_blur, "blur", 1.0f},
                      {0, p_rnd_by, "rnd_by", 0},
                      {0, p_seed, "seed", 12345},
                      {0, p_filtering, "filtering", 0},
                      {0, p_submaps, "submaps", 0}},
      .cloneScene = CloneScene,
      .evaluationScene = VariedPictures,
      .place = PlaceMaterial,
      .evaluationPoints = Materials(),
      .rollouts = {{kMainDialog, "Parameters", true}},
      .rolloutsInOrder = true,
      .mainBlock = 0,
      .mainDialog = kMainDialog,
      .isMainProcedure =
          [](ParamMap2UserDlgProc* p) { return dynamic_cast<VarionDlgProc*>(p) != nullptr; },
      // Every command is answered as handled, whatever its control; other messages are not.
      .procedureAnswers = {{WM_COMMAND, MAKEWPARAM(1003, BN_CLICKED), TRUE},
                           {WM_COMMAND, MAKEWPARAM(4321, 0), TRUE},
                           {WM_INITDIALOG, 0, FALSE},
                           {WM_SHOWWINDOW, TRUE, FALSE}},
      // The parameter map still takes the radio buttons.
      .clicks = {{kMainDialog, 1003, 0, p_rnd_by, 1},
                 {kMainDialog, 1010, 0, p_rnd_by, 2},
                 {kMainDialog, 1002, 0, p_rnd_by, 0},
                 {kMainDialog, 1009, 0, p_filtering, 2},
                 {kMainDialog, 1008, 0, p_filtering, 1}},
      .shown = {{kMainDialog, 1496, "General gamma", Shows::FloatSpinner, 1.0f},
                {kMainDialog, 1499, "Random gamma", Shows::FloatSpinner, 0.0f},
                {kMainDialog, 1017, "Seed:", Shows::IntSpinner, 12345},
                {kMainDialog, 1511, "Blur:", Shows::FloatSpinner, 1.0f},
                {kMainDialog, 1002, "Material ID", Shows::Check, static_cast<int>(BST_CHECKED)},
                {kMainDialog, 1003, "Object", Shows::Check, static_cast<int>(BST_UNCHECKED)},
                {kMainDialog, 1006, "Pyramidal", Shows::Check, static_cast<int>(BST_CHECKED)}},
      .busyScene = VariedPictures,
      .busyPoints = 600,
      .evaluate = EvaluateBusy,
      .checkBusyAnswers = ExpectSeveralEntriesPicked,
  };
}

}  // namespace

const MapRow& VarionRow() {
  // Build runs on the first call only. It opens no pictures, because OpenPictures is merely
  // stored, so asking for the row needs no map and no registered bitmap.
  static const MapRow row = Build();
  return row;
}

}  // namespace mapclasses
