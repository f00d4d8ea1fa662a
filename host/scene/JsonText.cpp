/*
 * Parses scene text with nlohmann's parser while a callback watches nesting and repeated keys.
 * Syntax errors go to the caller's notJson, whose result is returned in place of a parsed value;
 * the other refusals leave through in.fail.
 */
#include "host/scene/JsonText.h"

#include "host/scene/JsonParsePosition.h"

namespace zelkan::host {
namespace {

// nlohmann's message without its "[json.exception...] " tag.
std::string parseFailure(const nlohmann::json::exception& e) {
  const std::string message = e.what();
  const size_t tagEnd = message.find("] ");
  return "invalid JSON: " + (tagEnd == std::string::npos ? message : message.substr(tagEnd + 2));
}

}  // namespace

Json parseSceneJson(const std::string& text, const std::string& path, int depth,
                    const JsonInput& in, const NotJson& notJson) {
  JsonParsePosition position(path);
  const Json::parser_callback_t followAndLimitNesting = [&](int level, Json::parse_event_t event,
                                                            Json& parsed) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The parser counts the outermost container as level 0, so with depth 0 a thousand nested
    // containers pass and the next is refused.
    if (opens && depth + level >= kMaxSceneNesting) {
      in.fail("", "values nest deeper than " + std::to_string(kMaxSceneNesting) + " levels");
    }
    position.follow(event, parsed);
    // Asked after follow, so path already ends in the repeated key.
    if (position.keyRepeated()) {
      in.fail(position.path(), "appears a second time in its object; give each key once");
    }
    // Returning true tells the parser to keep the value.
    return true;
  };
  try {
    return Json::parse(text, followAndLimitNesting);
  } catch (const nlohmann::json::parse_error& e) {
    // parse_error derives from the exception type caught below, so its handler has to come first.
    return notJson(parseFailure(e));
  } catch (const nlohmann::json::exception& e) {
    // The parser's other refusals (a number beyond a double) carry no line: the path places them.
    in.fail("", parseFailure(e) + " at " + position.path());
  }
}

}  // namespace zelkan::host
