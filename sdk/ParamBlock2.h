#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "sdk/Color.h"
#include "sdk/Interval.h"
#include "sdk/KeyTrack.h"
#include "sdk/ParamBlock2Desc.h"
#include "sdk/Point3.h"
#include "sdk/Reference.h"

class INode;
class Texmap;

// The parameter values of one object, laid out by a ParamBlockDesc2.
//
// Values are stored as given; the table's ranges serve the user interface. Animatable
// parameters may carry keys (KeyTrack): switches (bools) and list choices always step, other
// values interpolate as each key says. Reading a value narrows the caller's validity interval
// to the span over which it cannot change (a constant leaves it alone). Every change notifies
// the dependents (the owner) with REFMSG_CHANGE while LastNotifyParamID names the changed
// parameter.
//
// Map, reference-target and node parameters are references: of the owner when the row names
// an owner's reference (the block then reads and writes that reference of its owner), of the
// block itself otherwise, one block reference per value in declaration order (a list counts
// its entries).
//
// Every accessor answers false (or a neutral value) for an unknown id, a value of another
// kind or a list index out of range, and then changes nothing. Numbers convert as a host
// converts them: GetValue reads a float, int or bool parameter into a float, int or bool (a
// float read as a whole number is truncated towards zero and held within int's range, any
// number but zero reads as true); a whole number may be written to a float parameter and a
// bool to an int one. Color and AColor convert (a Color read from an AColor
// drops alpha, an AColor read from a Color has alpha 1).
class IParamBlock2 : public ReferenceTarget {
 public:
  // A block with every parameter at its default; owner is the maker whose references hold
  // owner's-reference parameters (a block cloned without one takes the first maker that
  // references it).
  IParamBlock2(ParamBlockDesc2* desc, ReferenceMaker* owner);

  SClass_ID SuperClassID() override { return PARAMETER_BLOCK2_CLASS_ID; }
  std::string GetClassName() override { return "ParamBlock2"; }

  BlockID ID() const { return desc_->ID(); }
  ParamBlockDesc2* GetDesc() const { return desc_; }
  ReferenceMaker* GetOwner() const { return owner_; }

  // The parameter of the change being notified, -1 outside a parameter's notification.
  ParamID LastNotifyParamID() const { return lastNotifyId_; }
  ParamID LastNotifyParamID(int& tabIndex) const {
    tabIndex = lastNotifyTab_;
    return lastNotifyId_;
  }

  bool GetValue(ParamID id, TimeValue t, float& v, Interval& valid, int tabIndex = 0);
  bool GetValue(ParamID id, TimeValue t, int& v, Interval& valid, int tabIndex = 0);
  bool GetValue(ParamID id, TimeValue t, bool& v, Interval& valid, int tabIndex = 0);
  bool GetValue(ParamID id, TimeValue t, Color& v, Interval& valid, int tabIndex = 0);
  bool GetValue(ParamID id, TimeValue t, AColor& v, Interval& valid, int tabIndex = 0);
  bool GetValue(ParamID id, TimeValue t, Point3& v, Interval& valid, int tabIndex = 0);
  bool GetValue(ParamID id, TimeValue t, std::string& v, Interval& valid, int tabIndex = 0);
  bool GetValue(ParamID id, TimeValue t, Texmap*& v, Interval& valid, int tabIndex = 0);
  bool GetValue(ParamID id, TimeValue t, ReferenceTarget*& v, Interval& valid, int tabIndex = 0);
  bool GetValue(ParamID id, TimeValue t, INode*& v, Interval& valid, int tabIndex = 0);

  // The value at t, ignoring validity; a neutral value when GetValue would fail.
  float GetFloat(ParamID id, TimeValue t = 0, int tabIndex = 0);
  int GetInt(ParamID id, TimeValue t = 0, int tabIndex = 0);
  Color GetColor(ParamID id, TimeValue t = 0, int tabIndex = 0);
  AColor GetAColor(ParamID id, TimeValue t = 0, int tabIndex = 0);
  Point3 GetPoint3(ParamID id, TimeValue t = 0, int tabIndex = 0);
  std::string GetStr(ParamID id, TimeValue t = 0, int tabIndex = 0);
  Texmap* GetTexmap(ParamID id, TimeValue t = 0, int tabIndex = 0);
  ReferenceTarget* GetReferenceTarget(ParamID id, TimeValue t = 0, int tabIndex = 0);
  INode* GetINode(ParamID id, TimeValue t = 0, int tabIndex = 0);

  // The value at t becomes v, as the host's animate mode says (see Animating): with it on, an
  // animatable parameter gets (or changes) its key at t, and one that was constant also a key
  // at the start of the animation range holding its old value, unless t is that start; with
  // it off, a constant is replaced and the keys of an animated value move so that the value
  // at t becomes v: numbers, colours and points by the difference, a switch by turning every
  // key, a list choice by giving every key v.
  bool SetValue(ParamID id, TimeValue t, float v, int tabIndex = 0);
  bool SetValue(ParamID id, TimeValue t, double v, int tabIndex = 0);
  bool SetValue(ParamID id, TimeValue t, int v, int tabIndex = 0);
  bool SetValue(ParamID id, TimeValue t, bool v, int tabIndex = 0);
  bool SetValue(ParamID id, TimeValue t, const Color& v, int tabIndex = 0);
  bool SetValue(ParamID id, TimeValue t, const AColor& v, int tabIndex = 0);
  bool SetValue(ParamID id, TimeValue t, const Point3& v, int tabIndex = 0);
  bool SetValue(ParamID id, TimeValue t, const std::string& v, int tabIndex = 0);
  bool SetValue(ParamID id, TimeValue t, const char* v, int tabIndex = 0);
  bool SetValue(ParamID id, TimeValue t, Texmap* v, int tabIndex = 0);
  bool SetValue(ParamID id, TimeValue t, ReferenceTarget* v, int tabIndex = 0);
  bool SetValue(ParamID id, TimeValue t, INode* v, int tabIndex = 0);
  // Clears a map, reference-target or node parameter.
  bool SetValue(ParamID id, TimeValue t, std::nullptr_t, int tabIndex = 0);

