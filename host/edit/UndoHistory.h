#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace zelkan::host::edit {

// The states a scene went through, as scene texts, with a place in them: undo steps back,
// redo forward, a new state drops the states ahead. Keeps the newest kMaxSteps steps.
class UndoHistory {
 public:
  static constexpr size_t kMaxSteps = 200;

  explicit UndoHistory(std::string initial);

  // Takes the scene after a change; false (nothing kept) when it equals the current state. A
  // change of the same non-empty gesture as the one before (a spinner dragged) replaces that
  // step instead of adding one.
  bool record(std::string state, const std::string& gesture);

  bool canUndo() const { return at_ > 0; }
  bool canRedo() const { return at_ + 1 < states_.size(); }
  // The state to show after stepping, or nullptr when there is no step that way.
  const std::string* undo();
  const std::string* redo();

  const std::string& current() const { return states_[at_]; }

 private:
  std::deque<std::string> states_;
  size_t at_ = 0;
  std::string gesture_;
};

}  // namespace zelkan::host::edit
