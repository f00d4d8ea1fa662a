/*
 * Builds affine transforms and combines them as row-vector matrices. The rotating methods go
 * through operator*, while Translate and Scale edit the rows directly, with the same result as a
 * product on the right.
 */
#include "sdk/Matrix3.h"

#include <cmath>

Matrix3::Matrix3() { IdentityMatrix(); }

Matrix3::Matrix3(const Point3& row0, const Point3& row1, const Point3& row2, const Point3& row3)
    : rows_{row0, row1, row2, row3} {}

void Matrix3::IdentityMatrix() {
  rows_[0] = {1.0f, 0.0f, 0.0f};
  rows_[1] = {0.0f, 1.0f, 0.0f};
  rows_[2] = {0.0f, 0.0f, 1.0f};
  rows_[3] = {0.0f, 0.0f, 0.0f};
}

void Matrix3::Zero() {
  for (Point3& row : rows_) row = Point3();
}

// The linear rows carry no translation, so a product with TransMatrix(t) would change row 3 alone.
void Matrix3::Translate(const Point3& t) { rows_[3] += t; }

void Matrix3::RotateX(float angle) { *this *= RotateXMatrix(angle); }

void Matrix3::RotateY(float angle) { *this *= RotateYMatrix(angle); }

void Matrix3::RotateZ(float angle) { *this *= RotateZMatrix(angle); }

void Matrix3::Scale(const Point3& s) {
  // Row 3 is scaled too, because the scale applies after the translation already present: (1, 2,
  // 3) scaled by 2 on each axis becomes (2, 4, 6).
  for (Point3& row : rows_) row = row * s;
}

void Matrix3::Invert() { *this = Inverse(*this); }

Matrix3 Matrix3::operator*(const Matrix3& b) const {
  // Rows 0 to 2 are directions and must not pick up b's translation; row 3 is a point and must.
  return {b.VectorTransform(rows_[0]), b.VectorTransform(rows_[1]), b.VectorTransform(rows_[2]),
          b.PointTransform(rows_[3])};
}

Matrix3 Inverse(const Matrix3& m) {
  // Cofactors of the linear part, in double precision; the translation row of the inverse is
  // the negated translation carried through the inverted linear part.
  double a[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a[i][j] = m[i][j];
  double inv[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // The cyclic indices give each cofactor its sign, and taking rows from j and columns from i
      // transposes at once. For i = 0, j = 1 this is a[2][1] * a[0][2] - a[2][2] * a[0][1].
      const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
      inv[i][j] = a[r0][c0] * a[r1][c1] - a[r0][c1] * a[r1][c0];
    }
  }
  const double det = a[0][0] * inv[0][0] + a[0][1] * inv[1][0] + a[0][2] * inv[2][0];
  Matrix3 result;
  for (int i = 0; i < 3; ++i) {
    result[i] = Point3(static_cast<float>(inv[i][0] / det), static_cast<float>(inv[i][1] / det),
                       static_cast<float>(inv[i][2] / det));
  }
  const Point3 t = m.GetTrans();
  double shifted[3];
  for (int j = 0; j < 3; ++j) {
    shifted[j] = 0.0;
    // Uses the double cofactors rather than result, so the rounding of the linear part to float
    // does not enter the translation.
    for (int k = 0; k < 3; ++k) shifted[j] -= static_cast<double>(t[k]) * inv[k][j] / det;
  }
  result.SetTrans(Point3(static_cast<float>(shifted[0]), static_cast<float>(shifted[1]),
                         static_cast<float>(shifted[2])));
  return result;
}

Matrix3 TransMatrix(const Point3& t) {
  Matrix3 m;
  m.SetTrans(t);
  return m;
}

Matrix3 RotateXMatrix(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  // Row 1 is the image of the Y axis: a quarter turn makes it about (0, 0, 1), so Y turns to Z.
  return {{1.0f, 0.0f, 0.0f}, {0.0f, c, s}, {0.0f, -s, c}, {}};
}

Matrix3 RotateYMatrix(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  // The minus sign sits in row 0 here, since a quarter turn takes Z to X and X to -Z.
  return {{c, 0.0f, -s}, {0.0f, 1.0f, 0.0f}, {s, 0.0f, c}, {}};
}

Matrix3 RotateZMatrix(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {{c, s, 0.0f}, {-s, c, 0.0f}, {0.0f, 0.0f, 1.0f}, {}};
}

Matrix3 ScaleMatrix(const Point3& s) {
  return {{s.x, 0.0f, 0.0f}, {0.0f, s.y, 0.0f}, {0.0f, 0.0f, s.z}, {}};
}
