/*
 * Checks the undo history with plain strings as states, without a server or scene. The history
 * starts from one state; record adds a step, and undo and redo return a pointer to the state moved
 * to, or null when there is none.
 */
#include <gtest/gtest.h>

#include "host/edit/UndoHistory.h"

namespace {

using zelkan::host::edit::UndoHistory;

TEST(UndoHistory, StepsBackAndForthAndANewStateDropsTheOnesAhead) {
  UndoHistory history("a");
  EXPECT_FALSE(history.canUndo());
  // Recording the current state again adds no step.
  EXPECT_FALSE(history.record("a", ""));
  EXPECT_TRUE(history.record("b", ""));
  EXPECT_TRUE(history.record("c", ""));
  EXPECT_EQ(*history.undo(), "b");
  EXPECT_EQ(*history.undo(), "a");
  EXPECT_EQ(history.undo(), nullptr);
  EXPECT_EQ(*history.redo(), "b");
  // Redo has led to "b" with "c" still ahead; recording "d" drops "c", so the steps are now a, b,
  // d.
  EXPECT_TRUE(history.record("d", ""));
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(*history.undo(), "b");
  EXPECT_EQ(*history.undo(), "a");
}

TEST(UndoHistory, AGestureIsOneStepAndOnlyItsOwnStepsMerge) {
  UndoHistory history("a");
  history.record("b", "");
  // A gesture that changes nothing at first must not take over the step before it.
  EXPECT_FALSE(history.record("b", "drag"));
  history.record("c1", "drag");
  history.record("c2", "drag");
  history.record("c3", "drag");
  history.record("d", "");
  // The name matches the earlier drag, but "d" lies between, so "e1" is a new step. c1 to c3 have
  // become the one step "c3".
  history.record("e1", "drag");
  EXPECT_EQ(*history.undo(), "d");
  EXPECT_EQ(*history.undo(), "c3");
  EXPECT_EQ(*history.undo(), "b");
  EXPECT_EQ(*history.undo(), "a");
}

TEST(UndoHistory, KeepsTheNewestStepsBeyondItsLimit) {
  UndoHistory history("0");
  const int changes = int(UndoHistory::kMaxSteps) + 50;
  for (int i = 1; i <= changes; ++i) history.record(std::to_string(i), "");
  int steps = 0;
  const std::string* state = nullptr;
  while (const std::string* back = history.undo()) {
    state = back;
    ++steps;
  }
  EXPECT_EQ(steps, int(UndoHistory::kMaxSteps));
  ASSERT_NE(state, nullptr);
  // Of kMaxSteps + 50 changes the first 50 steps are lost, so undo ends at state "50", not at "0".
  EXPECT_EQ(*state, std::to_string(changes - int(UndoHistory::kMaxSteps)));
}

}  // namespace
