/*
 * The map is described almost wholly by static tables, and the frame in ZelkanTexmap works from
 * them. Desc() builds the class descriptor with its parameter blocks, Tables() ties references,
 * slots and parameters together, and MainLayout() and MainDialog() describe the main rollout. The
 * class adds only what is its own: ReadParams caches the size, and Shade and ShadeBump both start
 * from value(). Many rows are found by position or by a repeated number, so the enums, tables and
 * dialog must be changed together.
 */
#pragma once

#include <vector>

#include "resources/FrameStrings.h"
#include "resources/MappingStrings.h"
#include "sdk/ClassDesc.h"
#include "sdk/DialogLayout.h"
#include "sdk/DialogLayouts.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ShadeContext.h"
#include "sdk/StringTable.h"
#include "shading/CurveBlock.h"
#include "shading/RolloutConventions.h"
#include "shading/XYZBlock.h"
#include "shading/ZelkanTexmap.h"

// A tiny map on the texture-map frame: its pattern value is x of the mapped point (channel 1's
// U under the default "Explicit Map Channel 2D" mapping), divided by "size" (scaled by the one
// per-parameter map), distorted, passed through the curve, and mixing colour 1 into colour 2.
// Its bump is (value, 0, 0). Its main rollout has one combo box and one lock button, so the
// main-rollout conventions can be tried on it.
namespace frametest {

// These numbers are also the row positions of refs in Tables(), whose rows do not carry their own
// index. Adding or moving a reference means changing both, along with kRefCount.
enum Ref : int {
  kRefCoords = 0,
  kRefMain = 1,
  kRefMap1 = 2,
  kRefMap2 = 3,
  kRefDistortion = 4,
  kRefStrength = 5,
  kRefOutput = 6,
  kRefCurveBlock = 7,
  kRefCurve = 8,
  kRefParamMaps = 9,
  kRefSizeMap = 10,
  kRefCount = 11,
};

// A slot number is the row position in the slots table. It cannot be turned into a reference by
// adding a constant: slots 0 to 3 are references 2 to 5, but slot 4 is reference 10.
enum Slot : int { kSlotMap1, kSlotMap2, kSlotDistortion, kSlotStrength, kSlotSizeMap };

inline constexpr BlockID kCoordBlock = 0;
inline constexpr BlockID kMainBlock = 1;
inline constexpr BlockID kParamMapBlock = 3;

// The ids are repeated in the block description, the reset values and the slot, colour and
// distortion rows, so renumbering has to go through these names.
enum MainParam : ParamID {
  p_color1 = 0,
  p_color2 = 1,
  p_map1 = 2,
  p_map2 = 3,
  p_map1Enabled = 4,
  p_map2Enabled = 5,
  p_distortionStr = 6,
  p_useDistortion = 7,
  p_distortionMap = 8,
  p_strengthMap = 9,
  p_size = 10,
  p_output = 11,
  p_style = 12,
  p_lock = 13,
};
// These values overlap those of MainParam, so an id means something only together with its block:
// id 0 is p_color1 in the main block and p_sizeMap here.
enum ParamMapParam : ParamID { p_sizeMap = 0, p_sizeMapEnabled = 1 };

inline constexpr int kMainDialog = 9301;
inline constexpr int kStyleCombo = 2001;
inline constexpr int kLockButton = 2002;
inline constexpr int kStrSlotColor1 = 9401;
inline constexpr int kStrStyleA = 9402;
inline constexpr int kStrStyleB = 9403;

// The address of the static serves as a module handle. As the function is inline, all source files
// that include this header share the one variable and so get the same handle.
inline HINSTANCE Module() {
  static char tag;
  return &tag;
}

// The strings of the frame, the mapping rollout and the test map, as one table.
inline void RegisterStrings() {
  // The table is built on the first call and then lives to the end of the program. The
  // registration below runs on each call, which the fixture makes for every test.
  static std::vector<StringResource> table = [] {
    std::vector<StringResource> all(FrameStrings().begin(), FrameStrings().end());
    all.insert(all.end(), MappingStrings().begin(), MappingStrings().end());
    all.push_back({kStrSlotColor1, "Color 1"});
    all.push_back({kStrStyleA, "Style A"});
    all.push_back({kStrStyleB, "Style B"});
    return all;
  }();
  RegisterModuleStrings(Module(), table);
}

class FrameTestMap;

class FrameTestMapDesc : public ClassDesc2 {
 public:
  bool IsPublic() override { return false; }
  // Only declared here, because FrameTestMap is still an incomplete type at this point. The
  // definition follows the class.
  Animatable* Create(bool) override;
  const char* ClassName() override { return "FrameTestMap"; }
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return Class_ID(0x6672616d, 0x65746d70); }
  const char* Category() override { return ""; }
  HINSTANCE HInstance() override { return Module(); }
};

