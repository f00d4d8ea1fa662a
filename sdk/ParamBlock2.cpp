/*
 * Keeps one object's parameter values in slots, one per description row in declaration order, each
 * entry a variant of key track, text, reference pointer or empty placeholder. Reads and writes
 * find the slot by id, then check the index and the stored type, and answer false on a mismatch so
 * that an overload can try a second type. Numbers, colours and points go through key tracks;
 * references go through ReplaceReference on the block or its owner. Successful writes then notify
 * the dependents under the parameter's id. Reference numbers are counted from the slots on demand,
 * so they depend on slot order and entry counts.
 */
#include "sdk/ParamBlock2.h"

#include <algorithm>
#include <cmath>

#include "sdk/CoreInterface.h"
#include "sdk/Node.h"
#include "sdk/Texmap.h"

namespace {

// Decides which entries take part in the block's reference numbering. NumRefs, GetReference,
// SetReference and refIndex must all apply this same test, or their numbers would point at
// different entries.
bool isBlockHeldReference(const ParamDef& def) {
  return IsReferenceType(def.type) && !def.HeldByOwner();
}

// A RefTarget parameter may hold a map or something else, which is why reading a map from it still
// needs a dynamic_cast.
bool acceptsMaps(ParamType type) {
  return type == ParamType::Map || type == ParamType::MapList || type == ParamType::RefTarget;
}

// How a change of the parameter at some time reaches its track (see SetValue).
KeyEdit editOf(const ParamDef& def) {
  KeyEdit edit;
  // Both must hold: with animate mode on, a parameter without the flag is still edited as if the
  // mode were off.
  edit.animating = def.HasFlag(PARAM_ANIMATABLE) && Animating();
  edit.start = GetCOREInterface()->GetAnimRange().Start();
  edit.newKeys = KeysAlwaysStep(def) ? KeyInterpolation::Step : KeyInterpolation::Linear;
  // Tested before KeysAlwaysStep, because switches step as well and would otherwise be given
  // ToValue instead of Flip.
  if (def.type == ParamType::Bool) {
    edit.shift = KeyShift::Flip;
  } else if (KeysAlwaysStep(def)) {
    edit.shift = KeyShift::ToValue;
  } else {
    edit.shift = KeyShift::ByDifference;
  }
  return edit;
}

// A float as a host reads it into a whole number: truncated towards zero, held within int's
// range (not a number reads as 0).
int truncatedToInt(float v) {
  // Comes first because comparisons with a NaN are false, so it would pass both range tests and
  // reach the cast.
  if (std::isnan(v)) return 0;
  // 2147483648 is 2^31, one more than INT_MAX, which a float cannot represent exactly. Casting a
  // float outside int's range is undefined, so both ends are clamped before the cast; within it
  // 2.9 gives 2 and -2.9 gives -2.
  if (v >= 2147483648.0f) return INT_MAX;
  if (v <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace

// Slots point at the description's rows instead of copying them, so the description must outlive
// the block and its rows must not move.
IParamBlock2::IParamBlock2(ParamBlockDesc2* desc, ReferenceMaker* owner)
    : desc_(desc), owner_(owner) {
  slots_.reserve(static_cast<size_t>(desc->Count()));
  for (int i = 0; i < desc->Count(); ++i) {
    const ParamDef& def = desc->ParamAt(i);
    Slot slot{&def, {}};
    // A list starts with listSize default entries, a negative size counting as none; any other
    // parameter has exactly one entry, reached at index 0.
    const int count = IsListType(def.type) ? std::max(def.listSize, 0) : 1;
    for (int k = 0; k < count; ++k) slot.entries.push_back(newEntry(def));
    slots_.push_back(std::move(slot));
  }
}

IParamBlock2* CreateParameterBlock2(ParamBlockDesc2* desc, ReferenceMaker* owner) {
  return new IParamBlock2(desc, owner);
}

// The alternative chosen here fixes what the entry can hold: track and the reference readers later
// ask the variant for that type and fail on another.
IParamBlock2::Stored IParamBlock2::newEntry(const ParamDef& def) const {
  switch (def.type) {
    case ParamType::Float:
    case ParamType::FloatList:
      return KeyTrack<float>(def.def.AsFloat());
    case ParamType::Int:
    case ParamType::Bool:
      return KeyTrack<int>(def.def.AsInt());
    case ParamType::Color:
      return KeyTrack<Color>(def.def.AsColor());
    case ParamType::ColorAlpha:
    case ParamType::ColorAlphaList:
      return KeyTrack<AColor>(def.def.AsAColor());
    case ParamType::Point3:
      return KeyTrack<Point3>(def.def.AsPoint3());
    case ParamType::String:
      return def.def.AsString();
    case ParamType::Map:
    case ParamType::RefTarget:
    case ParamType::Node:
    case ParamType::MapList:
      // The value lives in the owner, but the entry still exists as an empty placeholder so that
      // entry's index check succeeds for it.
      if (def.HeldByOwner()) return std::monostate{};
      // The cast selects the variant's ReferenceTarget* alternative; GetReference and SetReference
      // rely on block-held entries being of that type, even when null.
      return static_cast<ReferenceTarget*>(nullptr);
  }
  return std::monostate{};
}

// The slot vector is filled in the constructor and not resized afterwards, so a returned slot
// stays valid for the block's life. With duplicate ids the first row wins.
IParamBlock2::Slot* IParamBlock2::find(ParamID id) {
  for (Slot& slot : slots_) {
    if (slot.def->id == id) return &slot;
  }
  return nullptr;
}

const IParamBlock2::Slot* IParamBlock2::find(ParamID id) const {
  return const_cast<IParamBlock2*>(this)->find(id);
}

// The pointer leads into the slot's vector, so it must not be kept across a change of the list's
// length. A single value answers at index 0 only.
IParamBlock2::Stored* IParamBlock2::entry(ParamID id, int tabIndex) {
  Slot* slot = find(id);
  if (!slot || tabIndex < 0 || tabIndex >= static_cast<int>(slot->entries.size())) return nullptr;
  return &slot->entries[static_cast<size_t>(tabIndex)];
}

// --- Numbers, colours, points and texts -------------------------------------------------

template <class T>
KeyTrack<T>* IParamBlock2::track(ParamID id, int tabIndex) {
  Stored* stored = entry(id, tabIndex);
  // Null covers both a missing entry and one of another type. Callers need not tell them apart: a
  // second try with another T fails again if the entry is missing.
  return stored ? std::get_if<KeyTrack<T>>(stored) : nullptr;
}

// On failure neither v nor valid is touched, so the GetValue overloads can follow with a second
// type and the same interval.
template <class T>
bool IParamBlock2::readTrack(ParamID id, TimeValue t, T& v, Interval& valid, int tabIndex) {
  const KeyTrack<T>* read = track<T>(id, tabIndex);
  if (!read) return false;
  v = read->At(t, valid);
  return true;
}

template <class T>
bool IParamBlock2::writeTrack(ParamID id, TimeValue t, const T& v, int tabIndex) {
  KeyTrack<T>* written = track<T>(id, tabIndex);
  if (!written) return false;
  written->Change(t, v, editOf(*find(id)->def));
  // Sent after the track has changed, so a dependent that reads the parameter while being told
  // gets the new value.
  notifyChanged(id, tabIndex);
  return true;
}

// Unlike writeTrack this ignores animate mode: it sets a key whenever the parameter is animatable,
// and refuses a parameter that is not.
template <class T>
bool IParamBlock2::writeKey(ParamID id, TimeValue t, const T& v, KeyInterpolation how,
                            int tabIndex) {
  KeyTrack<T>* keyed = track<T>(id, tabIndex);
  const ParamDef* def = keyed ? find(id)->def : nullptr;
  if (!def || !def->HasFlag(PARAM_ANIMATABLE)) return false;
  keyed->SetKey(t, v, KeysAlwaysStep(*def) ? KeyInterpolation::Step : how);
  notifyChanged(id, tabIndex);
  return true;
}

// Bools are kept in int tracks, so the second try serves both int and bool parameters. The
// interval is narrowed by whichever track was read.
bool IParamBlock2::GetValue(ParamID id, TimeValue t, float& v, Interval& valid, int tabIndex) {
  if (readTrack(id, t, v, valid, tabIndex)) return true;
  int whole = 0;
  if (!readTrack(id, t, whole, valid, tabIndex)) return false;
  v = static_cast<float>(whole);
  return true;
}

bool IParamBlock2::GetValue(ParamID id, TimeValue t, int& v, Interval& valid, int tabIndex) {
  if (readTrack(id, t, v, valid, tabIndex)) return true;
  float number = 0.0f;
  if (!readTrack(id, t, number, valid, tabIndex)) return false;
  v = truncatedToInt(number);
  return true;
}

// The int track is tried first since that is where bools live. For a float parameter the
// comparison is exact, so 0.25 reads as true, where reading it as an int would give 0.
bool IParamBlock2::GetValue(ParamID id, TimeValue t, bool& v, Interval& valid, int tabIndex) {
  int whole = 0;
  if (readTrack(id, t, whole, valid, tabIndex)) {
    v = whole != 0;
    return true;
  }
  float number = 0.0f;
  if (!readTrack(id, t, number, valid, tabIndex)) return false;
  v = number != 0.0f;
  return true;
}

bool IParamBlock2::GetValue(ParamID id, TimeValue t, Color& v, Interval& valid, int tabIndex) {
  if (readTrack(id, t, v, valid, tabIndex)) return true;
  AColor withAlpha;
  if (!readTrack(id, t, withAlpha, valid, tabIndex)) return false;
  v = Color(withAlpha);
  return true;
}

bool IParamBlock2::GetValue(ParamID id, TimeValue t, AColor& v, Interval& valid, int tabIndex) {
  if (readTrack(id, t, v, valid, tabIndex)) return true;
  Color opaque;
  if (!readTrack(id, t, opaque, valid, tabIndex)) return false;
  v = AColor(opaque, 1.0f);
  return true;
}

bool IParamBlock2::GetValue(ParamID id, TimeValue t, Point3& v, Interval& valid, int tabIndex) {
  return readTrack(id, t, v, valid, tabIndex);
}

// Texts have no keys, so the time is ignored and the caller's interval is left as it was.
bool IParamBlock2::GetValue(ParamID id, TimeValue, std::string& v, Interval&, int tabIndex) {
  Stored* stored = entry(id, tabIndex);
  const std::string* text = stored ? std::get_if<std::string>(stored) : nullptr;
  if (!text) return false;
  v = *text;
  return true;
}

bool IParamBlock2::SetValue(ParamID id, TimeValue t, float v, int tabIndex) {
  return writeTrack(id, t, v, tabIndex);
}

bool IParamBlock2::SetValue(ParamID id, TimeValue t, double v, int tabIndex) {
  return SetValue(id, t, static_cast<float>(v), tabIndex);
}

// The float write runs only when no int track was found, so a call changes and notifies at most
// once. A bool parameter takes the int as it stands.
bool IParamBlock2::SetValue(ParamID id, TimeValue t, int v, int tabIndex) {
  // A whole number given for a float parameter is taken as that float.
  return writeTrack(id, t, v, tabIndex) || writeTrack(id, t, static_cast<float>(v), tabIndex);
}

// Reaches int tracks only; a float parameter refuses a bool.
bool IParamBlock2::SetValue(ParamID id, TimeValue t, bool v, int tabIndex) {
  return writeTrack(id, t, v ? 1 : 0, tabIndex);
}

bool IParamBlock2::SetValue(ParamID id, TimeValue t, const Color& v, int tabIndex) {
  return writeTrack(id, t, v, tabIndex) || writeTrack(id, t, AColor(v, 1.0f), tabIndex);
}

bool IParamBlock2::SetValue(ParamID id, TimeValue t, const AColor& v, int tabIndex) {
  return writeTrack(id, t, v, tabIndex) || writeTrack(id, t, Color(v), tabIndex);
}

bool IParamBlock2::SetValue(ParamID id, TimeValue t, const Point3& v, int tabIndex) {
  return writeTrack(id, t, v, tabIndex);
}

// Replaces the text outright, whatever the time or the animate mode, and notifies even if the text
// is the same.
bool IParamBlock2::SetValue(ParamID id, TimeValue, const std::string& v, int tabIndex) {
  Stored* stored = entry(id, tabIndex);
  std::string* text = stored ? std::get_if<std::string>(stored) : nullptr;
  if (!text) return false;
  *text = v;
  notifyChanged(id, tabIndex);
  return true;
}

// A std::string must not be built from a null pointer, hence the fallback.
bool IParamBlock2::SetValue(ParamID id, TimeValue t, const char* v, int tabIndex) {
  return SetValue(id, t, std::string(v ? v : ""), tabIndex);
}

bool IParamBlock2::SetKey(ParamID id, TimeValue t, float v, int tabIndex, KeyInterpolation how) {
  return writeKey(id, t, v, how, tabIndex);
}

bool IParamBlock2::SetKey(ParamID id, TimeValue t, int v, int tabIndex, KeyInterpolation how) {
  return writeKey(id, t, v, how, tabIndex) || writeKey(id, t, static_cast<float>(v), how, tabIndex);
}

bool IParamBlock2::SetKey(ParamID id, TimeValue t, bool v, int tabIndex) {
  return writeKey(id, t, v ? 1 : 0, KeyInterpolation::Step, tabIndex);
}

bool IParamBlock2::SetKey(ParamID id, TimeValue t, const Color& v, int tabIndex,
                          KeyInterpolation how) {
  return writeKey(id, t, v, how, tabIndex) || writeKey(id, t, AColor(v, 1.0f), how, tabIndex);
}

bool IParamBlock2::SetKey(ParamID id, TimeValue t, const AColor& v, int tabIndex,
                          KeyInterpolation how) {
  return writeKey(id, t, v, how, tabIndex) || writeKey(id, t, Color(v), how, tabIndex);
}

bool IParamBlock2::SetKey(ParamID id, TimeValue t, const Point3& v, int tabIndex,
                          KeyInterpolation how) {
  return writeKey(id, t, v, how, tabIndex);
}

// The const_cast is there only because track is not const; the keys are copied out and the block
// stays unchanged. On failure keys keeps its old content.
template <class T>
bool IParamBlock2::GetKeys(ParamID id, std::vector<TrackKey<T>>& keys, int tabIndex) const {
  const KeyTrack<T>* read = const_cast<IParamBlock2*>(this)->track<T>(id, tabIndex);
  if (!read) return false;
  keys = read->Keys();
  return true;
}

template <class T>
bool IParamBlock2::SetKeys(ParamID id, const std::vector<TrackKey<T>>& keys, int tabIndex) {
  KeyTrack<T>* keyed = track<T>(id, tabIndex);
  const ParamDef* def = keyed ? find(id)->def : nullptr;
  // The track's own SetKeys comes last in the chain, so the flag and the empty list are checked
  // before anything is replaced.
  if (!def || !def->HasFlag(PARAM_ANIMATABLE) || keys.empty() || !keyed->SetKeys(keys)) {
    return false;
  }
  // Done after the keys are in place, since the incoming keys carry their own interpolation, which
  // must not survive on a switch or list choice.
  if (KeysAlwaysStep(*def)) keyed->InterpolateAllAs(KeyInterpolation::Step);
  notifyChanged(id, tabIndex);
  return true;
}

// The template bodies are visible only in this source, so callers elsewhere link against these
// instantiations. A further track type needs a line in both groups.
template bool IParamBlock2::GetKeys(ParamID, std::vector<TrackKey<float>>&, int) const;
template bool IParamBlock2::GetKeys(ParamID, std::vector<TrackKey<int>>&, int) const;
template bool IParamBlock2::GetKeys(ParamID, std::vector<TrackKey<Color>>&, int) const;
template bool IParamBlock2::GetKeys(ParamID, std::vector<TrackKey<AColor>>&, int) const;
template bool IParamBlock2::GetKeys(ParamID, std::vector<TrackKey<Point3>>&, int) const;
template bool IParamBlock2::SetKeys(ParamID, const std::vector<TrackKey<float>>&, int);
template bool IParamBlock2::SetKeys(ParamID, const std::vector<TrackKey<int>>&, int);
template bool IParamBlock2::SetKeys(ParamID, const std::vector<TrackKey<Color>>&, int);
template bool IParamBlock2::SetKeys(ParamID, const std::vector<TrackKey<AColor>>&, int);
template bool IParamBlock2::SetKeys(ParamID, const std::vector<TrackKey<Point3>>&, int);

void IParamBlock2::GetValidity(TimeValue t, Interval& valid) const {
  for (const Slot& slot : slots_) {
    for (const Stored& stored : slot.entries) {
      std::visit(
          [&](const auto& value) {
            // Only key tracks offer Validity; texts, references and placeholders are skipped. The
            // validity of a held map is therefore not part of the result.
            if constexpr (requires { value.Validity(t); }) valid &= value.Validity(t);
          },
          stored);
    }
  }
}

bool IParamBlock2::IsAnimated(ParamID id, int tabIndex) const {
  const Stored* stored = const_cast<IParamBlock2*>(this)->entry(id, tabIndex);
  if (!stored) return false;
  return std::visit(
      [](const auto& value) {
        if constexpr (requires { value.Animated(); }) {
          return value.Animated();
        } else {
          return false;
        }
      },
      *stored);
}

// --- Values read without validity ------------------------------------------------------

float IParamBlock2::GetFloat(ParamID id, TimeValue t, int tabIndex) {
  // GetValue leaves v alone when it fails, so this starting value is the neutral answer. The
  // interval is thrown away; a caller that caches the result needs GetValue instead.
  float v = 0.0f;
  Interval valid = FOREVER;
  GetValue(id, t, v, valid, tabIndex);
  return v;
}

int IParamBlock2::GetInt(ParamID id, TimeValue t, int tabIndex) {
  int v = 0;
  Interval valid = FOREVER;
  GetValue(id, t, v, valid, tabIndex);
  return v;
}

Color IParamBlock2::GetColor(ParamID id, TimeValue t, int tabIndex) {
  Color v;
  Interval valid = FOREVER;
  GetValue(id, t, v, valid, tabIndex);
  return v;
}

AColor IParamBlock2::GetAColor(ParamID id, TimeValue t, int tabIndex) {
  AColor v;
  Interval valid = FOREVER;
  GetValue(id, t, v, valid, tabIndex);
  return v;
}

Point3 IParamBlock2::GetPoint3(ParamID id, TimeValue t, int tabIndex) {
  Point3 v;
  Interval valid = FOREVER;
  GetValue(id, t, v, valid, tabIndex);
  return v;
}

std::string IParamBlock2::GetStr(ParamID id, TimeValue t, int tabIndex) {
  std::string v;
  Interval valid = FOREVER;
  GetValue(id, t, v, valid, tabIndex);
  return v;
}

Texmap* IParamBlock2::GetTexmap(ParamID id, TimeValue t, int tabIndex) {
  // Null stands alike for an empty parameter, a target that is not a map and a failed lookup;
  // GetValue's result tells the last one apart.
  Texmap* v = nullptr;
  Interval valid = FOREVER;
  GetValue(id, t, v, valid, tabIndex);
  return v;
}

ReferenceTarget* IParamBlock2::GetReferenceTarget(ParamID id, TimeValue t, int tabIndex) {
  ReferenceTarget* v = nullptr;
  Interval valid = FOREVER;
  GetValue(id, t, v, valid, tabIndex);
  return v;
}

INode* IParamBlock2::GetINode(ParamID id, TimeValue t, int tabIndex) {
  INode* v = nullptr;
  Interval valid = FOREVER;
  GetValue(id, t, v, valid, tabIndex);
  return v;
}

// --- Maps, reference targets and nodes ---------------------------------------------------

int IParamBlock2::refIndex(const Slot& slot, int tabIndex) const {
  // The slot is recognised by address, so it must be an element of this block's slots_. With a
  // single map, an owner-held map and a three-entry map list, list entry 2 gets 1 + 0 + 2 = 3. The
  // number is computed each time because a list that changes length shifts the numbers of the
  // slots after it.
  if (!isBlockHeldReference(*slot.def)) return -1;
  int index = 0;
  for (const Slot& other : slots_) {
    if (&other == &slot) return index + tabIndex;
    if (isBlockHeldReference(*other.def)) index += static_cast<int>(other.entries.size());
  }
  return -1;
}

// Indexes without a check, so callers first make sure through entry that tabIndex exists. For an
// owner-held parameter the owner's reference is read afresh each time.
ReferenceTarget* IParamBlock2::readReference(const Slot& slot, int tabIndex) {
  if (slot.def->HeldByOwner()) {
    return owner_ ? owner_->GetReference(slot.def->ownerRef) : nullptr;
  }
  ReferenceTarget* const* held =
      std::get_if<ReferenceTarget*>(&slot.entries[static_cast<size_t>(tabIndex)]);
  return held ? *held : nullptr;
}

// Checks only that the parameter is some kind of reference. Whether the target suits a map or node
// parameter is for the SetValue overloads to settle before calling.
bool IParamBlock2::writeReference(ParamID id, int tabIndex, ReferenceTarget* target) {
  Slot* slot = find(id);
  if (!slot || !IsReferenceType(slot->def->type) || !entry(id, tabIndex)) return false;
  if (slot->def->HeldByOwner()) {
    // A clone that no maker references yet has no owner, so it has nowhere to put an owner-held
    // value.
    if (!owner_) return false;
    owner_->ReplaceReference(slot->def->ownerRef, target);
  } else {
    ReplaceReference(refIndex(*slot, tabIndex), target);
  }
  notifyChanged(id, tabIndex);
  return true;
}

bool IParamBlock2::GetValue(ParamID id, TimeValue, Texmap*& v, Interval&, int tabIndex) {
  Slot* slot = find(id);
  if (!slot || !acceptsMaps(slot->def->type) || !entry(id, tabIndex)) return false;
  // The call still answers true when a RefTarget parameter holds something other than a map; v is
  // then null.
  v = dynamic_cast<Texmap*>(readReference(*slot, tabIndex));
  return true;
}

bool IParamBlock2::GetValue(ParamID id, TimeValue, ReferenceTarget*& v, Interval&, int tabIndex) {
  Slot* slot = find(id);
  if (!slot || !IsReferenceType(slot->def->type) || !entry(id, tabIndex)) return false;
  v = readReference(*slot, tabIndex);
  return true;
}

bool IParamBlock2::GetValue(ParamID id, TimeValue, INode*& v, Interval&, int tabIndex) {
  Slot* slot = find(id);
  if (!slot || slot->def->type != ParamType::Node || !entry(id, tabIndex)) return false;
  v = dynamic_cast<INode*>(readReference(*slot, tabIndex));
  return true;
}

bool IParamBlock2::SetValue(ParamID id, TimeValue, INode* v, int tabIndex) {
  const Slot* slot = find(id);
  if (!slot || slot->def->type != ParamType::Node) return false;
  return writeReference(id, tabIndex, v);
}

bool IParamBlock2::SetValue(ParamID id, TimeValue, Texmap* v, int tabIndex) {
  const Slot* slot = find(id);
  // Without this test a map could be stored in a node parameter, since writeReference accepts any
  // reference type.
  if (!slot || !acceptsMaps(slot->def->type)) return false;
  return writeReference(id, tabIndex, v);
}

bool IParamBlock2::SetValue(ParamID id, TimeValue t, ReferenceTarget* v, int tabIndex) {
  const Slot* slot = find(id);
  if (!slot) return false;
  const ParamType type = slot->def->type;
  // A null v skips both type tests and goes on to clear the parameter. A non-null target must be a
  // Texmap for map parameters and an INode for node parameters; a RefTarget parameter takes any
  // target.
  if (v && (type == ParamType::Map || type == ParamType::MapList)) {
    Texmap* map = dynamic_cast<Texmap*>(v);
    return map ? SetValue(id, t, map, tabIndex) : false;
  }
  if (v && type == ParamType::Node && !dynamic_cast<INode*>(v)) return false;
  return writeReference(id, tabIndex, v);
}

bool IParamBlock2::SetValue(ParamID id, TimeValue, std::nullptr_t, int tabIndex) {
  return writeReference(id, tabIndex, nullptr);
}

int IParamBlock2::NumRefs() {
  int count = 0;
  for (const Slot& slot : slots_) {
    if (isBlockHeldReference(*slot.def)) count += static_cast<int>(slot.entries.size());
  }
  return count;
}

ReferenceTarget* IParamBlock2::GetReference(int i) {
  for (Slot& slot : slots_) {
    if (!isBlockHeldReference(*slot.def)) continue;
    const int count = static_cast<int>(slot.entries.size());
    // What is left of i after taking off the earlier slots is the index within this one: with
    // slots of 1 and 3 entries, i = 3 becomes 2, the list's last entry. This is the inverse of
    // refIndex.
    if (i < count) return std::get<ReferenceTarget*>(slot.entries[static_cast<size_t>(i)]);
    i -= count;
  }
  return nullptr;
}

// Only stores the pointer and tells nobody; writeReference does the notifying. An index past the
// end is ignored.
void IParamBlock2::SetReference(int i, ReferenceTarget* target) {
  for (Slot& slot : slots_) {
    if (!isBlockHeldReference(*slot.def)) continue;
    const int count = static_cast<int>(slot.entries.size());
    if (i < count) {
      slot.entries[static_cast<size_t>(i)] = target;
      return;
    }
    i -= count;
  }
}

RefResult IParamBlock2::NotifyRefChanged(const Interval& changeInt, ReferenceTarget* hTarget,
                                         PartID& partID, RefMessage message) {
  if (message != REFMSG_CHANGE) return REF_SUCCEED;
  for (const Slot& slot : slots_) {
    if (!isBlockHeldReference(*slot.def)) continue;
    for (size_t k = 0; k < slot.entries.size(); ++k) {
      // The first entry that holds the target names the change, so a target held by two parameters
      // is reported under the earlier one.
      if (std::get<ReferenceTarget*>(slot.entries[k]) != hTarget) continue;
      notifyDependentsOf(slot.def->id, static_cast<int>(k), changeInt, partID);
      // The dependents have just been told under the parameter's id, so the message counts as
      // dealt with here.
      return REF_STOP;
    }
  }
  return REF_SUCCEED;
}

// A direct edit is announced as affecting all times and parts, while NotifyRefChanged passes on
// the interval and parts it was given.
void IParamBlock2::notifyChanged(ParamID id, int tabIndex) {
  notifyDependentsOf(id, tabIndex, FOREVER, PART_ALL);
}

void IParamBlock2::notifyDependentsOf(ParamID id, int tabIndex, const Interval& changeInt,
                                      PartID partID) {
  // A dependent may change another parameter while being told; the ones told after it still
  // learn of this parameter.
  const ParamID outerId = lastNotifyId_;
  const int outerTab = lastNotifyTab_;
  lastNotifyId_ = id;
  lastNotifyTab_ = tabIndex;
  NotifyDependents(changeInt, partID, REFMSG_CHANGE);
  // Restoring instead of resetting to -1 keeps nesting right: if a dependent told of parameter 3
  // changes parameter 7, the id runs 3, 7, 3 and ends at -1.
  lastNotifyId_ = outerId;
  lastNotifyTab_ = outerTab;
}

// Only the first maker is taken as owner; makers that reference the block later do not displace
// it.
void IParamBlock2::DependentAdded(ReferenceMaker* maker) {
  if (!owner_) owner_ = maker;
}

void IParamBlock2::DependentRemoved(ReferenceMaker* maker) {
  const auto makers = Dependents();
  // A maker may reference the block more than once, so ownership ends only when it no longer
  // appears among the dependents. Clearing the pointer keeps readReference from following a maker
  // that has let go.
  if (owner_ == maker && std::find(makers.begin(), makers.end(), maker) == makers.end()) {
    owner_ = nullptr;
  }
}

// --- Lists ----------------------------------------------------------------------------

int IParamBlock2::Count(ParamID id) const {
  const Slot* slot = find(id);
  return slot && IsListType(slot->def->type) ? static_cast<int>(slot->entries.size()) : 0;
}

// Does not notify; Resize does so itself and Append leaves it to SetValue.
bool IParamBlock2::resizeList(Slot& slot, int count) {
  if (!IsListType(slot.def->type) || !slot.def->HasFlag(PARAM_VARIABLE_SIZE) || count < 0) {
    return false;
  }
  const int size = static_cast<int>(slot.entries.size());
  // Entries leave from the back, so the block's reference numbers of the others stay put.
  for (int k = size - 1; k >= count; --k) {
    // The reference goes before the entry is popped, because refIndex and SetReference can only
    // reach an entry that still exists.
    if (isBlockHeldReference(*slot.def)) DeleteReference(refIndex(slot, k));
    slot.entries.pop_back();
  }
  for (int k = size; k < count; ++k) slot.entries.push_back(newEntry(*slot.def));
  return true;
}

bool IParamBlock2::Resize(ParamID id, int count) {
  Slot* slot = find(id);
  if (!slot || !resizeList(*slot, count)) return false;
  // Index -1 says that the list as a whole changed, not one entry. It is sent even when count
  // equals the present length.
  notifyChanged(id, -1);
  return true;
}

bool IParamBlock2::Delete(ParamID id, int start, int num) {
  Slot* slot = find(id);
  if (!slot || !IsListType(slot->def->type) || !slot->def->HasFlag(PARAM_VARIABLE_SIZE)) {
    return false;
  }
  const int size = static_cast<int>(slot->entries.size());
  // With 5 entries, start 3 and num 2 reach exactly the end and pass; num 3 is refused. A num of 0
  // removes nothing but still notifies.
  if (start < 0 || num < 0 || start + num > size) return false;
  if (isBlockHeldReference(*slot->def)) {
    // All references are dropped before the erase, so no entry moves during the loop and each
    // computed number stays right.
    for (int k = start; k < start + num; ++k) DeleteReference(refIndex(*slot, k));
  }
  slot->entries.erase(slot->entries.begin() + start, slot->entries.begin() + start + num);
  notifyChanged(id, -1);
  return true;
}

bool IParamBlock2::Append(ParamID id, float v) {
  Slot* slot = find(id);
  if (!slot || slot->def->type != ParamType::FloatList) return false;
  const int index = static_cast<int>(slot->entries.size());
  // The old size is the index of the new last entry. A fixed-size list fails in resizeList, and
  // SetValue is then not reached.
  return resizeList(*slot, index + 1) && SetValue(id, 0, v, index);
}

bool IParamBlock2::Append(ParamID id, const AColor& v) {
  Slot* slot = find(id);
  if (!slot || slot->def->type != ParamType::ColorAlphaList) return false;
  const int index = static_cast<int>(slot->entries.size());
  return resizeList(*slot, index + 1) && SetValue(id, 0, v, index);
}

bool IParamBlock2::Append(ParamID id, Texmap* v) {
  Slot* slot = find(id);
  if (!slot || slot->def->type != ParamType::MapList) return false;
  const int index = static_cast<int>(slot->entries.size());
  return resizeList(*slot, index + 1) && SetValue(id, 0, v, index);
}

// --- Sub-animatables and cloning --------------------------------------------------------

int IParamBlock2::NumSubs() {
  int count = 0;
  for (const Slot& slot : slots_) {
    // The flag counts on map lists only. SubAnim and SubAnimName repeat this test so that index i
    // means the same entry in all three.
    if (slot.def->type == ParamType::MapList && slot.def->HasFlag(PARAM_SUBANIM)) {
      count += static_cast<int>(slot.entries.size());
    }
  }
  return count;
}

Animatable* IParamBlock2::SubAnim(int i) {
  for (Slot& slot : slots_) {
    if (slot.def->type != ParamType::MapList || !slot.def->HasFlag(PARAM_SUBANIM)) continue;
    const int count = static_cast<int>(slot.entries.size());
    if (i < count) return std::get<ReferenceTarget*>(slot.entries[static_cast<size_t>(i)]);
    i -= count;
  }
  return nullptr;
}

std::string IParamBlock2::SubAnimName(int i) {
  for (Slot& slot : slots_) {
    if (slot.def->type != ParamType::MapList || !slot.def->HasFlag(PARAM_SUBANIM)) continue;
    const int count = static_cast<int>(slot.entries.size());
    // The number shown is the position within the list, from 0: with flagged lists of 2 and 3
    // entries, i = 3 is named #1 of the second.
    if (i < count) return desc_->Text(slot.def->display) + " #" + std::to_string(i);
    i -= count;
  }
  return {};
}

ReferenceTarget* IParamBlock2::Clone(RemapDir& remap) {
  // Built from the same description, so slot s of the copy matches slot s here. It has no owner
  // until a maker references it.
  auto* copy = new IParamBlock2(desc_, nullptr);
  for (size_t s = 0; s < slots_.size(); ++s) {
    const Slot& from = slots_[s];
    Slot& to = copy->slots_[s];
    if (!isBlockHeldReference(*from.def)) {
      // Copies constants, keys and texts by value; for an owner-held parameter only the empty
      // placeholder is copied.
      to.entries = from.entries;
      continue;
    }
    // The list may differ in length from its default, so it is sized with nulls first: refIndex
    // counts entries, and SetReference needs the entry to exist. Earlier slots already have their
    // final length because slots are handled in order.
    to.entries.assign(from.entries.size(), static_cast<ReferenceTarget*>(nullptr));
    for (size_t k = 0; k < from.entries.size(); ++k) {
      ReferenceTarget* original = std::get<ReferenceTarget*>(from.entries[k]);
      // Scene nodes are shared by the copy, never copied with it.
      ReferenceTarget* target =
          from.def->type == ParamType::Node ? original : remap.CloneRef(original);
      copy->ReplaceReference(copy->refIndex(to, static_cast<int>(k)), target);
    }
  }
  BaseClone(this, copy, remap);
  return copy;
}
