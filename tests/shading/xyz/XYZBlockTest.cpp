/*
 * Follows the coordinate parameters from their declaration to the values a mapping caches.
 * XYZ_Desc is compared with a table of expected rows, then ZelkanXYZ::Reset writes a map's
 * defaults into a block, and ZelkanXYZ::Update reads the block into Settings and Frame while
 * narrowing a validity interval. The block tests build on MappingTest, whose constructor has
 * already reset the block to "Object XYZ" with all tile modes 0, so they start from reset values
 * and not from declared defaults. The last test checks the texts that the block refers to by id.
 */
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "resources/MappingStrings.h"
#include "tests/shading/xyz/XYZFixture.h"

namespace {

// One expected parameter. Integer and switch defaults are held as float too, because the test
// reads them through AsFloat; 12345 is still exact there. The values low and high count only when
// hasRange is set.
struct Row {
  ParamID id;
  const char* name;
  ParamType type;
  float def;
  bool hasRange;
  float low, high;
  ControlKind kind;
  std::vector<int> controls;
  int stringId;  // 0: the internal name is the display text
};

// Upper bound of the float ranges. A million is exact in float, so the bounds can be compared with
// plain equality.
constexpr float B = 1000000.0f;
using T = ParamType;
using K = ControlKind;

// The coordinate block in declaration order, for a map whose default type is "Object XYZ"
// with tile modes "Continue".
const std::vector<Row> kRows = {
    {0, "xyz_map", T::Int, 2, false, 0, 0, K::ComboBox, {1018}, 0},
    {1, "xyz_chan", T::Int, 1, true, 0, 100, K::IntSpinner, {1510, 1511}, 0},
    {2, "xyz_offset_x", T::Float, 0, true, -B, B, K::FloatSpinner, {1072, 1073}, 0},
    {3, "xyz_offset_y", T::Float, 0, true, -B, B, K::FloatSpinner, {1053, 1054}, 0},
    {4, "xyz_offset_z", T::Float, 0, true, -B, B, K::FloatSpinner, {1063, 1064}, 0},
    {5, "xyz_size_x", T::Float, 1, true, 0.0001f, B, K::FloatSpinner, {1055, 1056}, 0},
    {6, "xyz_size_y", T::Float, 1, true, 0.0001f, B, K::FloatSpinner, {1059, 1060}, 0},
    {7, "xyz_size_z", T::Float, 1, true, 0.0001f, B, K::FloatSpinner, {1067, 1068}, 0},
    {8, "xyz_angle_x", T::Float, 0, true, -B, B, K::FloatSpinner, {1057, 1058}, 0},
    {9, "xyz_angle_y", T::Float, 0, true, -B, B, K::FloatSpinner, {1061, 1062}, 0},
    {10, "xyz_angle_z", T::Float, 0, true, -B, B, K::FloatSpinner, {1069, 1070}, 0},
    {11, "xyz_tile_x", T::Int, 0, false, 0, 0, K::ComboBox, {1065}, 0},
    {12, "xyz_tile_y", T::Int, 0, false, 0, 0, K::ComboBox, {1066}, 0},
    {13, "xyz_tile_z", T::Int, 0, false, 0, 0, K::ComboBox, {1071}, 0},
    {23, "seed", T::Int, 12345, true, 1, 99999, K::IntSpinner, {1015, 1017}, 50},
    {24, "randByMat", T::Bool, 0, false, 0, 0, K::CheckBox, {1093}, 164},
    {25, "randByObj", T::Bool, 1, false, 0, 0, K::CheckBox, {1033}, 165},
    {26, "randByPar", T::Bool, 0, false, 0, 0, K::CheckBox, {1034}, 166},
    {14, "xyz_offset_x2", T::Float, 0, true, 0, B, K::FloatSpinner, {1094, 1095}, 0},
    {15, "xyz_offset_y2", T::Float, 0, true, 0, B, K::FloatSpinner, {1101, 1102}, 0},
    {16, "xyz_offset_z2", T::Float, 0, true, 0, B, K::FloatSpinner, {1108, 1109}, 0},
    {17, "xyz_size_x2", T::Float, 0, true, 0, B, K::FloatSpinner, {1096, 1097}, 0},
    {18, "xyz_size_y2", T::Float, 0, true, 0, B, K::FloatSpinner, {1103, 1104}, 0},
    {19, "xyz_size_z2", T::Float, 0, true, 0, B, K::FloatSpinner, {1110, 1111}, 0},
    {20, "xyz_angle_x2", T::Float, 0, true, 0, B, K::FloatSpinner, {1098, 1099}, 0},
    {21, "xyz_angle_y2", T::Float, 0, true, 0, B, K::FloatSpinner, {1105, 1106}, 0},
    {22, "xyz_angle_z2", T::Float, 0, true, 0, B, K::FloatSpinner, {1112, 1113}, 0},
    {27, "xyz_lock", T::Bool, 1, false, 0, 0, K::CheckButton, {1115}, 0},
    {28, "xyz_filtering", T::Float, 0, true, 0, B, K::FloatSpinner, {1074, 1075}, 0},
};

// Rows are matched by position, not by id, and the ids do not ascend: 23 to 26 are declared
// between 13 and 14, so index 14 must hold id 23. Moving a declaration therefore fails here even
// if its id is kept.
TEST(XYZ_Desc, DeclaresEveryParameterInOrderAsTheTableSays) {
  MappingTestClassDesc cd;
  XYZ_Desc desc(&cd, 0, 0, kMapObjectXYZ, 0, 0, 0, RolloutState::Closed);
  // Must stop the test on a mismatch, since the loop indexes kRows by the description's count.
  ASSERT_EQ(desc.Count(), int(kRows.size()));
  for (int i = 0; i < desc.Count(); ++i) {
    const Row& r = kRows[size_t(i)];
    const ParamDef& p = desc.ParamAt(i);
    SCOPED_TRACE(r.name);
    EXPECT_EQ(p.id, r.id);
    EXPECT_STREQ(p.name, r.name);
    EXPECT_EQ(p.type, r.type);
    EXPECT_TRUE(p.HasFlag(PARAM_ANIMATABLE));
    EXPECT_EQ(p.def.AsFloat(), r.def);
    EXPECT_EQ(p.range.present, r.hasRange);
    if (r.hasRange) {
      EXPECT_EQ(p.range.low, r.low);
      EXPECT_EQ(p.range.high, r.high);
    }
    EXPECT_EQ(p.ui.kind, r.kind);
    EXPECT_EQ(p.ui.controls, r.controls);
    EXPECT_EQ(p.ui.scale, kAutoScale);
    if (r.stringId == 0) {
      // Literal() is read only once the text is known to be a literal; a failure here ends the
      // whole test, leaving later rows unchecked.
      ASSERT_TRUE(p.display.IsLiteral());
      EXPECT_STREQ(p.display.Literal(), r.name);
    } else {
      EXPECT_FALSE(p.display.IsLiteral());
      EXPECT_EQ(p.display.StringID(), r.stringId);
    }
  }
}

// Reference index 4 and block id 1 differ, so swapping the first two numbers of the constructor
// would show.
TEST(XYZ_Desc, TheHeaderNamesTheMappingRollout) {
  MappingTestClassDesc cd;
  XYZ_Desc desc(&cd, 4, 1, kMapChannel2D, 1, 1, 1, RolloutState::Open);
  EXPECT_EQ(desc.ID(), 1);
  EXPECT_STREQ(desc.InternalName(), "Mapping");
  EXPECT_EQ(desc.OwnerRefIndex(), 4);
  EXPECT_TRUE(desc.HasFlag(BLOCK_AUTO_CONSTRUCT));
  EXPECT_TRUE(desc.HasFlag(BLOCK_AUTO_UI));
  EXPECT_EQ(desc.DialogID(), 112);
  EXPECT_EQ(desc.Title().StringID(), 216);
  EXPECT_EQ(desc.Rollout(), RolloutState::Open);
  EXPECT_EQ(desc.ClassDescriptor(), &cd);
  // Constructing the description is enough to register it: the class descriptor then finds it
  // under its block id without a further call.
  EXPECT_EQ(cd.GetParamBlockDescByID(1), &desc);
}

// The three tile modes differ from one another, so each axis is shown to take its own argument.
TEST(XYZ_Desc, TakesTheMapsDefaultTypeAndTileModes) {
  MappingTestClassDesc cd;
  XYZ_Desc desc(&cd, 0, 0, kMapChannelRealWorld, 1, 2, 3, RolloutState::Closed);
  EXPECT_EQ(desc.FindParam(xyz_map)->def.AsInt(), 1);
  EXPECT_EQ(desc.FindParam(xyz_tile_x)->def.AsInt(), 1);
  EXPECT_EQ(desc.FindParam(xyz_tile_y)->def.AsInt(), 2);
  EXPECT_EQ(desc.FindParam(xyz_tile_z)->def.AsInt(), 3);
}

class MappingReset : public MappingTest {};

// The loop relies on the ids running from 0 to xyz_filtering without a gap. A parameter with a
// higher id would need the bound moved and a new entry in the expected list.
TEST_F(MappingReset, WritesEveryParameterWithTheMapsDefaults) {
  // Move every parameter off its reset value first.
  for (ParamID id = 0; id <= xyz_filtering; ++id) {
    if (desc.FindParam(id)->type == ParamType::Float) {
      Set(id, 7.5f);
    } else {
      // Each switch gets the opposite of what Reset writes: 1 for randByMat and randByPar, 0 for
      // randByObj and lock.
      Set(id, id == xyz_randByMat || id == xyz_randByPar
                  ? 1
                  : (id == xyz_randByObj || id == xyz_lock ? 0 : 3));
    }
  }
  // Starting from FOREVER shows that the empty interval checked below was produced by Reset.
  Interval valid = FOREVER;
  xyz.Reset(block.get(), valid, kMapChannelRealWorld, 1, 3, 4);
  EXPECT_TRUE(valid.Empty());
  struct Expect {
    ParamID id;
    float value;
  };
  // The map type and tile modes come from the arguments of Reset, the rest are fixed. Filtering is
  // the one to watch: it is declared with default 0, but Reset writes 1, so this list cannot be
  // derived from the declarations.
  const Expect expected[] = {
      {xyz_map, 1},       {xyz_chan, 1},      {xyz_offset_x, 0},  {xyz_offset_y, 0},
      {xyz_offset_z, 0},  {xyz_size_x, 1},    {xyz_size_y, 1},    {xyz_size_z, 1},
      {xyz_angle_x, 0},   {xyz_angle_y, 0},   {xyz_angle_z, 0},   {xyz_tile_x, 1},
      {xyz_tile_y, 3},    {xyz_tile_z, 4},    {xyz_offset_x2, 0}, {xyz_offset_y2, 0},
      {xyz_offset_z2, 0}, {xyz_size_x2, 0},   {xyz_size_y2, 0},   {xyz_size_z2, 0},
      {xyz_angle_x2, 0},  {xyz_angle_y2, 0},  {xyz_angle_z2, 0},  {xyz_seed, 12345},
      {xyz_randByMat, 0}, {xyz_randByObj, 1}, {xyz_randByPar, 0}, {xyz_lock, 1},
      {xyz_filtering, 1},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.id);
    // Switches take the GetInt branch as well and compare as 0 or 1.
    if (desc.FindParam(e.id)->type == ParamType::Float) {
      EXPECT_EQ(block->GetFloat(e.id), e.value);
    } else {
      EXPECT_EQ(block->GetInt(e.id), int(e.value));
    }
  }
}

