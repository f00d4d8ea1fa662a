/*
 * Reads and writes key lists, the JSON form of a value that changes over time. readKeyEntries
 * checks the list's shape, frame order and interpolations and leaves the values unread, so
 * parameters and other users can interpret them in their own way; keyListJson is its counterpart
 * for writing. For block parameters, readParameterKeys and writeParameterKeys pick the C++ type
 * the keys are held as and pass on to storeKeys and keysOf. Both directions share
 * defaultInterpolation, which is why an interpolation left out when writing is read back as the
 * same one.
 */
#include "host/scene/KeysJson.h"

#include <cmath>
#include <sstream>

#include "host/scene/NearestNames.h"
#include "sdk/ParamBlock2.h"

namespace zelkan::host {
namespace {

struct InterpolationName {
  KeyInterpolation interpolation;
  const char* name;
};

// One table serves reading, writing and the list of names in error messages, so an interpolation
// added here is known to all three.
constexpr InterpolationName kInterpolations[] = {
    {KeyInterpolation::Linear, "linear"},
    {KeyInterpolation::Smooth, "smooth"},
    {KeyInterpolation::Step, "step"},
};

KeyInterpolation interpolationNamed(const std::string& name, const std::string& path,
                                    const JsonInput& in) {
  std::vector<std::string> names;
  for (const InterpolationName& known : kInterpolations) {
    if (name == known.name) return known.interpolation;
    names.emplace_back(known.name);
  }
  // Reached once the loop has gone through the whole table, so names holds all the choices for the
  // message.
  in.fail(path, unknownNameRule("interpolation", name, names));
}

const char* nameOf(KeyInterpolation interpolation) {
  for (const InterpolationName& known : kInterpolations) {
    if (known.interpolation == interpolation) return known.name;
  }
  return "";
}

KeyInterpolation defaultInterpolation(bool stepsOnly) {
  return stepsOnly ? KeyInterpolation::Step : KeyInterpolation::Linear;
}

std::string frameText(double frame) {
  std::ostringstream text;
  text << frame;
  return text.str();
}

// A whole frame as a whole number, any other as the number it is.
Json frameJson(double frame) {
  // Below 1e15 a double holds whole numbers exactly and the cast to int64_t cannot overflow. Frame
  // 12.0 is written 12, and 12.5 stays 12.5.
  if (std::fabs(frame) < 1.0e15 && frame == std::floor(frame)) return static_cast<int64_t>(frame);
  return frame;
}

// The keys of entry tabIndex as T: each value read by readValue into the entry, then taken
// back from it, so that every check and conversion of a plain value applies.
template <class T>
void storeKeys(IParamBlock2& block, const ParamDef& def, int tabIndex,
               const std::vector<KeyEntry>& entries, const std::string& path, const JsonInput& in,
               const KeyValueReader& readValue) {
  std::vector<TrackKey<T>> keys;
  for (const KeyEntry& entry : entries) {
    // The block's own entry serves as a work area: each key's value overwrites the last one's and
    // is read back at time 0. The keys go in together after the loop, so a value refused midway
    // means SetKeys is not reached, though the entry may already hold an earlier key's value.
    readValue(*entry.value, entry.valuePath);
    T v{};
    Interval valid = FOREVER;
    block.GetValue(def.id, 0, v, valid, tabIndex);
    keys.push_back({entry.time, v, entry.interpolation});
  }
  if (!block.SetKeys(def.id, keys, tabIndex)) {
    in.fail(path, std::string("the block refused the keys of '") + def.name + "'");
  }
}

template <class T, class ValueJson>
Json keysOf(IParamBlock2& block, const ParamDef& def, int tabIndex, const FrameTiming& timing,
            ValueJson valueJson) {
  std::vector<TrackKey<T>> keys;
  block.GetKeys(def.id, keys, tabIndex);
  return keyListJson(writtenKeys(keys, valueJson), timing, KeysAlwaysStep(def));
}

}  // namespace

// The object test comes first, so arrays, numbers and null give false. Other members don't matter
// here; callers refuse those they don't know with allowOnly.
bool isKeyList(const Json& value) { return value.is_object() && value.contains("keys"); }

std::vector<KeyEntry> readKeyEntries(const Json& value, const std::string& path,
                                     const JsonInput& in, const FrameTiming& timing, bool stepsOnly,
                                     const std::string& what) {
  const std::string keysPath = memberPath(path, "keys");
  // The caller must have made sure with isKeyList that "keys" is there, since indexing a const
  // Json by a missing key is undefined.
  const Json& keys = value["keys"];
  if (!keys.is_array() || keys.empty() || keys.size() > kMaxKeys) {
    in.fail(keysPath, "must be an array of 1 to " + std::to_string(kMaxKeys) +
                          " keys [frame, value] or [frame, value, interpolation]");
  }
  std::vector<KeyEntry> entries;
  double previous = 0.0;
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string keyPath = elementPath(keysPath, i);
    const Json& key = keys[i];
    if (!key.is_array() || key.size() < 2 || key.size() > 3) {
      in.fail(keyPath, "a key is [frame, value] or [frame, value, interpolation]");
    }
    const std::string framePath = elementPath(keyPath, 0);
    const double frame = in.number(key[0], framePath);
    const std::optional<TimeValue> time = timing.tickOf(frame);
    if (!time) in.fail(framePath, timing.beyondRule(frame));
    // The first key has no predecessor, so previous is not looked at for i = 0, and negative
    // frames are fine.
    if (i > 0 && !(frame > previous)) {
      in.fail(framePath, "frame " + frameText(frame) + " must come after frame " +
                             frameText(previous) + " of the key before: keys rise in frame");
    }
    // Rising frames can still round to one tick: at 30 frames a second from tick 0, frames 1 and
    // 1.001 lie at 160 and 160.16 ticks, both tick 160. Two keys at one time would leave the value
    // there undecided.
    if (i > 0 && *time == entries.back().time) {
      in.fail(framePath, "frame " + frameText(frame) + " falls on the same tick as frame " +
                             frameText(previous) + " of the key before");
    }
    if (isKeyList(key[1])) {
      in.fail(elementPath(keyPath, 1), "a key holds a value, not another key list");
    }
    KeyInterpolation interpolation = defaultInterpolation(stepsOnly);
    if (key.size() == 3) {
      const std::string howPath = elementPath(keyPath, 2);
      interpolation = interpolationNamed(in.text(key[2], howPath), howPath, in);
      // Naming "step" outright is accepted here even though it is already the default.
      if (stepsOnly && interpolation != KeyInterpolation::Step) {
        in.fail(howPath, "'" + what +
                             "' steps from key to key (a switch or a list choice): give \"step\" "
                             "or leave the interpolation out");
      }
    }
    // The entry points into the caller's JSON instead of copying the value, so value must outlive
    // the returned entries and stay unchanged meanwhile.
    entries.push_back({*time, &key[1], elementPath(keyPath, 1), interpolation});
    previous = frame;
  }
  return entries;
}

