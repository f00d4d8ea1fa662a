/*
 * Keeps both ends of a reference in step: an entry in the maker's held_ is paired with one in the
 * target's dependents_. ReplaceReference adds and releases these pairs for numbered slots, and a
 * target whose dependents_ runs empty is normally freed through DeleteMe. Destruction can start at
 * either end, so dying_ marks a target already on its way out. Change messages travel from a
 * target up through its dependents, while cloning goes down through RemapDir.
 */
#include "sdk/Reference.h"

#include <algorithm>

namespace {

// Removes one occurrence of item; false when there is none.
template <class T>
bool eraseOne(std::vector<T*>& items, const T* item) {
  auto at = std::find(items.begin(), items.end(), item);
  if (at == items.end()) return false;
  items.erase(at);
  return true;
}

}  // namespace

ReferenceMaker::~ReferenceMaker() {
  while (!held_.empty()) {
    ReferenceTarget* target = held_.back();
    releaseHeld(target, true);
  }
}

void ReferenceMaker::addHeld(ReferenceTarget* target) {
  held_.push_back(target);
  target->dependents_.push_back(this);
  target->DependentAdded(this);
}

void ReferenceMaker::releaseHeld(ReferenceTarget* target, bool freeIfUnused) {
  // Without an entry in held_ there is no pair to undo, so a repeated release leaves the target
  // alone.
  if (!eraseOne(held_, target)) return;
  eraseOne(target->dependents_, static_cast<ReferenceMaker*>(this));
  target->DependentRemoved(this);
  // A target in the middle of its own destruction can lose its last reference here; dying_ keeps
  // it from being deleted twice.
  if (freeIfUnused && target->dependents_.empty() && !target->dying_) target->DeleteMe();
}

RefResult ReferenceMaker::ReplaceReference(int which, ReferenceTarget* target, bool deleteOld) {
  if (which < 0 || which >= NumRefs()) return REF_FAIL;
  ReferenceTarget* old = GetReference(which);
  if (old == target) return REF_SUCCEED;
  // The new target is recorded before the old one is released: if the old one held the only
  // reference to it, releasing first would free it.
  if (target) addHeld(target);
  SetReference(which, target);
  if (old) releaseHeld(old, deleteOld);
  return REF_SUCCEED;
}

RefResult ReferenceMaker::DeleteReference(int which) { return ReplaceReference(which, nullptr); }

void ReferenceMaker::DeleteAllRefs() {
  for (int i = 0; i < NumRefs(); ++i) DeleteReference(i);
  // References a concrete class recorded without showing them in a slot.
  while (!held_.empty()) releaseHeld(held_.back(), true);
}

void ReferenceMaker::DeleteMe() {
  ReferenceTarget* self = IsRefTarget() ? static_cast<ReferenceTarget*>(this) : nullptr;
  // Set before the references go, because a target freed by that may refer back to this object and
  // drop its last reference.
  if (self) self->dying_ = true;
  DeleteAllRefs();
  if (self) self->detachDependents();
  DeleteThis();
}

ReferenceTarget::~ReferenceTarget() { detachDependents(); }

void ReferenceTarget::detachDependents() {
  dying_ = true;
  while (!dependents_.empty()) {
    ReferenceMaker* maker = dependents_.back();
    PartID part = PART_ALL;
    maker->NotifyRefChanged(FOREVER, this, part, REFMSG_TARGET_DELETED);
    for (int i = 0; i < maker->NumRefs(); ++i) {
      // The slot is cleared directly, as the loop below removes the list entries without freeing
      // anything or calling DependentRemoved.
      if (maker->GetReference(i) == this) maker->SetReference(i, nullptr);
    }
    // Every reference the maker holds to this target goes, shown in a slot or not.
    while (eraseOne(maker->held_, this)) {
      eraseOne(dependents_, maker);
    }
  }
}

void ReferenceTarget::BaseClone(ReferenceTarget* from, ReferenceTarget* to, RemapDir& remap) {
  if (from && to && !remap.FindMapping(from)) remap.AddEntry(from, to);
}

RefResult ReferenceTarget::NotifyDependents(const Interval& changeInt, PartID partID,
                                            RefMessage message) {
  // Each maker is told once, however many references it holds; one that dropped its
  // reference while another was being told is not told any more.
  std::vector<ReferenceMaker*> makers;
  for (ReferenceMaker* maker : dependents_) {
    if (std::find(makers.begin(), makers.end(), maker) == makers.end()) makers.push_back(maker);
  }
  for (ReferenceMaker* maker : makers) {
    if (std::find(dependents_.begin(), dependents_.end(), maker) == dependents_.end()) continue;
    // Each maker gets its own copy, since it may change the value; the change then travels up
    // through that maker only.
    PartID part = partID;
    const RefResult result = maker->NotifyRefChanged(changeInt, this, part, message);
    if (message == REFMSG_CHANGE && result != REF_STOP && maker->IsRefTarget()) {
      static_cast<ReferenceTarget*>(maker)->NotifyDependents(changeInt, part, message);
    }
  }
  return REF_SUCCEED;
}

ReferenceTarget* RemapDir::CloneRef(ReferenceTarget* original) {
  if (!original) return nullptr;
  if (ReferenceTarget* copy = FindMapping(original)) return copy;
  ReferenceTarget* copy = original->Clone(*this);
  // Covers a Clone that did not record its copy through BaseClone; a null result is not recorded,
  // so the next request calls Clone again.
  if (copy) AddEntry(original, copy);
  return copy;
}

ReferenceTarget* RemapDir::FindMapping(ReferenceTarget* original) const {
  auto at = copies_.find(original);
  return at == copies_.end() ? nullptr : at->second;
}

void RemapDir::AddEntry(ReferenceTarget* original, ReferenceTarget* copy) {
  copies_[original] = copy;
}

ReferenceTarget* CloneRefHierarchy(ReferenceTarget* root) {
  RemapDir remap;
  return remap.CloneRef(root);
}

ReferenceHolder::ReferenceHolder(ReferenceTarget* target) { Set(target); }

ReferenceHolder::~ReferenceHolder() { DeleteAllRefs(); }