// The statics are built once, in the order written, so desc exists before the blocks that receive
// its address. The block objects look idle, but constructing them is what attaches them to desc:
// the curve test finds the curve block through desc alone. Removing one would take its block away
// from the map.
inline ClassDesc2* Desc() {
  static FrameTestMapDesc desc;
  static XYZ_Desc coords(&desc, kRefCoords, kCoordBlock, 0, 0, 0, 0, RolloutState::Closed);
  // The control ids given to the .ui fields must be those in MainDialog(). FloatSpinner takes the
  // edit field first and the spinner second, which for "size" means 1050 before 1049.
  static ParamBlockDesc2 main({.id = kMainBlock,
                               .name = "params",
                               .ref = kRefMain,
                               .flags = BLOCK_AUTO_CONSTRUCT | BLOCK_AUTO_UI,
                               .dialog = kMainDialog,
                               .title = kStrParameters},
                              &desc,
                              {
                                  {.id = p_color1,
                                   .name = "color1",
                                   .type = ParamType::Color,
                                   .flags = PARAM_ANIMATABLE,
                                   .def = Color(0, 0, 0),
                                   .ui = ColorSwatch(1047)},
                                  {.id = p_color2,
                                   .name = "color2",
                                   .type = ParamType::Color,
                                   .flags = PARAM_ANIMATABLE,
                                   .def = Color(1, 1, 1),
                                   .ui = ColorSwatch(1048)},
                                  {.id = p_map1,
                                   .name = "map1",
                                   .type = ParamType::Map,
                                   .ownerRef = kRefMap1,
                                   .subMap = kSlotMap1,
                                   .ui = MapButton(1051)},
                                  {.id = p_map2,
                                   .name = "map2",
                                   .type = ParamType::Map,
                                   .ownerRef = kRefMap2,
                                   .subMap = kSlotMap2,
                                   .ui = MapButton(1052)},
                                  {.id = p_map1Enabled,
                                   .name = "map1Enabled",
                                   .type = ParamType::Bool,
                                   .def = true,
                                   .ui = CheckBox(1640)},
                                  {.id = p_map2Enabled,
                                   .name = "map2Enabled",
                                   .type = ParamType::Bool,
                                   .def = true,
                                   .ui = CheckBox(1641)},
                                  {.id = p_distortionStr,
                                   .name = "distortionStr",
                                   .type = ParamType::Float,
                                   .flags = PARAM_ANIMATABLE,
                                   .def = 0.1f,
                                   .range = {0, 1000},
                                   .ui = FloatSpinner(1063, 1064),
                                   .display = kStrDistortionStrength},
                                  {.id = p_useDistortion,
                                   .name = "useDistortion",
                                   .type = ParamType::Bool,
                                   .def = false,
                                   .ui = CheckBox(1643),
                                   .display = kStrUseDistortion},
                                  {.id = p_distortionMap,
                                   .name = "map3",
                                   .type = ParamType::Map,
                                   .ownerRef = kRefDistortion,
                                   .subMap = kSlotDistortion,
                                   .ui = MapButton(1053)},
                                  {.id = p_strengthMap,
                                   .name = "map4",
                                   .type = ParamType::Map,
                                   .ownerRef = kRefStrength,
                                   .subMap = kSlotStrength,
                                   .ui = MapButton(1036)},
                                  {.id = p_size,
                                   .name = "size",
                                   .type = ParamType::Float,
                                   .flags = PARAM_ANIMATABLE,
                                   .def = 1.0f,
                                   .range = {0, 1000000},
                                   .ui = FloatSpinner(1050, 1049)},
                                  {.id = p_output,
                                   .name = "output",
                                   .type = ParamType::RefTarget,
                                   .ownerRef = kRefOutput,
                                   .display = kStrOutput},
                                  {.id = p_style,
                                   .name = "style",
                                   .type = ParamType::Int,
                                   .def = 0,
                                   .ui = ComboBox(kStyleCombo)},
                                  {.id = p_lock,
                                   .name = "lock",
                                   .type = ParamType::Bool,
                                   .def = false,
                                   .ui = CheckButton(kLockButton)},
                              });
  static ZelkanCurveDesc curve(&desc, kRefCurveBlock, kRefCurve);
  // Unlike the main block, this one has neither the automatic UI flag nor a dialog, and its
  // parameters name no controls. It is accordingly missing from uiBlocks in Tables().
  static ParamBlockDesc2 paramMaps(
      {.id = kParamMapBlock,
       .name = "params",
       .ref = kRefParamMaps,
       .flags = BLOCK_AUTO_CONSTRUCT,
       .title = kStrMapParameters,
       .rollout = RolloutState::Closed},
      &desc,
      {
          {.id = p_sizeMap,
           .name = "bmap1",
           .type = ParamType::Map,
           .ownerRef = kRefSizeMap,
           .subMap = kSlotSizeMap},
          {.id = p_sizeMapEnabled, .name = "bmap1Enabled", .type = ParamType::Bool, .def = true},
      });
  return &desc;
}

