/*
 * Checks the standalone multi-texture library at three levels: the answers of its exports, the
 * texts and ids of its parameter block, and the behaviour of a map it creates. The export tests
 * run for each build in kVarionBuilds, the block and map tests for the third one alone. The map
 * tests fill parameter 0 with three flat-coloured maps and then watch how block, slots and
 * sub-animatables follow each other. A final test loads this library beside the ZelkanNoise
 * library and compares their texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"
#include "sdk/Interval.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ParamBlock2Desc.h"
#include "sdk/Reference.h"
#include "sdk/Texmap.h"
#include "tests/plugin/ClassTable.h"
#include "tests/plugin/LibraryAnswers.h"
#include "tests/plugin/PluginModule.h"

namespace {

class VarionLibraryTest : public ::testing::TestWithParam<VarionBuild> {
 protected:
  // Loaded anew for each test from the path of the build under test. If that fails, the entry
  // points stay null, hence the assertion on loaded() at the start of each test.
  PluginModule library{GetParam().path};
};

TEST_P(VarionLibraryTest, AnswersTheVersionWordOfItsRelease) {
  ASSERT_TRUE(library.loaded());
  EXPECT_EQ(library.version(), GetParam().version);
}

TEST_P(VarionLibraryTest, HasNoDescription) {
  ASSERT_TRUE(library.loaded());
  // The export itself has to exist, or loaded() would be false; it is its answer that is null.
  EXPECT_EQ(library.description(), nullptr);
}

TEST_P(VarionLibraryTest, HandsOutOneDescriptor) {
  ASSERT_TRUE(library.loaded());
  EXPECT_EQ(library.numberClasses(), 1);
  ClassDesc2* first = library.classDesc(0);
  ASSERT_NE(first, nullptr);
  // Asking again has to give the same descriptor, not a new one.
  EXPECT_EQ(library.classDesc(0), first);
  // With one class, 0 is the only valid index: 1 is the first past the end, and -1 lies below the
  // range.
  for (int i : {1, 5, -1}) EXPECT_EQ(library.classDesc(i), nullptr) << "index " << i;
  EXPECT_EQ(library.initialize(), 1);
  EXPECT_EQ(library.shutdown(), 1);
}

TEST_P(VarionLibraryTest, DescribesTheMultiTextureMap) {
  ASSERT_TRUE(library.loaded());
  ClassDesc2* cd = library.classDesc(0);
  ASSERT_NE(cd, nullptr);
  ASSERT_NE(cd->ClassName(), nullptr);
  // The names and the class id are expected from the table row that describes this class, so a
  // change to either has to be made in both places.
  EXPECT_STREQ(cd->ClassName(), kVarionRow.className);
  EXPECT_STREQ(cd->InternalName(), kVarionRow.internalName);
  EXPECT_EQ(cd->ClassID(), Class_ID(kVarionRow.classIdA, kVarionRow.classIdB));
  EXPECT_EQ(cd->SuperClassID(), kTexmapSuperClass);
  EXPECT_EQ(cd->Category(), TEXMAP_CAT_COMP);
  EXPECT_TRUE(cd->IsPublic());
  EXPECT_TRUE(cd->OkToCreate(nullptr));
  EXPECT_EQ(cd->BeginCreate(nullptr), 0);
  EXPECT_EQ(cd->EndCreate(nullptr), 0);
  EXPECT_NE(cd->HInstance(), nullptr);
}

// The build's name becomes the last part of the test name, as in
// Builds/VarionLibraryTest.HasNoDescription/Release9000.
INSTANTIATE_TEST_SUITE_P(Builds, VarionLibraryTest, ::testing::ValuesIn(kVarionBuilds),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShownParam {
  const char* name;
  const char* text;
};

// The texts of the library's string table each parameter shows.
const ShownParam kShown[] = {
    {"submaps", "Submaps"},
    {"all_gamma", "General Gamma"},
    {"all_hue", "General Hue"},
    {"all_sat", "General Saturation"},
    {"rnd_gamma", "Random Gamma"},
    {"rnd_hue", "Random Hue"},
    {"rnd_sat", "Random Saturation"},
    {"occ_gamma", "Occurance Gamma"},
    {"occ_hue", "Occurance Hue"},
    {"occ_sat", "Occurance Saturation"},
    {"rnd_by", "Randomize by"},
    {"seed", "Seed"},
    {"blur", "Blur"},
    {"filtering", "Filtering"},
};

class VarionLibraryBlockTest : public ::testing::Test {
 protected:
  // Index 2 is the Release12000 build, so reordering kVarionBuilds would change what is tested
  // here.
  PluginModule library{kVarionBuilds[2].path};

  // Null stands for several failures at once: the library didn't load, it has no descriptor, or
  // the descriptor doesn't have exactly one block. Callers need to assert only on the result.
  const ParamBlockDesc2* block() {
    ClassDesc2* cd = library.loaded() ? library.classDesc(0) : nullptr;
    return cd != nullptr && cd->NumParamBlockDescs() == 1 ? cd->GetParamBlockDesc(0) : nullptr;
  }
};

TEST_F(VarionLibraryBlockTest, ShowsTheLibrarysTexts) {
  const ParamBlockDesc2* desc = block();
  ASSERT_NE(desc, nullptr);
  // The table has fourteen different names. Since each is looked up below, an equal count means
  // that the block has no further parameter that the table leaves out.
  EXPECT_EQ(desc->Count(), static_cast<int>(std::size(kShown)));
  for (const ShownParam& shown : kShown) {
    const ParamDef* def = desc->FindParam(shown.name);
    ASSERT_NE(def, nullptr) << shown.name;
    // A definition holds only a reference to its text; the block descriptor turns it into the
    // string.
    EXPECT_EQ(desc->Text(def->display), shown.text) << shown.name;
  }
  EXPECT_EQ(desc->Text(desc->Title()), "Parameters");
}

TEST_F(VarionLibraryBlockTest, IsTheMapsBlockInRollout101) {
  const ParamBlockDesc2* desc = block();
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(desc->ID(), 0);
  EXPECT_STREQ(desc->InternalName(), "params");
  EXPECT_EQ(desc->DialogID(), 101);
  const ParamDef* seed = desc->FindParam("seed");
  ASSERT_NE(seed, nullptr);
  // VarionLibraryMapTest sets the seed by this id, so the two have to change together.
  EXPECT_EQ(seed->id, 11);
  EXPECT_EQ(seed->ui.controls, (std::vector<int>{1508, 1509}));
}

// A map of one colour, to fill the list with.
class FlatMap : public Texmap {
 public:
  explicit FlatMap(const AColor& color) : color_(color) {}

  AColor EvalColor(ShadeContext&) override { return color_; }
  Point3 EvalNormalPerturb(ShadeContext&) override { return {}; }
  void Update(TimeValue, Interval&) override {}
  void Reset() override {}
  // The colour never changes, so it holds for all time and Update has nothing to do.
  Interval Validity(TimeValue) override { return FOREVER; }

 private:
  AColor color_;
};

class VarionLibraryMapTest : public ::testing::Test {
 protected:
  // When the library fails to load or has no descriptor, map stays null. A constructor can't end
  // the test, so each test asserts on map before using it.
  VarionLibraryMapTest() {
    GetCOREInterface()->SetTime(0);
    if (!library.loaded() || library.classDesc(0) == nullptr) return;
    map = dynamic_cast<Texmap*>(library.classDesc(0)->Create(false));
    holder.Set(map);
  }

  // Dereferences map, so it may be called only after the assertion that map isn't null.
  IParamBlock2* block() { return map->GetParamBlock(0); }

  // Appends red, green and blue to parameter 0, the list of maps, and then updates the map,
  // because its slots are read from the list during an update. The plain pointers in entries are
  // there for comparison and delete nothing.
  void fill() {
    entries = {new FlatMap(AColor(1.0f, 0.0f, 0.0f)), new FlatMap(AColor(0.0f, 1.0f, 0.0f)),
               new FlatMap(AColor(0.0f, 0.0f, 1.0f))};
    for (Texmap* entry : entries) block()->Append(0, entry);
    Interval valid = FOREVER;
    map->Update(0, valid);
  }

  // Declared before the holder, so that the created map is released before the library that holds
  // its code is closed.
  PluginModule library{kVarionBuilds[2].path};
  ReferenceHolder holder;
  Texmap* map = nullptr;
  std::vector<Texmap*> entries;
};

TEST_F(VarionLibraryMapTest, ThreeMapsGiveFourSubAnimatables) {
  ASSERT_NE(map, nullptr);
  fill();
  // One for the parameter block and one for each of the three maps.
  ASSERT_EQ(map->NumSubs(), 4);
  EXPECT_EQ(map->SubAnim(0), block());
  EXPECT_EQ(map->SubAnimName(0), "Parameters");
  for (int i = 1; i <= 3; ++i) {
    // The block takes index 0, which shifts the maps by one: sub-animatable 3 is entry 2.
    EXPECT_EQ(map->SubAnim(i), entries[static_cast<size_t>(i - 1)]) << i;
    EXPECT_EQ(map->SubAnimName(i), map->GetSubTexmapTVName(i - 1)) << i;
  }
  EXPECT_EQ(map->SubAnim(4), nullptr);
}

TEST_F(VarionLibraryMapTest, AnEmptyListHasTheBlockAlone) {
  ASSERT_NE(map, nullptr);
  // fill() isn't called here, so the list is empty and only the block is counted.
  EXPECT_EQ(map->NumSubs(), 1);
  EXPECT_EQ(map->SubAnim(0), block());
}

TEST_F(VarionLibraryMapTest, AssigningSlotZeroHoldsUntilTheNextUpdate) {
  ASSERT_NE(map, nullptr);
  fill();
  auto* other = new FlatMap(AColor(0.5f, 0.25f, 0.125f));
  // Holds the new map for the whole test, also after the update has taken it out of slot 0 again.
  ReferenceHolder keep(other);
  map->SetSubTexmap(0, other);
  ASSERT_EQ(map->GetSubTexmap(0), other);
  // Sub-animatable 1 stands for slot 0 and shows the new map at once, without an update.
  EXPECT_EQ(map->SubAnim(1), other);
  EXPECT_EQ(map->GetSubTexmap(1), entries[1]);
  // The block's list keeps its map.
  EXPECT_EQ(block()->GetTexmap(0, 0, 0), entries[0]);
  // A parameter change empties the validity; the update that follows reads "submaps" again.
  block()->SetValue(11, 0, 777);
  Interval valid = FOREVER;
  map->Update(0, valid);
  // The slot is back to what the list holds, so an assignment to a slot alone doesn't last.
  EXPECT_EQ(map->GetSubTexmap(0), entries[0]);
}

TEST_F(VarionLibraryMapTest, SettingAReferenceStoresTheListEntry) {
  ASSERT_NE(map, nullptr);
  fill();
  auto* other = new FlatMap(AColor(0.5f, 0.25f, 0.125f));
  ReferenceHolder keep(other);
  // References are shifted by one like the sub-animatables: reference 3 is entry 2, the last of
  // the three.
  map->ReplaceReference(3, other);
  EXPECT_EQ(map->GetSubTexmap(2), other);
  EXPECT_EQ(map->GetSubTexmap(0), entries[0]);
  EXPECT_EQ(map->GetSubTexmap(1), entries[1]);
  // Past the list, nothing is stored.
  map->ReplaceReference(4, other);
  // Reference 4 would be entry 3, which a list of three doesn't have; the list isn't extended to
  // make room for it.
  EXPECT_EQ(map->NumSubTexmaps(), 3);
}

TEST_F(VarionLibraryMapTest, SettingASlotPastTheListDoesNothing) {
  ASSERT_NE(map, nullptr);
  fill();
  auto* other = new FlatMap(AColor(0.5f, 0.25f, 0.125f));
  // Neither call below stores the map, so this holder is what keeps it.
  ReferenceHolder keep(other);
  // The valid slots are 0 to 2, so 3 is the first one past the end and -1 lies below the range.
  map->SetSubTexmap(3, other);
  map->SetSubTexmap(-1, other);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(map->GetSubTexmap(i), entries[static_cast<size_t>(i)]);
}

}  // namespace

namespace {

// Nothing passes between the two libraries: loaded together, each shows its own texts.
TEST(VarionLibraries, KeepTheirOwnTextsBesideTheZelkanNoiseLibrary) {
  PluginModule standalone{ZELKAN_MODULE_Varion12000};
  PluginModule noise{kNoiseLibrary};
  ASSERT_TRUE(standalone.loaded());
  ASSERT_TRUE(noise.loaded());
  ClassDesc2* own = standalone.classDesc(0);
  ClassDesc2* other = noise.classDesc(0);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(own, other);
  // Both libraries use the same class id, so the id can't tell their descriptors apart; the
  // pointers and module handles do.
  EXPECT_EQ(own->ClassID(), other->ClassID());
  EXPECT_NE(own->HInstance(), other->HInstance());
  // Gets the seed's text through the descriptor's own block, so the answer shows which library's
  // strings were used.
  const auto seedText = [](ClassDesc2* cd) {
    const ParamBlockDesc2* desc = cd->GetParamBlockDesc(0);
    return desc->Text(desc->FindParam("seed")->display);
  };
  EXPECT_EQ(seedText(own), "Seed");
  EXPECT_EQ(seedText(other), "Random seed");
  EXPECT_EQ(standalone.description(), nullptr);
  EXPECT_STREQ(noise.description(), "Zelkan's Noise Map");
}

}  // namespace