class MappingUpdate : public MappingTest {};

TEST_F(MappingUpdate, CachesEveryValueWithAnglesInRadians) {
  Set(xyz_map, 3);
  Set(xyz_chan, 7);
  // SetVector writes the given id and the next two, so the x, y and z ids of each vector must stay
  // consecutive.
  SetVector(xyz_offset_x, {1, 2, 3});
  SetVector(xyz_size_x, {4, 5, 6});
  // The block holds degrees and the cache radians: 90 becomes pi/2, 180 becomes pi and -45 becomes
  // -pi/4. The angle variances are converted alike, 10 degrees giving about 0.1745.
  SetVector(xyz_angle_x, {90, 180, -45});
  SetTiles(1, 2, 3);
  SetVector(xyz_offset_x2, {0.1f, 0.2f, 0.3f});
  SetVector(xyz_size_x2, {0.4f, 0.5f, 0.6f});
  SetVector(xyz_angle_x2, {10, 20, 30});
  Set(xyz_seed, 99);
  // These three switches, and the lock below, are set against their reset values, so a field that
  // Update failed to read could not pass by keeping the usual default.
  Set(xyz_randByObj, false);
  Set(xyz_randByMat, true);
  Set(xyz_randByPar, true);
  Set(xyz_filtering, 0.25f);
  Set(xyz_lock, false);
  Update();
  const XYZSettings& s = xyz.Settings();
  EXPECT_EQ(s.mapType, 3);
  EXPECT_EQ(s.channel, 7);
  EXPECT_EQ(s.offset, Point3(1, 2, 3));
  EXPECT_EQ(s.size, Point3(4, 5, 6));
  ExpectNear(s.angle, {1.5707963f, 3.1415927f, -0.7853982f});
  EXPECT_EQ(s.tile[0], 1);
  EXPECT_EQ(s.tile[1], 2);
  EXPECT_EQ(s.tile[2], 3);
  EXPECT_EQ(s.offsetVariance, Point3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(s.sizeVariance, Point3(0.4f, 0.5f, 0.6f));
  ExpectNear(s.angleVariance, {0.17453292f, 0.34906584f, 0.52359878f});
  EXPECT_EQ(s.seed, 99);
  EXPECT_FALSE(s.byObject);
  EXPECT_TRUE(s.byMaterial);
  EXPECT_TRUE(s.byParticle);
  EXPECT_EQ(s.filtering, 0.25f);
  EXPECT_FALSE(s.lock);
  // Update rebuilds the frame along with the settings; the variances set above exceed the 0.0001
  // that switches variance on.
  EXPECT_TRUE(xyz.Frame().varianceOn);
  EXPECT_EQ(xyz.MappingType(), 3);
  EXPECT_EQ(xyz.Channel(), 7);
}

// Full strength comes from the fixture's reset, not from the declared default of 0. Reset also
// leaves the nine variances at 0, which keeps variance off.
TEST_F(MappingUpdate, ANewMapFiltersAtFullStrength) {
  Update();
  EXPECT_EQ(xyz.Settings().filtering, 1.0f);
  EXPECT_FALSE(xyz.Frame().varianceOn);
}

// Without keys Update leaves the interval untouched. Once one parameter has keys, the same call
// cuts it down to the single time asked for.
TEST_F(MappingUpdate, AnAnimatedParameterNarrowsTheValidity) {
  Interval valid = FOREVER;
  xyz.Update(block.get(), 100, valid);
  EXPECT_EQ(valid, FOREVER);
  ASSERT_TRUE(block->SetKey(xyz_offset_x2, 0, 0.0f));
  ASSERT_TRUE(block->SetKey(xyz_offset_x2, 200, 2.0f));
  // The interval passed in is still FOREVER from the first call, yet the block has to be read
  // again for the new keys to count.
  xyz.Update(block.get(), 100, valid);
  EXPECT_EQ(valid, Interval(100, 100));
  // Time 100 lies halfway between the keys at 0 and 200, so the value is halfway between 0 and 2.
  EXPECT_FLOAT_EQ(xyz.Settings().offsetVariance.x, 1.0f);
}

// The texts of the block and of the "Mapping" rollout's lists, each under its own id.
TEST(MappingStrings, HoldEveryTextUnderItsId) {
  const std::pair<int, std::string> expected[] = {
      {50, "Random seed"},
      {164, "Random by material id"},
      {165, "Random by object"},
      {166, "Random by particle"},
      {184, "Stretch"},
      {185, "Tile"},
      {186, "Mirror"},
      {187, "None"},
      {216, "Mapping"},
      {217, "Explicit Map Channel 2D"},
      {218, "Object XYZ"},
      {219, "World XYZ"},
      {220, "Screen"},
      {221, "Continue"},
      {222, "Explicit Map Channel Real world"},
  };
  const auto table = MappingStrings();
  // Equal sizes, together with each id being found exactly once below, rule out both surplus texts
  // and duplicate ids.
  EXPECT_EQ(table.size(), std::size(expected));
  for (const auto& [id, text] : expected) {
    int found = 0;
    for (const StringResource& s : table) {
      // The scan goes on after a match so that a second entry with the same id is counted.
      if (s.id == id) {
        ++found;
        EXPECT_EQ(s.text, text) << id;
      }
    }
    EXPECT_EQ(found, 1) << id;
  }
}

}  // namespace
