/*
 * Exercises a parameter block through its public interface: table defaults, keyed animation, list
 * editing, change messages, references and cloning. Most tests use a fixture whose owner holds a
 * fresh block at reference 0, so each starts from the defaults and ends with a count of the test
 * objects left alive. Objects are made with plain new and live by being referenced, so a test
 * hands them to a slot or to a ReferenceHolder. The last two tests look at description tables
 * alone and need no fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "sdk/Node.h"
#include "sdk/ParamBlock2.h"
#include "tests/sdk/core/CoreTestObjects.h"
#include "tests/sdk/core/TestBlock.h"

namespace {

using namespace blocktest;

// The least a scene node needs to be instantiated, so that pNode has something to hold. Its
// answers are fixed because the tests compare only the pointer.
class TestINode : public INode {
 public:
  uint32_t GetHandle() override { return 7; }
  const char* GetName() override { return "node"; }
  Matrix3 GetNodeTM(TimeValue, Interval*) override { return Matrix3(); }
  Matrix3 GetObjectTM(TimeValue, Interval*) override { return Matrix3(); }
  ObjectState EvalWorldState(TimeValue) override { return {}; }
};

class ParamBlockTest : public TestBlockFixture {};

TEST_F(ParamBlockTest, NewBlockHoldsTheTableDefaults) {
  EXPECT_EQ(block->ID(), 1);
  EXPECT_EQ(block->GetDesc(), &testBlockDesc());
  EXPECT_EQ(block->GetOwner(), owner);
  // The table writes this default as the integer 25 and the one for pOn as true; they read back as
  // 25.0f and 1, so defaults are converted to the type of their row.
  EXPECT_FLOAT_EQ(block->GetFloat(pSize), 25.0f);
  EXPECT_EQ(block->GetInt(pCount), 3);
  EXPECT_EQ(block->GetInt(pOn), 1);
  EXPECT_EQ(block->GetColor(pTint), Color(1, 0.5f, 0));
  EXPECT_EQ(block->GetAColor(pKeyColor), AColor(0, 0, 1, 0.5f));
  EXPECT_EQ(block->GetPoint3(pOffset), Point3(1, 2, 3));
  EXPECT_EQ(block->GetStr(pPattern), "0,1,1/.5,.5,1");
  EXPECT_EQ(block->GetTexmap(pOwnerMap), nullptr);
  EXPECT_EQ(block->GetINode(pNode), nullptr);
  EXPECT_EQ(block->Count(pMaps), 0);
  // A variable-size list starts empty, while pFixed starts with the two entries its row asks for,
  // each holding the default 0.25.
  EXPECT_EQ(block->Count(pFixed), 2);
  EXPECT_FLOAT_EQ(block->GetFloat(pFixed, 0, 1), 0.25f);
}

TEST_F(ParamBlockTest, ConstantParametersLeaveTheValidityAlone) {
  // Starting from a bounded interval catches a read that widens or replaces it; the FOREVER case
  // below catches one that narrows it.
  Interval valid(0, 100);
  float size = 0.0f;
  Color tint;
  ASSERT_TRUE(block->GetValue(pSize, 50, size, valid));
  ASSERT_TRUE(block->GetValue(pTint, 50, tint, valid));
  EXPECT_EQ(valid, Interval(0, 100));

  Interval forever = FOREVER;
  block->GetValue(pSize, 50, size, forever);
  EXPECT_EQ(forever, FOREVER);
}

// Keys (0, 10) and (100, 30): linear in between, the end values beyond, where they hold.
TEST_F(ParamBlockTest, AnimatedParameterInterpolatesAndHoldsBeyondItsKeys) {
  ASSERT_TRUE(block->SetKey(pSize, 0, 10.0f));
  ASSERT_TRUE(block->SetKey(pSize, 100, 30.0f));
  EXPECT_TRUE(block->IsAnimated(pSize));

  struct Case {
    TimeValue t;
    float expected;
    Interval valid;
  };
  // Tick 25 is a quarter of the way, 10 + 20 * 25 / 100 = 15, and is valid for that tick alone
  // because the value changes at the next one. The last key's own tick already belongs to the held
  // stretch, so 100 and 400 give the same interval.
  for (const Case& c :
       {Case{25, 15.0f, {25, 25}}, Case{-5, 10.0f, {TIME_NegInfinity, 0}},
        Case{100, 30.0f, {100, TIME_PosInfinity}}, Case{400, 30.0f, {100, TIME_PosInfinity}}}) {
    Interval valid = FOREVER;
    float size = 0.0f;
    ASSERT_TRUE(block->GetValue(pSize, c.t, size, valid));
    EXPECT_FLOAT_EQ(size, c.expected) << "t = " << c.t;
    EXPECT_EQ(valid, c.valid) << "t = " << c.t;
  }
}

// GetValue intersects the validity of what it read with the interval passed in, so one interval
// carried through several reads ends up valid for all of them.
TEST_F(ParamBlockTest, ReadsNarrowOneIntervalTogether) {
  block->SetKey(pSize, 0, 10.0f);
  block->SetKey(pSize, 100, 30.0f);
  Interval valid(0, 100);
  float size = 0.0f;
  int count = 0;
  // The constant count leaves 0 to 100 as it is; the keyed size then cuts it down to tick 40.
  block->GetValue(pCount, 40, count, valid);
  block->GetValue(pSize, 40, size, valid);
  EXPECT_EQ(valid, Interval(40, 40));

  // Tick 40 lies outside 50 to 60, so the intersection is empty. Resetting the interval to 40..40
  // instead would hide that the earlier reads do not hold at this time.
  Interval elsewhere(50, 60);
  block->GetValue(pSize, 40, size, elsewhere);
  EXPECT_TRUE(elsewhere.Empty());
}

TEST_F(ParamBlockTest, KeyedColoursAndWholeNumbersInterpolate) {
  block->SetKey(pTint, 0, Color(0, 0, 0));
  block->SetKey(pTint, 10, Color(1, 0.5f, 0.2f));
  // Each channel interpolates by itself; tick 5 is halfway, so every channel is half of the second
  // key's.
  EXPECT_EQ(block->GetColor(pTint, 5), Color(0.5f, 0.25f, 0.1f));

  // 0 .. 5 over ten ticks: 1.5 at tick 3 rounds to 2, 1.0 at tick 2 stays 1.
  block->SetKey(pCount, 0, 0);
  block->SetKey(pCount, 10, 5);
  EXPECT_EQ(block->GetInt(pCount, 3), 2);
  EXPECT_EQ(block->GetInt(pCount, 2), 1);
}

// Without animate mode a change keeps the animation: at 50 the value was 20, so 4 moves both
// keys down by 16.
TEST_F(ParamBlockTest, SetValueOfAnAnimatedParameterMovesItsKeys) {
  block->SetKey(pSize, 0, 10.0f);
  block->SetKey(pSize, 100, 30.0f);
  ASSERT_TRUE(block->SetValue(pSize, 50, 4.0f));
  EXPECT_TRUE(block->IsAnimated(pSize));
  Interval valid = FOREVER;
  float size = 0.0f;
  // The old curve gave 26 at tick 80, and 26 - 16 = 10. Both keys moved by the same amount, so the
  // slope is kept and the value is still valid for one tick only.
  block->GetValue(pSize, 80, size, valid);
  EXPECT_FLOAT_EQ(size, 10.0f);
  EXPECT_FLOAT_EQ(block->GetFloat(pSize, 50), 4.0f);
  EXPECT_EQ(valid, Interval(80, 80));
}

// Neither pStill nor pFixed has PARAM_ANIMATABLE in its table row, which is what makes SetKey
// answer false. For pFixed the refusal comes even with a valid list index.
TEST_F(ParamBlockTest, KeysAreRefusedForParametersThatAreNotAnimatable) {
  EXPECT_FALSE(block->SetKey(pStill, 10, 1.0f));
  EXPECT_FALSE(block->SetKey(pFixed, 10, 1.0f, 0));
  EXPECT_FALSE(block->IsAnimated(pStill));
}

TEST_F(ParamBlockTest, ValuesAreStoredAsGivenWhateverTheRange) {
  // The row for pSize gives the range 0 to 100, yet SetValue neither clamps to it nor refuses the
  // value.
  ASSERT_TRUE(block->SetValue(pSize, 0, 250.0f));
  EXPECT_FLOAT_EQ(block->GetFloat(pSize), 250.0f);
  // An int is accepted for a float parameter and converted.
  ASSERT_TRUE(block->SetValue(pSize, 0, -3));
  EXPECT_FLOAT_EQ(block->GetFloat(pSize), -3.0f);
}

TEST_F(ParamBlockTest, ColoursWithAndWithoutAlphaConvert) {
  // A colour without alpha is stored as opaque: the alpha becomes 1 and does not keep the
  // default's 0.5.
  ASSERT_TRUE(block->SetValue(pKeyColor, 0, Color(0.2f, 0.4f, 0.6f)));
  EXPECT_EQ(block->GetAColor(pKeyColor), AColor(0.2f, 0.4f, 0.6f, 1.0f));
  // pTint has no place for an alpha, so the 0 given here is dropped and the read supplies 1.
  ASSERT_TRUE(block->SetValue(pTint, 0, AColor(0.1f, 0.2f, 0.3f, 0.0f)));
  EXPECT_EQ(block->GetAColor(pTint), AColor(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_EQ(block->GetColor(pKeyColor), Color(0.2f, 0.4f, 0.6f));
}

TEST_F(ParamBlockTest, MismatchedUnknownAndOutOfRangeAccessFailsAndChangesNothing) {
  // The outputs start with recognisable values, so a failed read that still wrote to them would
  // show.
  Interval valid = FOREVER;
  float f = -1.0f;
  int i = -1;
  std::string text = "kept";
  EXPECT_FALSE(block->GetValue(pPattern, 0, f, valid));
  EXPECT_FALSE(block->GetValue(99, 0, i, valid));
  EXPECT_FALSE(block->GetValue(pSize, 0, text, valid));
  // pFixed has entries 0 and 1, so 2 and -1 are the nearest indices outside it.
  EXPECT_FALSE(block->GetValue(pFixed, 0, f, valid, 2));
  EXPECT_FALSE(block->GetValue(pFixed, 0, f, valid, -1));
  EXPECT_EQ(f, -1.0f);
  EXPECT_EQ(i, -1);
  EXPECT_EQ(text, "kept");
  // Conversion does not go the other way: a float for an int parameter is refused rather than cut
  // to 2.
  EXPECT_FALSE(block->SetValue(pCount, 0, 2.5f));
  EXPECT_FALSE(block->SetValue(pSize, 0, "text"));
  EXPECT_FALSE(block->SetValue(pPattern, 0, 1.0f));
  EXPECT_EQ(block->GetInt(pCount), 3);
  // A refused write must not send a change message either, or the owner would react to a change
  // that never happened.
  EXPECT_TRUE(notifiedParams().empty());
}

TEST_F(ParamBlockTest, ChangeReachesTheOwnerWithTheChangedParameter) {
  block->SetValue(pSize, 0, 2.0f);
  block->SetValue(pPattern, 0, "1,1,1");
  block->SetKey(pTint, 10, Color(0, 0, 0));
  block->Append(pPositions, 0.5f);
  // Setting, keying and appending each send one change message, so the ids appear in the order of
  // the calls.
  EXPECT_EQ(notifiedParams(), (std::vector<ParamID>{pSize, pPattern, pTint, pPositions}));
  // The block names a parameter only while a notification is running and goes back to -1 once it
  // has ended.
  EXPECT_EQ(block->LastNotifyParamID(), -1);
}

// The owner hears of pSize first and sets pCount from inside its handler. That nested change
// reaches the watcher before the outer notification does, so the watcher sees pCount and then
// pSize. The block must put the outer id back when the nested notification ends; clearing it to -1
// would leave the second message without its parameter.
TEST_F(ParamBlockTest, DependentToldLaterStillLearnsTheParameterAfterANestedChange) {
  auto* watcher = new TestNode(1, "watcher");
  ReferenceHolder holdWatcher(watcher);
  watcher->ReplaceReference(0, block);
  bool nested = false;
  owner->onMessage = [&] {
    // Setting pCount calls this handler again, and without the flag it would recurse without end.
    if (nested) return;
    nested = true;
    block->SetValue(pCount, 0, 9);
  };

  block->SetValue(pSize, 0, 2.0f);

  ASSERT_EQ(watcher->Messages().size(), 2u);
  EXPECT_EQ(watcher->Messages()[0].lastParam, pCount);
  EXPECT_EQ(watcher->Messages()[1].lastParam, pSize);
  EXPECT_EQ(block->LastNotifyParamID(), -1);
}

TEST_F(ParamBlockTest, ChangeNotNamingAParameterReportsMinusOne) {
  block->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
  EXPECT_EQ(notifiedParams(), (std::vector<ParamID>{-1}));
}

TEST_F(ParamBlockTest, ChangeOfAMapTheBlockHoldsReachesTheOwnerAsThatParameter) {
  auto* map = new TestMap;
  block->Append(pMaps, map);
  // Append has already sent the owner a message, so the count is taken after it.
  const size_t before = owner->Messages().size();
  int tab = -2;
  // The message goes from the map to the block and on to the owner. The block has to find which of
  // its parameters holds the sender to be able to name pMaps.
  map->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
  ASSERT_EQ(owner->Messages().size(), before + 1);
  EXPECT_EQ(owner->Messages().back().lastParam, pMaps);
  EXPECT_EQ(block->LastNotifyParamID(tab), -1);
}

TEST_F(ParamBlockTest, OwnersReferenceParametersLiveInTheOwner) {
  auto* map = new TestMap;
  auto* output = new TestNode;
  // Rows with an ownerRef are stored in that slot of the owner, here 1 and 2; the block only
  // passes reads and writes through.
  ASSERT_TRUE(block->SetValue(pOwnerMap, 0, map));
  ASSERT_TRUE(block->SetValue(pOwnerTarget, 0, static_cast<ReferenceTarget*>(output)));
  EXPECT_EQ(owner->GetReference(kOwnerMapRef), map);
  EXPECT_EQ(owner->GetReference(kOwnerTargetRef), output);
  EXPECT_EQ(block->GetTexmap(pOwnerMap), map);
  EXPECT_EQ(block->GetReferenceTarget(pOwnerTarget), output);
  // The block itself holds only mapTex, node and the map list entries.
  EXPECT_EQ(block->NumRefs(), 2);

  ASSERT_TRUE(block->SetValue(pOwnerMap, 0, nullptr));
  EXPECT_EQ(owner->GetReference(kOwnerMapRef), nullptr);
  // The owner's slot held the only reference to the map, so clearing it through the block also
  // frees the map.
  EXPECT_EQ(TestMap::alive, 0);
}

TEST_F(ParamBlockTest, MapParametersTakeOnlyMaps) {
  auto* notAMap = new TestNode;
  // A refused SetValue takes no reference, so this holder is what frees the object at the end.
  ReferenceHolder keep(notAMap);
  EXPECT_FALSE(block->SetValue(pOwnMap, 0, static_cast<ReferenceTarget*>(notAMap)));
  EXPECT_FALSE(block->SetValue(pNode, 0, static_cast<ReferenceTarget*>(notAMap)));
  EXPECT_EQ(block->GetTexmap(pOwnMap), nullptr);
}

TEST_F(ParamBlockTest, MapListGrowsShrinksAndDeletesByIndex) {
  TestMap* maps[4] = {new TestMap, new TestMap, new TestMap, new TestMap};
  for (TestMap* m : maps) ASSERT_TRUE(block->Append(pMaps, m));
  ASSERT_EQ(block->Count(pMaps), 4);

  // The arguments are a start index and a count: entries 1 and 2 go, and maps[3] moves down to
  // index 1.
  ASSERT_TRUE(block->Delete(pMaps, 1, 2));
  ASSERT_EQ(block->Count(pMaps), 2);
  EXPECT_EQ(block->GetTexmap(pMaps, 0, 0), maps[0]);
  EXPECT_EQ(block->GetTexmap(pMaps, 0, 1), maps[3]);
  EXPECT_EQ(TestMap::alive, 2) << "deleted entries lose the block's reference";

  ASSERT_TRUE(block->Resize(pMaps, 4));
  EXPECT_EQ(block->GetTexmap(pMaps, 0, 2), nullptr);
  EXPECT_EQ(block->GetTexmap(pMaps, 0, 3), nullptr);
  // The same map now sits in entries 0 and 3, which prepares the shrink below.
  ASSERT_TRUE(block->SetValue(pMaps, 0, static_cast<Texmap*>(maps[0]), 3));
  EXPECT_EQ(block->GetTexmap(pMaps, 0, 3), maps[0]);

  // Entries 1 to 3 are dropped. maps[3] loses its last reference and is freed, while maps[0]
  // survives through entry 0.
  ASSERT_TRUE(block->Resize(pMaps, 1));
  EXPECT_EQ(block->GetTexmap(pMaps, 0, 0), maps[0]);
  EXPECT_EQ(TestMap::alive, 1);
  EXPECT_EQ(block->NumSubs(), 1);
  EXPECT_EQ(block->SubAnim(0), maps[0]);
  // The name is made of the row's display text and the entry's index, not of its internal name
  // "submaps".
  EXPECT_EQ(block->SubAnimName(0), "Key maps #0");
}

TEST_F(ParamBlockTest, ValueListsGrowShrinkAndDeleteByIndex) {
  for (float p : {0.5f, 1.5f, 2.5f}) ASSERT_TRUE(block->Append(pPositions, p));
  ASSERT_TRUE(block->Append(pColors, AColor(1, 0, 0, 1)));
  ASSERT_TRUE(block->Delete(pPositions, 0, 1));
  ASSERT_EQ(block->Count(pPositions), 2);
  EXPECT_FLOAT_EQ(block->GetFloat(pPositions, 0, 0), 1.5f);
  EXPECT_FLOAT_EQ(block->GetFloat(pPositions, 0, 1), 2.5f);

  ASSERT_TRUE(block->Resize(pColors, 3));
  EXPECT_EQ(block->GetAColor(pColors, 0, 0), AColor(1, 0, 0, 1));
  EXPECT_EQ(block->GetAColor(pColors, 0, 2), AColor(1, 1, 1, 1)) << "new entries hold the default";

  // List entries animate on their own.
  ASSERT_TRUE(block->SetKey(pPositions, 0, 0.0f, 1));
  // Entry 1 runs from 0 to 1 over ten ticks, which makes 0.5 at tick 5; entry 0 stays without
  // keys.
  ASSERT_TRUE(block->SetKey(pPositions, 10, 1.0f, 1));
  EXPECT_FLOAT_EQ(block->GetFloat(pPositions, 5, 1), 0.5f);
  EXPECT_FALSE(block->IsAnimated(pPositions, 0));
}

TEST_F(ParamBlockTest, ListEditsOutsideTheRulesFail) {
  struct Case {
    const char* what;
    bool result;
  };
  block->Append(pPositions, 1.0f);
  // The edits run in the order written while the array is being built, so the counts checked
  // afterwards show the effect of all of them together.
  const Case cases[] = {
      {"resize a fixed-size list", block->Resize(pFixed, 3)},
      {"delete from a fixed-size list", block->Delete(pFixed, 0, 1)},
      {"append to a fixed-size list", block->Append(pFixed, 1.0f)},
      {"delete past the end", block->Delete(pPositions, 0, 2)},
      {"delete before the start", block->Delete(pPositions, -1, 1)},
      {"resize to a negative length", block->Resize(pPositions, -1)},
      {"resize a single value", block->Resize(pSize, 2)},
      {"append a colour to a float list", block->Append(pPositions, AColor())},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.result) << c.what;
  EXPECT_EQ(block->Count(pFixed), 2);
  EXPECT_EQ(block->Count(pPositions), 1);
  // A single value counts as 0 entries, not as a list of one.
  EXPECT_EQ(block->Count(pSize), 0);
}

TEST_F(ParamBlockTest, CloneCopiesValuesAndHeldMapsAndSharesTheNode) {
  auto* node = new TestINode;
  ReferenceHolder scene(node);
  auto* keyMap = new TestMap;
  auto* ownerMap = new TestMap;
  block->SetValue(pSize, 0, 8.0f);
  block->SetKey(pCount, 0, 1);
  block->SetKey(pCount, 10, 11);
  block->SetValue(pPattern, 0, "a");
  block->SetValue(pNode, 0, node);
  block->Append(pMaps, keyMap);
  // Adding the same map twice checks that the clone makes one copy and uses it for both entries.
  block->Append(pMaps, keyMap);
  block->SetValue(pOwnerMap, 0, ownerMap);

  RemapDir remap;
  auto* copy = static_cast<IParamBlock2*>(remap.CloneRef(block));
  auto* newOwner = new TestNode(3, "new owner");
  ReferenceHolder holdNewOwner(newOwner);
  // The copy takes its owner from the object that references it, so it must be placed before
  // GetOwner or the owner's map is read.
  newOwner->ReplaceReference(kBlockRef, copy);

  EXPECT_EQ(copy->GetOwner(), newOwner);
  EXPECT_FLOAT_EQ(copy->GetFloat(pSize), 8.0f);
  // Keys 1 at tick 0 and 11 at tick 10 give 6 at tick 5, so the animation was copied and not just
  // a current value.
  EXPECT_EQ(copy->GetInt(pCount, 5), 6);
  EXPECT_EQ(copy->GetStr(pPattern), "a");
  EXPECT_EQ(copy->GetINode(pNode), node);
  ASSERT_EQ(copy->Count(pMaps), 2);
  Texmap* keyCopy = copy->GetTexmap(pMaps, 0, 0);
  EXPECT_NE(keyCopy, nullptr);
  EXPECT_NE(keyCopy, keyMap);
  EXPECT_EQ(copy->GetTexmap(pMaps, 0, 1), keyCopy);
  EXPECT_EQ(copy->GetTexmap(pOwnerMap), nullptr) << "owner's references are the owner's to copy";
  // These are keyMap, ownerMap and the single copy of keyMap.
  EXPECT_EQ(TestMap::alive, 3);

  copy->SetValue(pSize, 0, 1.0f);
  EXPECT_FLOAT_EQ(block->GetFloat(pSize), 8.0f);
}

TEST(ParamBlockDescTest, TwoRowsWithOneIdAreRefused) {
  auto build = [] {
    ParamBlockDesc2 desc({.id = 0, .name = "twice"}, nullptr,
                         {{.id = 3, .name = "a", .type = ParamType::Float},
                          {.id = 3, .name = "b", .type = ParamType::Int}});
  };
  // The table is refused as a whole while it is being constructed, so no block can be made from an
  // ambiguous id.
  EXPECT_THROW(build(), std::invalid_argument);
}

TEST(ParamBlockDescTest, RowsAreFoundByIdAndByName) {
  const ParamBlockDesc2& desc = testBlockDesc();
  // IndexOf answers the row's position, not its id: pOwnMap has id 8 and stands in the eighth row,
  // index 7.
  EXPECT_EQ(desc.IndexOf(pOwnMap), 7);
  EXPECT_EQ(desc.IndexOf(42), -1);
  ASSERT_NE(desc.FindParam("positions"), nullptr);
  EXPECT_EQ(desc.FindParam("positions")->id, pPositions);
  EXPECT_EQ(desc.FindParam("nothing"), nullptr);
  EXPECT_EQ(desc.Text(desc.FindParam(pMaps)->display), "Key maps");
}

}  // namespace
