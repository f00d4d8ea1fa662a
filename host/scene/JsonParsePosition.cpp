/*
 * Keeps a stack with one level per open object or array, pushed and popped by the parser's events,
 * from which path builds the current position. Events must arrive in the parser's order, since a
 * key or an end relies on an open level.
 */
#include "host/scene/JsonParsePosition.h"

namespace zelkan::host {

void JsonParsePosition::follow(Json::parse_event_t event, const Json& parsed) {
  using Event = Json::parse_event_t;
  // A value that is done moves its container on to the next element or member.
  const auto valueDone = [this] {
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (level.array) {
      ++level.elements;
    } else {
      level.key.clear();
    }
  };
  keyRepeated_ = false;
  switch (event) {
    case Event::object_start:
    case Event::array_start:
      // The new level's path is worked out before the push, while its container is still on top.
      levels_.push_back({path(), event == Event::array_start, 0, "", {}});
      break;
    case Event::key: {
      Level& level = levels_.back();
      level.key = parsed.get<std::string>();
      keyRepeated_ = !level.keys.insert(level.key).second;
      break;
    }
    case Event::object_end:
    case Event::array_end:
      // Pop first, so that valueDone advances the enclosing container: in [[1], 2] the inner end
      // moves the path from $[0] to $[1].
      levels_.pop_back();
      valueDone();
      break;
    case Event::value:
      valueDone();
      break;
  }
}

std::string JsonParsePosition::path() const {
  if (levels_.empty()) return root_;
  const Level& level = levels_.back();
  if (level.array) return elementPath(level.path, level.elements);
  return level.key.empty() ? level.path : memberPath(level.path, level.key);
}

}  // namespace zelkan::host
