#pragma once

#include "sdk/Point3.h"

// Single-precision RGB colour.
class Color {
 public:
  float r = 0.0f, g = 0.0f, b = 0.0f;

  constexpr Color() = default;
  constexpr Color(float ar, float ag, float ab) : r(ar), g(ag), b(ab) {}
  constexpr explicit Color(const Point3& p) : r(p.x), g(p.y), b(p.z) {}

  constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : b); }
  constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : b); }

  constexpr Color operator-() const { return {-r, -g, -b}; }
  constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b}; }
  constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b}; }
  // Component-wise product.
  constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s}; }
  constexpr Color operator/(float s) const { return {r / s, g / s, b / s}; }
  constexpr Color& operator+=(const Color& c) { return *this = *this + c; }
  constexpr Color& operator-=(const Color& c) { return *this = *this - c; }
  constexpr Color& operator*=(const Color& c) { return *this = *this * c; }
  constexpr Color& operator*=(float s) { return *this = *this * s; }
  constexpr Color& operator/=(float s) { return *this = *this / s; }
  constexpr bool operator==(const Color&) const = default;

  constexpr explicit operator Point3() const { return {r, g, b}; }

  // Limits each channel to 0..1; a channel that is not a number becomes 0.
  void ClampMinMax();
};

constexpr Color operator*(float s, const Color& c) { return c * s; }

// Single-precision RGB colour with alpha.
class AColor {
 public:
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

  constexpr AColor() = default;
  constexpr AColor(float ar, float ag, float ab, float aa = 1.0f) : r(ar), g(ag), b(ab), a(aa) {}
  constexpr explicit AColor(const Color& c, float aa = 1.0f) : r(c.r), g(c.g), b(c.b), a(aa) {}

  constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

  constexpr AColor operator-() const { return {-r, -g, -b, -a}; }
  constexpr AColor operator+(const AColor& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr AColor operator-(const AColor& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  // Component-wise product.
  constexpr AColor operator*(const AColor& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr AColor operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr AColor operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  constexpr AColor& operator+=(const AColor& c) { return *this = *this + c; }
  constexpr AColor& operator-=(const AColor& c) { return *this = *this - c; }
  constexpr AColor& operator*=(const AColor& c) { return *this = *this * c; }
  constexpr AColor& operator*=(float s) { return *this = *this * s; }
  constexpr AColor& operator/=(float s) { return *this = *this / s; }
  constexpr bool operator==(const AColor&) const = default;

  // The colour without its alpha.
  constexpr explicit operator Color() const { return {r, g, b}; }

  // Limits each channel, alpha included, to 0..1; a channel that is not a number becomes 0.
  void ClampMinMax();
};

constexpr AColor operator*(float s, const AColor& c) { return c * s; }

// Hue, saturation and value of an RGB colour, returned in r, g and b. Hue is in turns (0..1,
// red at 0, green at 1/3, blue at 2/3); a grey has hue 0 and saturation 0; value is the
// largest channel.
Color RGBtoHSV(const Color& rgb);

// The RGB colour of a hue (in turns; any value, wrapped into 0..1, a hue that is not a number
// taken as 0), saturation and value held in r, g and b.
Color HSVtoRGB(const Color& hsv);
