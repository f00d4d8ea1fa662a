/*
 * Small inline value types for 2D arithmetic and pixel positions; the compound assignments reuse
 * the binary operators, so each formula is written once.
 */
#pragma once

#include <cmath>

// Two-component single-precision point or vector (screen positions, their derivatives).
class Point2 {
 public:
  float x = 0.0f, y = 0.0f;

  constexpr Point2() = default;
  constexpr Point2(float ax, float ay) : x(ax), y(ay) {}

  // Index 0 is x and every other index, even a negative one, is y; nothing is range-checked.
  constexpr float& operator[](int i) { return i == 0 ? x : y; }
  constexpr float operator[](int i) const { return i == 0 ? x : y; }

  constexpr Point2 operator-() const { return {-x, -y}; }
  constexpr Point2 operator+(const Point2& b) const { return {x + b.x, y + b.y}; }
  constexpr Point2 operator-(const Point2& b) const { return {x - b.x, y - b.y}; }
  constexpr Point2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not tested, so dividing by zero gives infinities or NaN.
  constexpr Point2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Point2& operator+=(const Point2& b) { return *this = *this + b; }
  constexpr Point2& operator-=(const Point2& b) { return *this = *this - b; }
  constexpr Point2& operator*=(float s) { return *this = *this * s; }
  // Compares exactly, without a tolerance; a point holding a NaN differs even from itself.
  constexpr bool operator==(const Point2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
};

constexpr Point2 operator*(float s, const Point2& p) { return p * s; }

// Integer pixel position.
class IPoint2 {
 public:
  int x = 0, y = 0;

  constexpr IPoint2() = default;
  constexpr IPoint2(int ax, int ay) : x(ax), y(ay) {}
  constexpr bool operator==(const IPoint2&) const = default;
};