// Gathers the rows through which the frame reaches references, slots and blocks. The rows are
// static because the result is handed out by reference and used for as long as maps exist.
inline const MapTables& Tables() {
  static const RefRow refs[] = {
      BlockRef(kCoordBlock, kStrCoordinates),
      BlockRef(kMainBlock, kStrParameters),
      SubMapRef(kSlotMap1),
      SubMapRef(kSlotMap2),
      SubMapRef(kSlotDistortion),
      SubMapRef(kSlotStrength),
      OutputRef(kStrOutput),
      BlockRef(kCurveBlockID, kStrCurveParam),
      CurveRef(kStrCurveControl),
      BlockRef(kParamMapBlock, kStrMapParameters),
      SubMapRef(kSlotSizeMap),
  };
  // The rows follow the order of Slot. Each names the reference that holds the sub-map and the
  // block and parameter that show it. The last column takes either a string id or the text itself.
  static const SlotRow slots[] = {
      {kRefMap1, kMainBlock, p_map1, kStrSlotColor1},
      {kRefMap2, kMainBlock, p_map2, "Color 2"},
      {kRefDistortion, kMainBlock, p_distortionMap, kStrDistortionMap},
      {kRefStrength, kMainBlock, p_strengthMap, kStrDistortionStrengthMap},
      {kRefSizeMap, kParamMapBlock, p_sizeMap, "Map1"},
  };
  static const BlockID order[] = {kMainBlock, kCurveBlockID, kParamMapBlock, kCoordBlock};
  // The curve control is listed ahead of the curve block, whose curve_control parameter refers to
  // it. Sub-map references have no entry here, though CloneTest shows that sub-maps are cloned as
  // well.
  static const int cloneOrder[] = {kRefCoords, kRefOutput,     kRefMain,
                                   kRefCurve,  kRefCurveBlock, kRefParamMaps};
  static const BlockID uiBlocks[] = {kMainBlock, kCurveBlockID, kCoordBlock};
  // These values repeat the .def fields of the main block and must be kept in step with them, or a
  // reset map would differ from the declared defaults. The map and output parameters are left out,
  // as they hold references rather than plain values.
  static const ResetValue reset[] = {
      {p_color1, Color(0, 0, 0)},
      {p_color2, Color(1, 1, 1)},
      {p_map1Enabled, true},
      {p_map2Enabled, true},
      {p_distortionStr, 0.1f},
      {p_useDistortion, false},
      {p_size, 1.0f},
      {p_style, 0},
      {p_lock, false},
  };
  // The row position is the number passed to SlotColor and SlotMonoBump, so Shade's 0 and 1 mean
  // these two rows.
  static const ColorSlotRow colors[] = {
      {p_color1, p_map1Enabled, kSlotMap1},
      {p_color2, p_map2Enabled, kSlotMap2},
  };
  // Row 0 is the one value() names when it calls ScaleByMap for the size.
  static const ParamMapRow paramMaps[] = {{kSlotSizeMap, p_sizeMapEnabled}};
  static const DistortionRow distortion{p_distortionStr, p_useDistortion, kSlotDistortion,
                                        kSlotStrength};
  // The distortion row is passed by address, so it must live as long as the tables. The counted
  // range runs from 0 to 0 and yet useParamMaps() reports the size map, so the last index is
  // included.
  static const MapTables tables{
      .classDesc = Desc(),
      .refs = refs,
      .slots = slots,
      .blockOrder = order,
      .cloneOrder = cloneOrder,
      .uiBlocks = uiBlocks,
      .mainBlock = kMainBlock,
      .coordBlock = kCoordBlock,
      .curveBlock = kCurveBlockID,
      .paramMapBlock = kParamMapBlock,
      .coordDefaults = {0, 0, 0, 0},
      .reset = reset,
      .colors = colors,
      .paramMaps = paramMaps,
      .countedParamMapFirst = 0,
      .countedParamMapLast = 0,
      .distortion = &distortion,
  };
  return tables;
}

