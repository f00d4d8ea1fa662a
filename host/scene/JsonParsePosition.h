#pragma once

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/scene/JsonInput.h"

namespace zelkan::host {

// Follows the events of nlohmann's parser callback and knows the JSON path of the value being
// read, so that a failure the parser reports without a position (a number beyond a double) can
// still be placed, and whether the key just read is one its object already has (the parser
// itself would let the last one win).
class JsonParsePosition {
 public:
  // root: the path of the value the text holds, "$" for a whole document.
  explicit JsonParsePosition(std::string root = "$") : root_(std::move(root)) {}

  void follow(Json::parse_event_t event, const Json& parsed);

  // The root before the document, then the path of the value being read: the member after the last
  // key, or the next element of an array; the enclosing value's path between members.
  std::string path() const;

  // Whether the last event was a key its object already holds.
  bool keyRepeated() const { return keyRepeated_; }

 private:
  struct Level {
    std::string path;
    bool array = false;
    size_t elements = 0;
    std::string key;  // empty between members
    std::unordered_set<std::string> keys;
  };
  std::string root_;
  std::vector<Level> levels_;
  bool keyRepeated_ = false;
};

}  // namespace zelkan::host
