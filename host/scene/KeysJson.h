#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/scene/FrameTiming.h"
#include "host/scene/JsonInput.h"
#include "sdk/KeyTrack.h"

class IParamBlock2;
struct ParamDef;
enum class ParamType;

namespace zelkan::host {

// Keys one value may have.
inline constexpr size_t kMaxKeys = 10000;

// True for an object with a "keys" member: a key list given in place of a value.
bool isKeyList(const Json& value);

// One key of a key list: its time, where its value is (not read yet) and how it interpolates.
struct KeyEntry {
  TimeValue time;
  const Json* value;
  std::string valuePath;
  KeyInterpolation interpolation;
};

// Reads {"keys": [[frame, value], [frame, value, "linear" | "smooth" | "step"], ...]}: 1 to
// kMaxKeys keys, frames rising strictly, each on a tick of its own, interpolation linear when
// left out. A value that only steps (stepsOnly; what names it) takes "step" or nothing. The
// caller checks the object's other members.
std::vector<KeyEntry> readKeyEntries(const Json& value, const std::string& path,
                                     const JsonInput& in, const FrameTiming& timing, bool stepsOnly,
                                     const std::string& what);

// One key to write: its time, its value in JSON and how it interpolates.
struct WrittenKey {
  TimeValue time;
  Json value;
  KeyInterpolation interpolation;
};

// The key list of keys, frames through timing, the interpolation written where it is not the
// one a key left without gets.
Json keyListJson(const std::vector<WrittenKey>& keys, const FrameTiming& timing, bool stepsOnly);

// The keys of a track for keyListJson, each value through valueJson.
template <class T, class ValueJson>
std::vector<WrittenKey> writtenKeys(const std::vector<TrackKey<T>>& keys, ValueJson valueJson) {
  std::vector<WrittenKey> written;
  for (const TrackKey<T>& key : keys) {
    written.push_back({key.time, valueJson(key.value), key.interpolation});
  }
  return written;
}

// Reads the key list of entry tabIndex of def (a single value, or an entry of a list of
// type's elements): each key's value is read by readValue as a plain value would be (checked
// and stored into the entry), then the keys replace the entry's value.
using KeyValueReader = std::function<void(const Json& value, const std::string& path)>;
void readParameterKeys(IParamBlock2& block, const ParamDef& def, ParamType type, int tabIndex,
                       const Json& value, const std::string& path, const JsonInput& in,
                       const FrameTiming& timing, const KeyValueReader& readValue);

// The key list of entry tabIndex of an animated def.
Json writeParameterKeys(IParamBlock2& block, const ParamDef& def, ParamType type, int tabIndex,
                        const FrameTiming& timing);

}  // namespace zelkan::host
