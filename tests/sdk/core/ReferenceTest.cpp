/*
 * Pins down how references keep objects alive, carry messages and survive cloning. A TestNode can
 * be both maker and target; it counts live instances and records the messages it receives, while a
 * ReferenceHolder acts as the root that keeps a graph alive. The fixture resets the count before
 * each test and expects zero afterwards. Holders local to a test are destroyed before TearDown
 * runs, so they have released their graphs by the time of that check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sdk/Reference.h"
#include "tests/sdk/core/CoreTestObjects.h"

namespace {

class ReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override { TestNode::alive = 0; }
  void TearDown() override { EXPECT_EQ(TestNode::alive, 0) << "objects left alive"; }
};

// Looks at the target's own list of makers. This is the back link, which can be wrong even when
// the maker's slot looks right.
bool isDependent(ReferenceTarget* target, ReferenceMaker* maker) {
  const auto makers = target->Dependents();
  return std::find(makers.begin(), makers.end(), maker) != makers.end();
}

TEST_F(ReferenceTest, TargetLivesWhileReferencedAndIsFreedWithItsLastReference) {
  auto* target = new TestNode;
  ReferenceHolder first(target);
  ReferenceHolder second(target);
  EXPECT_EQ(target->Dependents().size(), 2u);

  first.Set(nullptr);
  EXPECT_EQ(TestNode::alive, 1);
  EXPECT_EQ(target->Dependents().size(), 1u);

  second.Set(nullptr);
  EXPECT_EQ(TestNode::alive, 0);
}

TEST_F(ReferenceTest, ReplacingWithoutDeleteOldKeepsTheUnreferencedTarget) {
  auto* target = new TestNode;
  ReferenceHolder holder(target);
  // With false as the last argument the target stays alive at zero references, and the caller
  // takes over the duty to free it, as DeleteMe does below.
  holder.ReplaceReference(0, nullptr, false);
  EXPECT_EQ(TestNode::alive, 1);
  EXPECT_TRUE(target->Dependents().empty());
  target->DeleteMe();
}

TEST_F(ReferenceTest, ReplaceReferenceOutsideTheSlotsFails) {
  auto* target = new TestNode;
  ReferenceHolder holder;
  // The holder's one slot is 0, so 1 and -1 lie just outside it. A failed call takes no reference,
  // which leaves the target to be deleted by hand.
  EXPECT_EQ(holder.ReplaceReference(1, target), REF_FAIL);
  EXPECT_EQ(holder.ReplaceReference(-1, target), REF_FAIL);
  EXPECT_TRUE(target->Dependents().empty());
  target->DeleteMe();
}

TEST_F(ReferenceTest, DroppingTheRootFreesEverythingBelowIt) {
  auto* a = new TestNode(1);
  auto* b = new TestNode(2);
  auto* c = new TestNode;
  ReferenceHolder root(a);
  a->ReplaceReference(0, b);
  b->ReplaceReference(0, c);
  // With c in two slots of b, the teardown has to release both and still free c just once.
  b->ReplaceReference(1, c);
  EXPECT_EQ(TestNode::alive, 3);
  // Freeing a releases b, and freeing b releases c. The check that nothing is left is the one in
  // TearDown.
  root.Set(nullptr);
}

TEST_F(ReferenceTest, SharedTargetOutlivesOneOfItsMakers) {
  auto* left = new TestNode(1);
  auto* right = new TestNode(1);
  auto* shared = new TestNode;
  ReferenceHolder holdLeft(left);
  ReferenceHolder holdRight(right);
  left->ReplaceReference(0, shared);
  right->ReplaceReference(0, shared);

  // Freeing left must also take it off the dependents of shared, or a later message would be sent
  // to a dead maker.
  holdLeft.Set(nullptr);
  EXPECT_EQ(TestNode::alive, 2);
  EXPECT_EQ(right->GetReference(0), shared);
  EXPECT_FALSE(isDependent(shared, left));
  holdRight.Set(nullptr);
}

TEST_F(ReferenceTest, DeletingAReferencedTargetClearsEverySlotThatHeldIt) {
  auto* maker = new TestNode(3);
  auto* target = new TestNode;
  auto* other = new TestNode;
  ReferenceHolder root(maker);
  maker->ReplaceReference(0, target);
  maker->ReplaceReference(1, other);
  maker->ReplaceReference(2, target);

  // DeleteMe works although maker still refers to the target: both slots are set to null, and the
  // maker gets one message, not one for each slot.
  target->DeleteMe();

  EXPECT_EQ(maker->GetReference(0), nullptr);
  EXPECT_EQ(maker->GetReference(1), other);
  EXPECT_EQ(maker->GetReference(2), nullptr);
  ASSERT_EQ(maker->Messages().size(), 1u);
  EXPECT_EQ(maker->Messages()[0].message, REFMSG_TARGET_DELETED);
  EXPECT_EQ(TestNode::alive, 2);
}

TEST_F(ReferenceTest, DeleteAllRefsDropsEveryReference) {
  auto* maker = new TestNode(2);
  ReferenceHolder root(maker);
  maker->ReplaceReference(0, new TestNode);
  maker->ReplaceReference(1, new TestNode);
  maker->DeleteAllRefs();
  EXPECT_EQ(maker->GetReference(0), nullptr);
  EXPECT_EQ(maker->GetReference(1), nullptr);
  // The slots held the only references to the two nodes, so just the maker is left.
  EXPECT_EQ(TestNode::alive, 1);
}

TEST_F(ReferenceTest, ChangeTravelsUpTheChainOfDependents) {
  auto* top = new TestNode(1, "top");
  auto* middle = new TestNode(1, "middle");
  auto* leaf = new TestNode(0, "leaf");
  ReferenceHolder root(top);
  top->ReplaceReference(0, middle);
  middle->ReplaceReference(0, leaf);

  leaf->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);

  ASSERT_EQ(middle->Messages().size(), 1u);
  EXPECT_EQ(middle->Messages()[0].from, leaf);
  EXPECT_EQ(middle->Messages()[0].message, REFMSG_CHANGE);
  ASSERT_EQ(top->Messages().size(), 1u);
  // Each step names its direct target as the sender, so top sees middle and not the leaf where the
  // change began.
  EXPECT_EQ(top->Messages()[0].from, middle);
}

TEST_F(ReferenceTest, StopAnswerEndsTheChain) {
  auto* top = new TestNode(1);
  auto* middle = new TestNode(1);
  auto* leaf = new TestNode;
  ReferenceHolder root(top);
  top->ReplaceReference(0, middle);
  middle->ReplaceReference(0, leaf);
  middle->StopMessages(true);

  leaf->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);

  // middle records the message before its stop answer takes effect; only the makers above it are
  // spared.
  EXPECT_EQ(middle->Messages().size(), 1u);
  EXPECT_TRUE(top->Messages().empty());
}

TEST_F(ReferenceTest, MakerReferencingTwiceIsToldOnce) {
  auto* maker = new TestNode(2);
  auto* leaf = new TestNode;
  ReferenceHolder root(maker);
  maker->ReplaceReference(0, leaf);
  maker->ReplaceReference(1, leaf);
  leaf->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
  // Telling is done once for each maker, although the maker depends on the leaf through two slots.
  EXPECT_EQ(maker->Messages().size(), 1u);
}

TEST_F(ReferenceTest, MakerThatDropsItsReferenceDuringANotificationIsNotToldAfterwards) {
  auto* first = new TestNode(1);
  auto* second = new TestNode(1);
  auto* leaf = new TestNode;
  ReferenceHolder holdFirst(first);
  ReferenceHolder holdSecond(second);
  ReferenceHolder holdLeaf(leaf);
  first->ReplaceReference(0, leaf);
  second->ReplaceReference(0, leaf);
  // This handler empties second's slot while leaf is still working through its dependents. The
  // notification therefore has to check that a maker still refers to the leaf before telling it,
  // and must not rely on a list taken at the start.
  first->onMessage = [second] { second->DeleteReference(0); };

  leaf->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);

  EXPECT_EQ(first->Messages().size(), 1u);
  EXPECT_TRUE(second->Messages().empty());
  // second is still alive; it was skipped because it no longer refers to the leaf, not because it
  // was gone.
  EXPECT_EQ(TestNode::alive, 3);
}

// root -> [shared, shared, branch], branch -> [shared]: shared is copied once and the copy is
// referenced from the same three places.
TEST_F(ReferenceTest, CloneKeepsSharingAndLeavesNoDanglingReferences) {
  auto* original = new TestNode(3, "root");
  auto* shared = new TestNode(0, "shared");
  auto* branch = new TestNode(1, "branch");
  ReferenceHolder holdOriginal(original);
  original->ReplaceReference(0, shared);
  original->ReplaceReference(1, shared);
  original->ReplaceReference(2, branch);
  branch->ReplaceReference(0, shared);

  auto* copy = static_cast<TestNode*>(CloneRefHierarchy(original));
  ReferenceHolder holdCopy(copy);
  // Three originals and three copies; a second copy of shared would make seven.
  EXPECT_EQ(TestNode::alive, 6);

  auto* sharedCopy = static_cast<TestNode*>(copy->GetReference(0));
  auto* branchCopy = static_cast<TestNode*>(copy->GetReference(2));
  ASSERT_NE(sharedCopy, nullptr);
  ASSERT_NE(branchCopy, nullptr);
  EXPECT_NE(sharedCopy, shared);
  EXPECT_NE(branchCopy, branch);
  EXPECT_EQ(sharedCopy->Label(), "shared'");
  EXPECT_EQ(copy->GetReference(1), sharedCopy);
  EXPECT_EQ(branchCopy->GetReference(0), sharedCopy);
  // A maker is listed once for each slot: two entries come from copy and one from branchCopy.
  EXPECT_EQ(sharedCopy->Dependents().size(), 3u);
  EXPECT_TRUE(isDependent(sharedCopy, copy));
  EXPECT_TRUE(isDependent(sharedCopy, branchCopy));
  // A copied slot that still pointed at the original would leave the copy registered here and tie
  // the two graphs together.
  EXPECT_FALSE(isDependent(shared, copy));
  EXPECT_FALSE(isDependent(shared, branchCopy));

  // The copy stands on its own once the original is gone.
  holdOriginal.Set(nullptr);
  EXPECT_EQ(TestNode::alive, 3);
  EXPECT_EQ(branchCopy->GetReference(0), sharedCopy);
  EXPECT_EQ(sharedCopy->Dependents().size(), 3u);
}

TEST_F(ReferenceTest, CloneRefAnswersTheSameCopyWithinOneRemapDir) {
  auto* original = new TestNode;
  ReferenceHolder holdOriginal(original);
  // The RemapDir remembers which copy belongs to which original. Sharing is kept only among clones
  // made through the same one.
  RemapDir remap;
  ReferenceTarget* first = remap.CloneRef(original);
  EXPECT_EQ(remap.CloneRef(original), first);
  EXPECT_EQ(remap.FindMapping(original), first);
  EXPECT_EQ(remap.CloneRef(nullptr), nullptr);
  // Nothing refers to the copy, so no dropped reference will free it.
  first->DeleteMe();
}

}  // namespace
