/*
 * Keeps whole scene texts in a deque with at_ marking the current one, so stepping only moves at_
 * and the deque is never empty.
 */
#include "host/edit/UndoHistory.h"

#include <utility>

namespace zelkan::host::edit {

UndoHistory::UndoHistory(std::string initial) { states_.push_back(std::move(initial)); }

bool UndoHistory::record(std::string state, const std::string& gesture) {
  if (state == states_[at_]) return false;
  // gesture_ names the gesture that made the current step, so only its own steps merge.
  const bool continues = !gesture.empty() && gesture == gesture_ && at_ > 0 && !canRedo();
  gesture_ = gesture;
  states_.resize(at_ + 1);
  if (continues) {
    states_[at_] = std::move(state);
    return true;
  }
  states_.push_back(std::move(state));
  ++at_;
  // 200 steps need 201 states. Dropping the oldest shifts the rest down, so at_ follows to stay on
  // the new state.
  if (states_.size() > kMaxSteps + 1) {
    states_.pop_front();
    --at_;
  }
  return true;
}

const std::string* UndoHistory::undo() {
  // After a step, the same gesture starts a new step.
  gesture_.clear();
  if (!canUndo()) return nullptr;
  return &states_[--at_];
}

const std::string* UndoHistory::redo() {
  gesture_.clear();
  if (!canRedo()) return nullptr;
  return &states_[++at_];
}

}  // namespace zelkan::host::edit