  // Adds a key at t to an animatable parameter, or changes the key there; switches and list
  // choices always step, whatever how says.
  bool SetKey(ParamID id, TimeValue t, float v, int tabIndex = 0,
              KeyInterpolation how = KeyInterpolation::Linear);
  bool SetKey(ParamID id, TimeValue t, int v, int tabIndex = 0,
              KeyInterpolation how = KeyInterpolation::Linear);
  bool SetKey(ParamID id, TimeValue t, bool v, int tabIndex = 0);
  bool SetKey(ParamID id, TimeValue t, const Color& v, int tabIndex = 0,
              KeyInterpolation how = KeyInterpolation::Linear);
  bool SetKey(ParamID id, TimeValue t, const AColor& v, int tabIndex = 0,
              KeyInterpolation how = KeyInterpolation::Linear);
  bool SetKey(ParamID id, TimeValue t, const Point3& v, int tabIndex = 0,
              KeyInterpolation how = KeyInterpolation::Linear);
  bool IsAnimated(ParamID id, int tabIndex = 0) const;
  // The keys of a value as stored: T is float for Float and FloatList, int for Int and Bool,
  // Color, AColor for ColorAlpha and ColorAlphaList, Point3. No keys for a constant.
  template <class T>
  bool GetKeys(ParamID id, std::vector<TrackKey<T>>& keys, int tabIndex = 0) const;
  // Replaces the keys of an animatable value (switches and list choices step); refused unless
  // there is at least one key and the times rise strictly.
  template <class T>
  bool SetKeys(ParamID id, const std::vector<TrackKey<T>>& keys, int tabIndex = 0);
  // Narrows valid to the span around t over which every value of the block holds.
  void GetValidity(TimeValue t, Interval& valid) const;

  // Lists. Count is the number of entries (0 for anything else). Resize, Delete and Append
  // change the length of variable-size lists only; new entries hold the row's default (no map
  // for map lists); deleted map entries lose the block's reference.
  int Count(ParamID id) const;
  bool Resize(ParamID id, int count);
  bool Delete(ParamID id, int start, int num);
  bool Append(ParamID id, float v);
  bool Append(ParamID id, const AColor& v);
  bool Append(ParamID id, Texmap* v);

  // The block's own references (see the class comment).
  int NumRefs() override;
  ReferenceTarget* GetReference(int i) override;
  void SetReference(int i, ReferenceTarget* target) override;
  // A change of a map or node the block holds is passed on to the owner as a change of the
  // parameter that holds it.
  RefResult NotifyRefChanged(const Interval& changeInt, ReferenceTarget* hTarget, PartID& partID,
                             RefMessage message) override;

  // Sub-animatables: the entries of the lists flagged PARAM_SUBANIM.
  int NumSubs() override;
  Animatable* SubAnim(int i) override;
  std::string SubAnimName(int i) override;

  // A block of the same description and values; maps and reference targets it holds itself
  // are copied through remap, nodes are shared. Owner's references are not part of it.
  ReferenceTarget* Clone(RemapDir& remap) override;

 protected:
  void DependentAdded(ReferenceMaker* maker) override;
  void DependentRemoved(ReferenceMaker* maker) override;

 private:
  using Stored = std::variant<std::monostate, KeyTrack<float>, KeyTrack<int>, KeyTrack<Color>,
                              KeyTrack<AColor>, KeyTrack<Point3>, std::string, ReferenceTarget*>;
  struct Slot {
    const ParamDef* def;
    std::vector<Stored> entries;  // one for a single value, one per entry for a list
  };

  Slot* find(ParamID id);
  const Slot* find(ParamID id) const;
  Stored* entry(ParamID id, int tabIndex);
  Stored newEntry(const ParamDef& def) const;
  // Block reference index of entry tabIndex of slot, or -1 for values it does not hold.
  int refIndex(const Slot& slot, int tabIndex) const;
  ReferenceTarget* readReference(const Slot& slot, int tabIndex);
  bool writeReference(ParamID id, int tabIndex, ReferenceTarget* target);
  template <class T>
  KeyTrack<T>* track(ParamID id, int tabIndex);
  template <class T>
  bool readTrack(ParamID id, TimeValue t, T& v, Interval& valid, int tabIndex);
  template <class T>
  bool writeTrack(ParamID id, TimeValue t, const T& v, int tabIndex);
  template <class T>
  bool writeKey(ParamID id, TimeValue t, const T& v, KeyInterpolation how, int tabIndex);
  bool resizeList(Slot& slot, int count);
  void notifyChanged(ParamID id, int tabIndex);
  void notifyDependentsOf(ParamID id, int tabIndex, const Interval& changeInt, PartID partID);

  ParamBlockDesc2* desc_;
  ReferenceMaker* owner_;
  std::vector<Slot> slots_;
  ParamID lastNotifyId_ = -1;
  int lastNotifyTab_ = -1;
};

// A new block of desc for owner, with every parameter at its default. Nothing references it
// yet: the owner stores it with ReplaceReference at desc's reference index.
IParamBlock2* CreateParameterBlock2(ParamBlockDesc2* desc, ReferenceMaker* owner);
