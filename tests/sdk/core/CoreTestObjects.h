/*
 * Supplies two small objects for tests of references, cloning and class descriptors: a node that
 * logs the messages it receives, and a map that evaluates to one colour. Each class counts its
 * live instances in its own static counter, which clones raise too, so a test can see whether
 * everything it made was destroyed. Both clone by building a copy, filling it and finishing with
 * BaseClone.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/ParamBlock2.h"
#include "sdk/Reference.h"
#include "sdk/Texmap.h"

// A reference target with a fixed number of reference slots that counts live instances and
// records the messages it receives.
class TestNode : public ReferenceTarget {
 public:
  struct Received {
    ReferenceTarget* from;
    RefMessage message;
    ParamID lastParam;  // the sender's LastNotifyParamID when the sender is a block
  };

  explicit TestNode(int slots = 0, std::string label = {})
      : label_(std::move(label)), refs_(static_cast<size_t>(slots), nullptr) {
    ++alive;
  }
  ~TestNode() override { --alive; }

  static inline int alive = 0;

  const std::string& Label() const { return label_; }
  const std::vector<Received>& Messages() const { return messages_; }
  // Changes only the answer of NotifyRefChanged. Messages are still recorded and onMessage still
  // runs.
  void StopMessages(bool stop) { stop_ = stop; }
  // Run after each message is recorded.
  std::function<void()> onMessage;

  int NumRefs() override { return static_cast<int>(refs_.size()); }
  ReferenceTarget* GetReference(int i) override {
    return i >= 0 && i < NumRefs() ? refs_[static_cast<size_t>(i)] : nullptr;
  }
  void SetReference(int i, ReferenceTarget* target) override {
    // Only stores the pointer, and an index out of range is ignored without a sign to the caller.
    if (i >= 0 && i < NumRefs()) refs_[static_cast<size_t>(i)] = target;
  }
  RefResult NotifyRefChanged(const Interval&, ReferenceTarget* hTarget, PartID&,
                             RefMessage message) override {
    // Null for a sender that is not a block, in which case ParamID(-1) is recorded as the
    // parameter.
    auto* block = dynamic_cast<IParamBlock2*>(hTarget);
    messages_.push_back({hTarget, message, block ? block->LastNotifyParamID() : ParamID(-1)});
    // Runs after the record is stored, so the callback finds it in Messages(), and before stop_ is
    // read, so it can still change the answer to this message.
    if (onMessage) onMessage();
    return stop_ ? REF_STOP : REF_SUCCEED;
  }

  ReferenceTarget* Clone(RemapDir& remap) override {
    auto* copy = new TestNode(NumRefs(), label_ + "'");
    // The copy starts with as many empty slots as the original, and they are filled through
    // ReplaceReference rather than by writing refs_ directly. The remap decides which target each
    // slot gets.
    for (int i = 0; i < NumRefs(); ++i) copy->ReplaceReference(i, remap.CloneRef(GetReference(i)));
    BaseClone(this, copy, remap);
    return copy;
  }

 private:
  std::string label_;
  std::vector<ReferenceTarget*> refs_;
  std::vector<Received> messages_;
  bool stop_ = false;
};

// A texture map of one constant colour, counting live instances.
class TestMap : public Texmap {
 public:
  explicit TestMap(AColor color = AColor(0.0f, 0.0f, 0.0f, 1.0f)) : color_(color) { ++alive; }
  ~TestMap() override { --alive; }

  static inline int alive = 0;

  AColor EvalColor(ShadeContext&) override { return color_; }
  Point3 EvalNormalPerturb(ShadeContext&) override { return Point3(); }
  void Update(TimeValue, Interval&) override {}
  void Reset() override {}
  // The colour is fixed at construction, so no time limits it, and Update likewise leaves its
  // interval alone.
  Interval Validity(TimeValue) override { return FOREVER; }

  ReferenceTarget* Clone(RemapDir& remap) override {
    auto* copy = new TestMap(color_);
    copy->CopyBaseFrom(*this);
    BaseClone(this, copy, remap);
    return copy;
  }

 private:
  AColor color_;
};
