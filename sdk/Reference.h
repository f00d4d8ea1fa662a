#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "sdk/Animatable.h"
#include "sdk/Interval.h"

class ReferenceTarget;
class RemapDir;

using RefTargetHandle = ReferenceTarget*;

// Messages a target sends to the makers that reference it.
using RefMessage = uint32_t;
// The target is about to be destroyed; its makers' references to it are cleared right after.
inline constexpr RefMessage REFMSG_TARGET_DELETED = 0x1;
// Something about the target changed; passed on up the chain of dependents.
inline constexpr RefMessage REFMSG_CHANGE = 0x2;

// Which part of a target changed.
using PartID = uint32_t;
inline constexpr PartID PART_ALL = 0xFFFFFFFF;

enum RefResult {
  REF_FAIL = 0,
  REF_SUCCEED = 1,
  // The maker handled the message and it goes no further up the chain.
  REF_STOP = 2,
};

// An object that holds references to targets. Each reference is a numbered slot that the
// concrete class maps to one of its members (GetReference/SetReference); this base keeps the
// bookkeeping that keeps targets alive: a target lives while any maker references it and is
// freed (DeleteMe) when its last reference is dropped, so referenced targets are allocated
// with new. A target nothing has referenced yet is its creator's to free.
class ReferenceMaker : public Animatable {
 public:
  ReferenceMaker() = default;
  // Releases the targets this maker still references (without calling its own slots, which
  // are gone by now); a target left unreferenced is freed.
  ~ReferenceMaker() override;

  virtual int NumRefs() { return 0; }
  virtual ReferenceTarget* GetReference(int /*i*/) { return nullptr; }
  // Stores target in slot i. Called by ReplaceReference, which does the bookkeeping; a
  // concrete class only remembers the pointer.
  virtual void SetReference(int /*i*/, ReferenceTarget* /*target*/) {}

  // A target this maker references sends message. Answer REF_STOP to keep the message from
  // travelling further up the chain of dependents.
  virtual RefResult NotifyRefChanged(const Interval& /*changeInt*/, ReferenceTarget* /*hTarget*/,
                                     PartID& /*partID*/, RefMessage /*message*/) {
    return REF_SUCCEED;
  }

  virtual bool IsRefTarget() { return false; }

  // Makes slot which reference target (null clears it). The previous target loses this
  // reference and, when deleteOld is set and nothing references it any more, is freed.
  RefResult ReplaceReference(int which, ReferenceTarget* target, bool deleteOld = true);
  RefResult DeleteReference(int which);
  // Drops every reference this maker holds.
  void DeleteAllRefs();

  // Destroys this object the way the host does: its references are dropped, its dependents
  // (for a target) lose their references to it, then DeleteThis frees it.
  void DeleteMe();

 private:
  friend class ReferenceTarget;
  void addHeld(ReferenceTarget* target);
  // Drops one reference to target; frees target when that was its last and freeIfUnused.
  void releaseHeld(ReferenceTarget* target, bool freeIfUnused);

  // One entry per reference held (a target referenced twice appears twice).
  std::vector<ReferenceTarget*> held_;
};

// An object that makers can reference: it knows its dependents and tells them of changes.
class ReferenceTarget : public ReferenceMaker {
 public:
  ReferenceTarget() = default;
  // Dependents still referencing this target get REFMSG_TARGET_DELETED and lose the
  // reference.
  ~ReferenceTarget() override;

  bool IsRefTarget() override { return true; }

  // A copy of this target whose references are copied through remap, so that a target
  // shared in the original graph is shared in the copy. Targets that cannot be copied
  // answer null.
  virtual ReferenceTarget* Clone(RemapDir& /*remap*/) { return nullptr; }

  // The last step of every Clone: records that to is the copy of from, so later requests
  // for from's copy in the same cloning answer to.
  void BaseClone(ReferenceTarget* from, ReferenceTarget* to, RemapDir& remap);

  // Sends message to every maker referencing this target. REFMSG_CHANGE travels on up the
  // chain: a dependent that is itself a target passes it to its own dependents, unless it
  // answered REF_STOP.
  RefResult NotifyDependents(const Interval& changeInt, PartID partID, RefMessage message);

  // The makers referencing this target, one entry per reference.
  std::span<ReferenceMaker* const> Dependents() const { return dependents_; }

 protected:
  // Told when a maker starts or stops referencing this target.
  virtual void DependentAdded(ReferenceMaker* /*maker*/) {}
  virtual void DependentRemoved(ReferenceMaker* /*maker*/) {}

 private:
  friend class ReferenceMaker;
  void detachDependents();

  std::vector<ReferenceMaker*> dependents_;
  // Set while the target is being destroyed: losing its last reference then frees nothing.
  bool dying_ = false;
};

// The record of one cloning operation: which original has which copy.
class RemapDir {
 public:
  // The copy of original, made by its Clone on the first request and answered again on later
  // ones; null for null or for a target that cannot be copied. A copy that no maker ends up
  // referencing is the caller's to free.
  ReferenceTarget* CloneRef(ReferenceTarget* original);
  ReferenceTarget* FindMapping(ReferenceTarget* original) const;
  void AddEntry(ReferenceTarget* original, ReferenceTarget* copy);

 private:
  std::unordered_map<ReferenceTarget*, ReferenceTarget*> copies_;
};

// A copy of root and of everything it references, with sharing kept.
ReferenceTarget* CloneRefHierarchy(ReferenceTarget* root);

// Holds one reference on behalf of the host or a test, so that the target lives as long as
// the holder does (or until another target replaces it).
class ReferenceHolder : public ReferenceMaker {
 public:
  explicit ReferenceHolder(ReferenceTarget* target = nullptr);
  ~ReferenceHolder() override;

  ReferenceTarget* Get() const { return target_; }
  void Set(ReferenceTarget* target) { ReplaceReference(0, target); }

  int NumRefs() override { return 1; }
  ReferenceTarget* GetReference(int i) override { return i == 0 ? target_ : nullptr; }
  void SetReference(int i, ReferenceTarget* target) override {
    if (i == 0) target_ = target;
  }

 private:
  ReferenceTarget* target_ = nullptr;
};