// Ties the lock button and the style combo box to the rollout conventions. The two item texts are
// string ids, which must be registered through RegisterStrings() before they can be looked up.
inline const RolloutLayout& MainLayout() {
  static const int items[] = {kStrStyleA, kStrStyleB};
  static const int locks[] = {kLockButton};
  static const ComboRow combos[] = {{kStyleCombo, p_style, items}};
  static const RolloutLayout layout{locks, combos};
  return layout;
}

class FrameTestMap : public ZelkanTexmap {
 public:
  // Reset runs in this constructor's body, when the members are initialised and virtual calls
  // reach the overrides of this class. Called from the base constructor, it would not reach them.
  FrameTestMap() : ZelkanTexmap(Tables()) { Reset(); }

  // How often the main rollout's control states were refreshed.
  int enableControlsCalls = 0;
  // The distortion strength and its maps take input only while distortion is on.
  void EnableControls() override {
    // Counted before the rollout is looked up, so calls made while no rollout is open are counted
    // too.
    ++enableControlsCalls;
    IParamMap2* rollout = OpenRollout(kMainBlock);
    if (!rollout) return;
    const BOOL on = Block(kMainBlock)->GetInt(p_useDistortion) != 0;
    for (ParamID id : {p_distortionStr, p_distortionMap, p_strengthMap}) rollout->Enable(id, on);
  }

  using ZelkanTexmap::Mapping;
  using ZelkanTexmap::SlotMonoBump;
  using ZelkanTexmap::useParamMaps;

