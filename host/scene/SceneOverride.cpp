/*
 * Turns a --set argument into a list of path steps and a JSON value, and later walks those steps
 * through a scene document to put the value in place. Parsing needs no document, so it can refuse
 * only bad syntax and too deep a path; whether the path fits the scene is found out in
 * applyOverride. Both stages name places through elementPath and memberPath, so their messages
 * spell paths alike.
 */
#include "host/scene/SceneOverride.h"

#include <charconv>

#include "host/core/InputError.h"
#include "host/scene/JsonText.h"

namespace zelkan::host {
namespace {

constexpr const char* kOption = "--set";

[[noreturn]] void refuse(const std::string& argument, const std::string& rule) {
  throw InputError("", kOption, "'" + argument + "': " + rule);
}

// Reads the path at the start of argument, up to the '=' that ends it; at is left on the '='.
std::vector<JsonPathStep> readPath(const std::string& argument, size_t& at) {
  std::vector<JsonPathStep> steps;
  // A plain name ends at the first '.', '[' or '='; a name that contains one of these has to be
  // written in the quoted form.
  const auto nameEnd = [&](size_t from) { return argument.find_first_of(".[=", from); };
  // The "$" adds no step, so "$=1" leaves the list empty and is refused at the end.
  if (argument.compare(0, 1, "$") == 0) {
    at = 1;
  } else {
    // The leading "$." may be left out: the path then starts with a member's name.
    at = nameEnd(0);
    if (at == std::string::npos) refuse(argument, "is not PATH=VALUE");
    if (at == 0) refuse(argument, "the path must start with a member's name or $");
    steps.push_back({argument.substr(0, at), 0, false});
  }
  // At the top of each pass, at stands on the character that opens the next step, and the pass
  // consumes that whole step. For "map.colors[2]=1" the name "map" is taken above, then ".colors"
  // and "[2]" here, and the loop stops on '='.
  while (at < argument.size() && argument[at] != '=') {
    if (argument[at] == '.') {
      const size_t end = nameEnd(at + 1);
      if (end == std::string::npos) refuse(argument, "is not PATH=VALUE");
      if (end == at + 1) {
        refuse(argument,
               "a member name is missing after the '.' at character " + std::to_string(at + 1));
      }
      steps.push_back({argument.substr(at + 1, end - at - 1), 0, false});
      at = end;
      continue;
    }
    // Reached by text straight after "$" or a ']', as in "$x=1" or "a[0]b=1".
    if (argument[at] != '[') {
      refuse(argument, "a '.' or '[' must come before the character " + std::to_string(at + 1));
    }
    // '[': an index, or a quoted member name.
    const bool quoted = argument.compare(at + 1, 1, "\"") == 0;
    // The quoted form looks for a quote followed by ']', so '.', '=' and a lone ']' may stand
    // inside the name.
    const size_t close = quoted ? argument.find("\"]", at + 2) : argument.find(']', at + 1);
    if (close == std::string::npos) {
      refuse(argument, "the '[' at character " + std::to_string(at + 1) + " is not closed");
    }
    const size_t after = quoted ? close + 2 : close + 1;
    // The quotes stay in, since the JSON parser below needs them: ["a"] gives "a" with its quotes,
    // while [2] gives 2.
    const std::string inside = argument.substr(at + 1, after - at - 2);
    JsonPathStep step;
    if (quoted) {
      // With exceptions turned off, malformed text gives a value that is not a string, so one test
      // covers both faults.
      const Json name = Json::parse(inside, nullptr, false);
      if (!name.is_string()) refuse(argument, inside + " is not a JSON string");
      step.name = name.get<std::string>();
    } else {
      const auto [end, error] =
          std::from_chars(inside.data(), inside.data() + inside.size(), step.index);
      // from_chars stops at the first character it can't use, so the end test is what refuses
      // "2x". A minus sign, or a number too large for size_t, comes back as an error.
      if (inside.empty() || error != std::errc() || end != inside.data() + inside.size()) {
        refuse(argument, "[" + inside + "] is neither an index nor a quoted name");
      }
      step.isIndex = true;
    }
    at = after;
    steps.push_back(std::move(step));
  }
  if (at >= argument.size()) refuse(argument, "is not PATH=VALUE");
  if (steps.empty()) refuse(argument, "--set changes a value inside the scene, not all of it");
  // The value starts at a depth equal to the number of steps, so at least one level must be left
  // for it. This also bounds the objects applyOverride may have to make.
  if (steps.size() >= size_t(kMaxSceneNesting)) {
    refuse(argument, "the path is deeper than the " + std::to_string(kMaxSceneNesting) +
                         " levels a scene may nest");
  }
  return steps;
}

// Rebuilt from the steps rather than copied from the argument, so "map.size" and "$.map.size" are
// both reported as "$.map.size".
std::string pathText(const std::vector<JsonPathStep>& steps) {
  std::string path = "$";
  for (const JsonPathStep& step : steps) {
    path = step.isIndex ? elementPath(path, step.index) : memberPath(path, step.name);
  }
  return path;
}

void applyOverride(Json& document, const SceneOverride& change, const JsonInput& in) {
  Json* at = &document;
  std::string path = "$";
  bool made = false;  // whether *at was just made, being missing from the file
  for (const JsonPathStep& step : change.steps) {
    if (step.isIndex) {
      // Tested before the array check, because a member just made is still null and would
      // otherwise be described as a wrong kind of value in the file.
      if (made)
        in.fail(path, "is not in the scene file, so it has no [" + std::to_string(step.index) +
                          "]; set it whole");
      if (!at->is_array()) {
        in.fail(path, "is " + kindOf(*at) + ", not an array, so it has no [" +
                          std::to_string(step.index) + "]");
      }
      // An override replaces elements but does not append: an array of three takes indices 0 to 2.
      if (step.index >= at->size()) {
        in.fail(elementPath(path, step.index), "is past the end of the array, which holds " +
                                                   std::to_string(at->size()) + " entries");
      }
      at = &(*at)[step.index];
      path = elementPath(path, step.index);
      made = false;
      continue;
    }
    // A missing member, or a null one (a map slot left empty), becomes an object to go into.
    if (at->is_null()) *at = Json::object();
    if (!at->is_object()) {
      in.fail(path, "is " + kindOf(*at) + ", so --set cannot reach '" + step.name + "' inside it");
    }
    // Has to be asked before the [] below, which inserts a null member for a missing name. With no
    // "render" in the file, render.camera.fov=40 makes "render" as null, the next step turns it
    // into an object, and so on down to "fov".
    made = !at->contains(step.name);
    at = &(*at)[step.name];
    path = memberPath(path, step.name);
  }
  *at = change.value;
}

}  // namespace

SceneOverride parseSceneOverride(const std::string& argument) {
  size_t equals = 0;
  SceneOverride change;
  change.steps = readPath(argument, equals);
  change.path = pathText(change.steps);
  // Just the first '=' outside a quoted name splits the argument, so the value may contain more of
  // them.
  const std::string text = argument.substr(equals + 1);
  const JsonInput in(kOption);
  // A syntax error is no fault here: the callback answers with the raw text, so Fractal becomes
  // the string "Fractal". The step count is passed as the starting depth, so path and value share
  // one nesting limit.
  change.value = parseSceneJson(text, change.path, int(change.steps.size()), in,
                                [&](const std::string&) { return Json(text); });
  return change;
}

void applySceneOverrides(Json& document, const std::vector<SceneOverride>& overrides,
                         const JsonInput& in) {
  // Later overrides see the result of earlier ones: the last value for a path wins, and an array
  // set whole by one can be indexed by the next.
  for (const SceneOverride& change : overrides) applyOverride(document, change, in);
}

}  // namespace zelkan::host
