#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/Color.h"
#include "sdk/Point3.h"

namespace zelkan::host {

using Json = nlohmann::ordered_json;

// "$.a.b" for member b of "$.a"; keys that are not plain identifiers are quoted: $.a["x y"].
std::string memberPath(const std::string& path, const std::string& key);
// "$.a[3]".
std::string elementPath(const std::string& path, size_t index);
// "a number", "an array", ...: what a value is, for messages.
std::string kindOf(const Json& value);

// Reads values out of one JSON document; every refusal is an InputError naming the file, the
// JSON path of the value and the rule it breaks.
class JsonInput {
 public:
  explicit JsonInput(std::string file) : file_(std::move(file)) {}

  [[noreturn]] void fail(const std::string& path, const std::string& rule) const;
  // A warning placed as fail places an error, for input that is taken all the same.
  void warn(const std::string& path, const std::string& rule) const;

  void requireObject(const Json& value, const std::string& path) const;
  // Refuses members not among allowed, naming the nearest allowed ones.
  void allowOnly(const Json& object, const std::string& path,
                 const std::vector<std::string>& allowed) const;

  // A finite number.
  double number(const Json& value, const std::string& path) const;
  // A finite number a float can hold.
  float singleFloat(const Json& value, const std::string& path) const;
  // A finite number within low..high.
  double numberIn(const Json& value, const std::string& path, double low, double high) const;
  // A whole number (3 or 3.0) within the range of int.
  int integer(const Json& value, const std::string& path) const;
  bool boolean(const Json& value, const std::string& path) const;
  // A string holding no NUL.
  std::string text(const Json& value, const std::string& path) const;
  // [x, y, z] of finite numbers.
  Point3 point(const Json& value, const std::string& path) const;
  // [r, g, b] or, with alpha allowed, [r, g, b, a] (alpha 1 when left out).
  AColor color(const Json& value, const std::string& path, bool alphaAllowed) const;

 private:
  std::string file_;
};

// The JSON form of a float: the shortest decimal that reads back as the same float.
Json floatJson(float v);
// The JSON form of a point or colour.
Json pointJson(const Point3& p);
Json colorJson(const Color& c);
Json colorJson(const AColor& c);

}  // namespace zelkan::host
