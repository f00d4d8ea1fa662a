#pragma once

#include "sdk/Point3.h"

// Affine transform stored as four rows of three: rows 0..2 carry the linear part, row 3 the
// translation. Points are row vectors transformed as p * M, so in A * B the transform A
// applies first. Translate, RotateX/Y/Z and Scale multiply on the right (M = M * T): each adds
// a step after those already in the matrix.
class Matrix3 {
 public:
  // The identity.
  Matrix3();
  Matrix3(const Point3& row0, const Point3& row1, const Point3& row2, const Point3& row3);

  void IdentityMatrix();
  void Zero();

  Point3 GetRow(int i) const { return rows_[i]; }
  void SetRow(int i, const Point3& row) { rows_[i] = row; }
  Point3& operator[](int i) { return rows_[i]; }
  const Point3& operator[](int i) const { return rows_[i]; }
  Point3 GetTrans() const { return rows_[3]; }
  void SetTrans(const Point3& t) { rows_[3] = t; }
  void NoTrans() { rows_[3] = Point3(); }

  void Translate(const Point3& t);
  // Right-handed rotations by angle radians about the X, Y and Z axes.
  void RotateX(float angle);
  void RotateY(float angle);
  void RotateZ(float angle);
  void Scale(const Point3& s);

  // Replaces the matrix by its inverse (see Inverse).
  void Invert();

  // Inline: every shaded sample goes through several of these.
  Point3 PointTransform(const Point3& p) const { return VectorTransform(p) + rows_[3]; }
  // Transform of a direction: the translation row is ignored.
  Point3 VectorTransform(const Point3& v) const {
    return rows_[0] * v.x + rows_[1] * v.y + rows_[2] * v.z;
  }

  Matrix3 operator*(const Matrix3& b) const;
  Matrix3& operator*=(const Matrix3& b) { return *this = *this * b; }
  bool operator==(const Matrix3&) const = default;

 private:
  Point3 rows_[4];
};

// The inverse transform. A singular matrix has none; its result holds non-finite values.
Matrix3 Inverse(const Matrix3& m);

inline Point3 operator*(const Point3& p, const Matrix3& m) { return m.PointTransform(p); }
inline Point3 VectorTransform(const Matrix3& m, const Point3& v) { return m.VectorTransform(v); }
inline Point3 VectorTransform(const Point3& v, const Matrix3& m) { return m.VectorTransform(v); }

// The elementary transforms on their own.
Matrix3 TransMatrix(const Point3& t);
Matrix3 RotateXMatrix(float angle);
Matrix3 RotateYMatrix(float angle);
Matrix3 RotateZMatrix(float angle);
Matrix3 ScaleMatrix(const Point3& s);