 protected:
  // Shading uses the cached size_ and not the block, so a changed size shows only after this has
  // run. Passing valid on lets an animated size shorten the interval for which the result holds.
  void ReadParams(TimeValue t, Interval& valid) override {
    Block(kMainBlock)->GetValue(p_size, t, size_, valid);
  }
  // Mixes the two slot colours by the pattern value: 0 gives slot 0 alone, 1 gives slot 1 alone,
  // and 0.25 takes three quarters of the first and one quarter of the second. When the point
  // cannot be mapped it returns false and leaves c untouched, and the evaluation then gives the
  // neutral result.
  bool Shade(ShadeContext& sc, AColor& c) override {
    float g = 0.0f;
    if (!value(sc, g)) return false;
    c = SlotColor(sc, 0) * (1.0f - g) + SlotColor(sc, 1) * g;
    return true;
  }
  // Goes through the same value() as Shade, so colour and bump fail at the same points and agree
  // on the pattern. At a value of 0.25 the bump is (0.25, 0, 0) before the output filter.
  bool ShadeBump(ShadeContext& sc, Point3& n) override {
    float g = 0.0f;
    if (!value(sc, g)) return false;
    n = Point3(g, 0.0f, 0.0f);
    return true;
  }
  ParamMap2UserDlgProc* NewMainDlgProc() override { return new ZelkanDlgProc(this, MainLayout()); }

 private:
  // Computes the pattern value in a fixed order: map the point, distort it, divide its x by the
  // scaled size, then apply the curve. Distortion comes before the division, so the size also
  // divides the shift: u = 0.3 moved by 0.1 with size 2 gives 0.2, not 0.25. On a failed mapping g
  // keeps the caller's value.
  bool value(ShadeContext& sc, float& g) const {
    Point3 p, dPdx, dPdy;
    if (!Mapping().GetPoint(sc, p, dPdx, dPdy)) return false;
    applyDistortion(sc, p);
    // The 0 picks the first parameter-map row. With that map off or missing the size is used as it
    // is; with a map answering 0.5, a size of 2 becomes a divisor of 1.
    g = applyCurve(sc, p.x / ScaleByMap(sc, 0, size_));
    return true;
  }

  // The size at the time of the last ReadParams.
  float size_ = 1.0f;
};

// Placed after the class because new needs the complete type. The flag argument makes no
// difference to the map that is created.
inline Animatable* FrameTestMapDesc::Create(bool) { return new FrameTestMap; }

// The main rollout's layout: the controls of the main block's parameters.
inline const DialogLayout& MainDialog() {
  using K = DialogControlKind;
  // Each id here matches a .ui field of the main block. A parameter given a new control needs a
  // row here as well, with both an edit and a spinner row for a float.
  static const DialogControl controls[] = {
      {1047, K::ColorSwatch, "", 4, 4, 20, 10},
      {1048, K::ColorSwatch, "", 30, 4, 20, 10},
      {1051, K::MapButton, "", 4, 18, 40, 10},
      {1052, K::MapButton, "", 50, 18, 40, 10},
      {1640, K::Check, "", 100, 18, 10, 10},
      {1641, K::Check, "", 114, 18, 10, 10},
      {1063, K::Edit, "", 4, 32, 30, 10},
      {1064, K::Spinner, "", 34, 32, 8, 10},
      {1643, K::Check, "", 50, 32, 10, 10},
      {1053, K::MapButton, "", 64, 32, 40, 10},
      {1036, K::MapButton, "", 110, 32, 40, 10},
      {1050, K::Edit, "", 4, 46, 30, 10},
      {1049, K::Spinner, "", 34, 46, 8, 10},
      {kStyleCombo, K::Combo, "", 50, 46, 60, 40},
      {kLockButton, K::CheckButton, "", 120, 46, 12, 10},
  };
  // Carries the same dialog id as the main block, which is how the two are matched. The fixture
  // registers this layout before it creates a map.
  static const DialogLayout layout{kMainDialog, 217, 60, controls};
  return layout;
}

}  // namespace frametest
