/*
 * Inline value type for 3D arithmetic, with the dot and cross products and normalizing built on
 * it. The compound assignments go through the binary operators, so each formula stands in one
 * place.
 */
#pragma once

#include <cmath>

// Three-component single-precision point or vector; row vector in p * M transforms.
class Point3 {
 public:
  float x = 0.0f, y = 0.0f, z = 0.0f;

  constexpr Point3() = default;
  constexpr Point3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

  // An index other than 0 and 1 means z, so one out of range reads or writes z instead of failing.
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  constexpr Point3 operator-() const { return {-x, -y, -z}; }
  constexpr Point3 operator+(const Point3& b) const { return {x + b.x, y + b.y, z + b.z}; }
  constexpr Point3 operator-(const Point3& b) const { return {x - b.x, y - b.y, z - b.z}; }
  constexpr Point3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Point3 operator/(float s) const { return {x / s, y / s, z / s}; }
  // Component-wise product.
  constexpr Point3 operator*(const Point3& b) const { return {x * b.x, y * b.y, z * b.z}; }
  constexpr Point3& operator+=(const Point3& b) { return *this = *this + b; }
  constexpr Point3& operator-=(const Point3& b) { return *this = *this - b; }
  constexpr Point3& operator*=(float s) { return *this = *this * s; }
  constexpr Point3& operator/=(float s) { return *this = *this / s; }
  constexpr bool operator==(const Point3&) const = default;

  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // Enough for comparing lengths without the square root: (1, 2, 2) gives 9 where Length gives 3.
  constexpr float LengthSquared() const { return x * x + y * y + z * z; }
};

constexpr Point3 operator*(float s, const Point3& p) { return p * s; }

constexpr float DotProd(const Point3& a, const Point3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The order of the arguments sets the sign: (1, 0, 0) and (0, 1, 0) give (0, 0, 1), swapped they
// give (0, 0, -1).
constexpr Point3 CrossProd(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Length(const Point3& p) { return p.Length(); }

// Unit vector along p; the zero vector stays zero.
inline Point3 Normalize(const Point3& p) {
  const float len = p.Length();
  // The test keeps 0/0 from filling the result with NaN; (3, 0, 4) has length 5 and becomes (0.6,
  // 0, 0.8).
  return len == 0.0f ? p : p / len;
}
