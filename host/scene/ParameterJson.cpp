/*
 * Moves parameter values between scene JSON and parameter blocks. readParameter and writeParameter
 * tell single values from lists and call readValue or writeValue for each entry with its element
 * type. Keyed values branch off to readParameterKeys and writeParameterKeys; the former gets a
 * callback into readValue, so a key's value passes the same checks as a plain one. Sub-maps go
 * through the caller's MapReader and MapWriter, which keeps the map format out of this code.
 */
#include "host/scene/ParameterJson.h"

#include <numeric>
#include <sstream>

#include "host/scene/KeysJson.h"
#include "host/scene/ListEntries.h"
#include "host/scene/NearestNames.h"
#include "host/scene/SceneLimits.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Texmap.h"

namespace zelkan::host {
namespace {

// A type without a case comes back unchanged. A list type added without a case here would
// therefore miss the element cases: readValue would refuse its entries and writeValue would write
// them as null.
ParamType elementType(ParamType listType) {
  switch (listType) {
    case ParamType::FloatList:
      return ParamType::Float;
    case ParamType::ColorAlphaList:
      return ParamType::ColorAlpha;
    case ParamType::MapList:
      return ParamType::Map;
    default:
      return listType;
  }
}

// A stream writes floating-point bounds briefly, as "0 to 1", where std::to_string would give
// "0.000000 to 1.000000".
std::string rangeText(const ParamRange& range) {
  std::ostringstream text;
  text << range.low << " to " << range.high;
  return text.str();
}

// Both bounds belong to the range: with 0 to 1, 1 passes and 1.5 fails. v is a double so that
// float and int values both arrive without rounding.
void checkRange(const ParamDef& def, double v, const std::string& path, const JsonInput& in) {
  if (def.range.present && (v < def.range.low || v > def.range.high)) {
    std::ostringstream value;
    value << v;
    in.fail(path, value.str() + " is outside the range " + rangeText(def.range) + " of '" +
                      def.name + "'");
  }
}

// For which = {0, 2} and the entries A, B, C this gives "0 A, 2 C". Each index in which must be
// within entries.
std::string entryList(const std::vector<std::string>& entries, const std::vector<size_t>& which) {
  std::string shown;
  for (size_t i : which)
    shown += (shown.empty() ? "" : ", ") + std::to_string(i) + " " + entries[i];
  return shown;
}

// The index of the list entry a list-choice parameter shows as text, named by its whole text
// or by its short text when no other entry has the same.
int entryIndex(const ParamBlockDesc2& desc, const ParamDef& def, const std::string& text,
               const std::string& path, const JsonInput& in) {
  const std::vector<std::string>& entries = listEntryTexts(desc, def);
  if (entries.empty()) {
    in.fail(path, std::string("the entries of '") + def.name + "' are not known; give an index");
  }
  const EntryMatch match = matchEntry(entries, text);
  if (match.index) return int(*match.index);
  if (!match.candidates.empty()) {
    in.fail(path, "'" + text + "' is the start of several entries of '" + def.name + "' (" +
                      entryList(entries, match.candidates) + "); give the whole text or the index");
  }
  // Short texts join the candidates so that a slip in one is recognised: "Custm" is one edit from
  // "Custom" but far from "Custom (See the text field below)".
  std::vector<std::string> names = entries;
  for (const std::string& entry : entries) {
    if (const std::string brief = shortEntryText(entry); !brief.empty()) names.push_back(brief);
  }
  in.fail(path, unknownNameRule("entry", text, names, "'" + std::string(def.name) + "'"));
}

// A list-choice parameter given an index must name one of the entries its rollout shows.
void checkEntryIndex(const ParamBlockDesc2& desc, const ParamDef& def, int index,
                     const std::string& path, const JsonInput& in) {
  const std::vector<std::string>& entries = listEntryTexts(desc, def);
  // When the texts are not known there is nothing to check against, so the index is accepted here
  // and only the parameter's range limits it.
  if (entries.empty() || (index >= 0 && size_t(index) < entries.size())) return;
  std::vector<size_t> all(entries.size());
  std::iota(all.begin(), all.end(), size_t(0));
  const std::string shown = entryList(entries, all);
  in.fail(path, std::to_string(index) + " is not an entry of '" + def.name +
                    "' (entries: " + shown + ")");
}

// One value (a single parameter or one list entry) into entry tabIndex.
void readValue(IParamBlock2& block, const ParamDef& def, ParamType type, int tabIndex,
               const Json& value, const std::string& path, const JsonInput& in,
               const MapReader& readMap, const FrameTiming& timing) {
  // Tested before the type, so a key list is recognised for each type and readParameterKeys deals
  // with it. Each key's value comes back through readKey and is stored into the same entry
  // tabIndex.
  if (isKeyList(value)) {
    const KeyValueReader readKey = [&](const Json& key, const std::string& keyPath) {
      readValue(block, def, type, tabIndex, key, keyPath, in, readMap, timing);
    };
    readParameterKeys(block, def, type, tabIndex, value, path, in, timing, readKey);
    return;
  }
  // Each case leaves the block's answer here, so that one check after the switch reports a refused
  // value.
  bool stored = false;
  switch (type) {
    case ParamType::Float: {
      const float v = in.singleFloat(value, path);
      checkRange(def, v, path, in);
      stored = block.SetValue(def.id, 0, v, tabIndex);
      break;
    }
    case ParamType::Int: {
      // Text is taken as an entry's name only for a list choice; for other whole numbers it goes
      // to in.integer like any other value.
      const int v = value.is_string() && isListChoice(def)
                        ? entryIndex(*block.GetDesc(), def, value.get<std::string>(), path, in)
                        : in.integer(value, path);
      checkRange(def, v, path, in);
      // Matters for an index given as a number; one found by entryIndex is in the list already.
      if (isListChoice(def)) checkEntryIndex(*block.GetDesc(), def, v, path, in);
      stored = block.SetValue(def.id, 0, v, tabIndex);
      break;
    }
    case ParamType::Bool:
      stored = block.SetValue(def.id, 0, in.boolean(value, path), tabIndex);
      break;
    case ParamType::Color: {
      const AColor c = in.color(value, path, false);
      stored = block.SetValue(def.id, 0, Color(c.r, c.g, c.b), tabIndex);
      break;
    }
    case ParamType::ColorAlpha:
      stored = block.SetValue(def.id, 0, in.color(value, path, true), tabIndex);
      break;
    case ParamType::Point3:
      stored = block.SetValue(def.id, 0, in.point(value, path), tabIndex);
      break;
    case ParamType::String: {
      const std::string text = in.text(value, path);
      // Runs before SetValue, so a text it rejects does not reach the block.
      checkStringValue(block, def, text, path, in);
      stored = block.SetValue(def.id, 0, text, tabIndex);
      break;
    }
    case ParamType::Map:
      // JSON null empties the slot, while an object builds a new map.
      if (value.is_null()) {
        stored = block.SetValue(def.id, 0, nullptr, tabIndex);
      } else {
        // The holder lives until the end of this branch, past SetValue, so the new map cannot be
        // deleted while it is handed to the block. If the block refuses it, the holder's reference
        // is released as the branch ends.
        const std::unique_ptr<ReferenceHolder> map = readMap(value, path);
        stored = block.SetValue(def.id, 0, static_cast<Texmap*>(map->Get()), tabIndex);
      }
      break;
    default:
      in.fail(path, std::string("parameter '") + def.name + "' cannot be set from a scene");
  }
  if (!stored) in.fail(path, std::string("the block refused the value of '") + def.name + "'");
}

// Animation is tested first: the plain reads below take the value at time 0 and would lose the
// keys.
Json writeValue(IParamBlock2& block, const ParamDef& def, ParamType type, int tabIndex,
                const MapWriter& writeMap, const FrameTiming& timing) {
  if (block.IsAnimated(def.id, tabIndex)) {
    return writeParameterKeys(block, def, type, tabIndex, timing);
  }
  switch (type) {
    case ParamType::Float:
      return floatJson(block.GetFloat(def.id, 0, tabIndex));
    case ParamType::Int:
      return block.GetInt(def.id, 0, tabIndex);
    case ParamType::Bool:
      // The comparison yields a JSON true or false rather than a number, which is the form
      // in.boolean reads back.
      return block.GetInt(def.id, 0, tabIndex) != 0;
    case ParamType::Color:
      return colorJson(block.GetColor(def.id, 0, tabIndex));
    case ParamType::ColorAlpha:
      return colorJson(block.GetAColor(def.id, 0, tabIndex));
    case ParamType::Point3:
      return pointJson(block.GetPoint3(def.id, 0, tabIndex));
    case ParamType::String:
      return block.GetStr(def.id, 0, tabIndex);
    case ParamType::Map:
      return writeMap(block.GetTexmap(def.id, 0, tabIndex));
    default:
      return nullptr;
  }
}

}  // namespace

// Reading, writing and the names offered in messages all use this test, so they agree on what a
// scene contains.
bool isSceneParameter(const ParamDef& def) {
  return def.type != ParamType::Node && def.type != ParamType::RefTarget &&
         !def.HasFlag(PARAM_TRANSIENT);
}

void readParameter(IParamBlock2& block, const ParamDef& def, const Json& value,
                   const std::string& path, const JsonInput& in, const MapReader& readMap,
                   const FrameTiming& timing) {
  if (!isSceneParameter(def)) {
    in.fail(path, std::string("parameter '") + def.name + "' cannot be set from a scene");
  }
  // A single value is stored as entry 0.
  if (!IsListType(def.type)) {
    readValue(block, def, def.type, 0, value, path, in, readMap, timing);
    return;
  }
  if (!value.is_array()) in.fail(path, std::string("'") + def.name + "' is a list: give an array");
  const int count = int(value.size());
  if (def.HasFlag(PARAM_VARIABLE_SIZE)) {
    // Both length checks come before Resize, so a list that is too long fails without changing the
    // block.
    if (count > 100000) in.fail(path, "a list holds at most 100000 entries");
    checkListLength(block, def, size_t(count), path, in);
    // The list takes the array's length before any entry is set, so each index below exists.
    // Giving two entries for a list of five leaves two.
    block.Resize(def.id, count);
  } else if (count != block.Count(def.id)) {
    in.fail(path, std::string("'") + def.name + "' holds exactly " +
                      std::to_string(block.Count(def.id)) + " entries, not " +
                      std::to_string(count));
  }
  // Entries are stored one by one: if entry 3 fails, entries 0 to 2 are already in the block.
  for (int i = 0; i < count; ++i) {
    readValue(block, def, elementType(def.type), i, value[size_t(i)], elementPath(path, size_t(i)),
              in, readMap, timing);
  }
}

// The length comes from the block, so an empty list is written as [] and a fixed-size list with
// exactly the number of entries readParameter asks for.
Json writeParameter(IParamBlock2& block, const ParamDef& def, const MapWriter& writeMap,
                    const FrameTiming& timing) {
  if (!IsListType(def.type)) return writeValue(block, def, def.type, 0, writeMap, timing);
  Json list = Json::array();
  for (int i = 0; i < block.Count(def.id); ++i) {
    list.push_back(writeValue(block, def, elementType(def.type), i, writeMap, timing));
  }
  return list;
}

}  // namespace zelkan::host
