/*
 * Checks and converts single JSON values for the scene readers, and writes floats, points and
 * colours back as JSON. The readers build on one another: number does the type and finiteness
 * checks, and singleFloat, numberIn and integer add their own limits, while point and color go
 * through singleFloat for each component. A value that breaks a rule goes to fail, which throws,
 * so code after a check can rely on it having passed.
 */
#include "host/scene/JsonInput.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "host/core/InputError.h"
#include "host/core/PrintableText.h"
#include "host/core/Warnings.h"
#include "host/scene/NearestNames.h"

namespace zelkan::host {
namespace {

bool isIdentifier(const std::string& key) {
  // The casts to unsigned char are needed because the character tests are undefined for negative
  // values, which bytes of UTF-8 text can be where char is signed.
  if (key.empty() || std::isdigit(static_cast<unsigned char>(key[0]))) return false;
  for (char c : key) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

std::string numberText(double v) {
  // A stream's default precision shows six significant digits, so 1234567 reads 1.23457e+06 in a
  // message.
  std::ostringstream text;
  text << v;
  return text.str();
}

}  // namespace

std::string kindOf(const Json& value) {
  if (value.is_null()) return "null";
  if (value.is_boolean()) return "a boolean";
  if (value.is_number()) return "a number";
  if (value.is_string()) return "a string";
  if (value.is_array()) return "an array";
  // What is left after the tests above is taken to be an object.
  return "an object";
}

std::string memberPath(const std::string& path, const std::string& key) {
  if (isIdentifier(key)) return path + "." + key;
  return path + "[" + quotedText(key) + "]";
}

std::string elementPath(const std::string& path, size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

void JsonInput::fail(const std::string& path, const std::string& rule) const {
  throw InputError(file_, path, rule);
}

void JsonInput::warn(const std::string& path, const std::string& rule) const {
  host::warn(placedMessage(file_, path, rule));
}

void JsonInput::requireObject(const Json& value, const std::string& path) const {
  if (!value.is_object()) fail(path, "must be an object, not " + kindOf(value));
}

// Checks names alone: neither the type of a member's value nor whether a member is there at all.
void JsonInput::allowOnly(const Json& object, const std::string& path,
                          const std::vector<std::string>& allowed) const {
  for (const auto& [key, value] : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      fail(memberPath(path, key), unknownNameRule("member", key, allowed));
    }
  }
}

double JsonInput::number(const Json& value, const std::string& path) const {
  if (!value.is_number()) fail(path, "must be a number, not " + kindOf(value));
  const double v = value.get<double>();
  if (!std::isfinite(v)) fail(path, "must be a finite number");
  return v;
}

float JsonInput::singleFloat(const Json& value, const std::string& path) const {
  const double v = number(value, path);
  // The size is tested while v is still a double, since converting a value beyond float's range is
  // undefined. 1e39 is refused here; a value merely too precise is rounded.
  if (std::fabs(v) > double(FLT_MAX)) fail(path, numberText(v) + " is too large for a float");
  return float(v);
}

double JsonInput::numberIn(const Json& value, const std::string& path, double low,
                           double high) const {
  const double v = number(value, path);
  // Both ends belong to the range.
  if (v < low || v > high) {
    fail(path,
         numberText(v) + " is outside the range " + numberText(low) + " to " + numberText(high));
  }
  return v;
}

int JsonInput::integer(const Json& value, const std::string& path) const {
  const double v = number(value, path);
  // The test is on the value and not on how it was written, so 3.0 and 3e0 pass and 3.5 fails.
  if (v != std::floor(v)) fail(path, "must be a whole number, not " + numberText(v));
  // Must come before the cast, which is undefined out of range: 2147483648 is one past INT_MAX and
  // is refused. A double holds both limits exactly, so the comparison loses nothing.
  if (v < double(INT_MIN) || v > double(INT_MAX)) fail(path, numberText(v) + " is too large");
  return int(v);
}

bool JsonInput::boolean(const Json& value, const std::string& path) const {
  if (!value.is_boolean()) fail(path, "must be true or false, not " + kindOf(value));
  return value.get<bool>();
}

std::string JsonInput::text(const Json& value, const std::string& path) const {
  if (!value.is_string()) fail(path, "must be a string, not " + kindOf(value));
  std::string result = value.get<std::string>();
  // Names go on as C strings (file names to the system, class names to libraries), which end at
  // a NUL: what follows it would be dropped without a word.
  if (const size_t nul = result.find('\0'); nul != std::string::npos) {
    fail(path, "holds a NUL (\\u0000) at character " +
                   std::to_string(characterNumber(result, nul)) +
                   ", which would cut it short there");
  }
  return result;
}

Point3 JsonInput::point(const Json& value, const std::string& path) const {
  // The size is checked first, so the three element reads below stay within the array.
  if (!value.is_array() || value.size() != 3) fail(path, "must be an array [x, y, z]");
  Point3 p;
  for (int i = 0; i < 3; ++i) p[i] = singleFloat(value[size_t(i)], elementPath(path, size_t(i)));
  return p;
}

AColor JsonInput::color(const Json& value, const std::string& path, bool alphaAllowed) const {
  const bool sized = value.is_array() && (value.size() == 3 || (alphaAllowed && value.size() == 4));
  if (!sized)
    fail(path, alphaAllowed ? "must be a colour [r, g, b] or [r, g, b, a]"
                            : "must be a colour [r, g, b]");
  // Starts with alpha 1, which the loop overwrites when a fourth element is present.
  AColor c(0.0f, 0.0f, 0.0f, 1.0f);
  for (size_t i = 0; i < value.size(); ++i) c[int(i)] = singleFloat(value[i], elementPath(path, i));
  return c;
}

Json floatJson(float v) {
  char digits[32];
  // One byte is held back for the NUL that strtod needs, as to_chars does not write one.
  const auto end = std::to_chars(digits, digits + sizeof digits - 1, v).ptr;
  *end = '\0';
  return std::strtod(digits, nullptr);
}

Json pointJson(const Point3& p) {
  return Json::array({floatJson(p.x), floatJson(p.y), floatJson(p.z)});
}

Json colorJson(const Color& c) {
  return Json::array({floatJson(c.r), floatJson(c.g), floatJson(c.b)});
}

Json colorJson(const AColor& c) {
  return Json::array({floatJson(c.r), floatJson(c.g), floatJson(c.b), floatJson(c.a)});
}

}  // namespace zelkan::host