Json keyListJson(const std::vector<WrittenKey>& keys, const FrameTiming& timing, bool stepsOnly) {
  Json list = Json::array();
  for (const WrittenKey& key : keys) {
    Json entry = Json::array({frameJson(timing.frameOf(key.time)), key.value});
    // A linear key comes out as [12, value] and a smooth one as [12, value, "smooth"]. With
    // stepsOnly the step is the one left out.
    if (key.interpolation != defaultInterpolation(stepsOnly)) {
      entry.push_back(nameOf(key.interpolation));
    }
    list.push_back(std::move(entry));
  }
  return {{"keys", std::move(list)}};
}

void readParameterKeys(IParamBlock2& block, const ParamDef& def, ParamType type, int tabIndex,
                       const Json& value, const std::string& path, const JsonInput& in,
                       const FrameTiming& timing, const KeyValueReader& readValue) {
  // Tested before the list is read, so a parameter that can't be animated gets this message
  // whatever its keys look like.
  if (!def.HasFlag(PARAM_ANIMATABLE)) {
    in.fail(path, std::string("'") + def.name + "' is not animatable: give it a value, not keys");
  }
  in.allowOnly(value, path, {"keys"});
  const std::vector<KeyEntry> entries =
      readKeyEntries(value, path, in, timing, KeysAlwaysStep(def), def.name);
  switch (type) {
    case ParamType::Float:
      return storeKeys<float>(block, def, tabIndex, entries, path, in, readValue);
    case ParamType::Int:
    // Switches are held as int keys, like whole numbers; writeParameterKeys turns them back into
    // true or false.
    case ParamType::Bool:
      return storeKeys<int>(block, def, tabIndex, entries, path, in, readValue);
    case ParamType::Color:
      return storeKeys<Color>(block, def, tabIndex, entries, path, in, readValue);
    case ParamType::ColorAlpha:
      return storeKeys<AColor>(block, def, tabIndex, entries, path, in, readValue);
    case ParamType::Point3:
      return storeKeys<Point3>(block, def, tabIndex, entries, path, in, readValue);
    // Types without a case above are refused when reading, whereas writing gives null for them.
    default:
      in.fail(path, std::string("'") + def.name + "' cannot take keys");
  }
}

Json writeParameterKeys(IParamBlock2& block, const ParamDef& def, ParamType type, int tabIndex,
                        const FrameTiming& timing) {
  switch (type) {
    case ParamType::Float:
      return keysOf<float>(block, def, tabIndex, timing, floatJson);
    case ParamType::Int:
      return keysOf<int>(block, def, tabIndex, timing, [](int v) { return Json(v); });
    case ParamType::Bool:
      // Any nonzero key value is written as true.
      return keysOf<int>(block, def, tabIndex, timing, [](int v) { return Json(v != 0); });
    case ParamType::Color:
      return keysOf<Color>(block, def, tabIndex, timing,
                           [](const Color& c) { return colorJson(c); });
    case ParamType::ColorAlpha:
      return keysOf<AColor>(block, def, tabIndex, timing,
                            [](const AColor& c) { return colorJson(c); });
    case ParamType::Point3:
      return keysOf<Point3>(block, def, tabIndex, timing, pointJson);
    default:
      return nullptr;
  }
}

}  // namespace zelkan::host
