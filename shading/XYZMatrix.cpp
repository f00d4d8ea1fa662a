#include "shading/XYZMatrix.h"

#include <cmath>

#include "sdk/Random.h"

namespace {

// A draw mapped onto -1..1 (2 / 32767 in single precision).
float drawSigned() { return float(zelkan::rand()) * 0.00006103702f - 1.0f; }

// A varied size below the minimum (a variance larger than the size) is raised to it.
float atLeastMinSize(float size) { return size < kMinMappingSize ? kMinMappingSize : size; }

// A fixed size divides as it is, so a negative one mirrors its axis. Only a magnitude too
// small to divide by (a script can write 0) is raised to the minimum, keeping its sign.
float dividableSize(float size) {
  return std::fabs(size) < kMinMappingSize ? std::copysign(kMinMappingSize, size) : size;
}

// Per-axis division by size, each guarded by guard.
Point3 inverseScale(const Point3& size, float (*guard)(float)) {
  return {1.0f / guard(size.x), 1.0f / guard(size.y), 1.0f / guard(size.z)};
}

bool anyAbove(const Point3& v, float limit) { return v.x > limit || v.y > limit || v.z > limit; }

}  // namespace

XYZFrame BuildMatrix(const XYZSettings& s, bool uvBasis) {
  XYZFrame f;
  f.matrix.Translate(s.offset);
  f.matrix.RotateX(s.angle.x);
  f.matrix.RotateY(s.angle.y);
  f.matrix.RotateZ(s.angle.z);
  f.inverse = Inverse(f.matrix);
  f.matrix.Scale(inverseScale(s.size, dividableSize));
  BasisFromMatrix(f.matrix, s.mapType, uvBasis, f.basis);
  constexpr float kVarianceThreshold = 0.0001f;
  f.varianceOn = anyAbove(s.offsetVariance, kVarianceThreshold) ||
                 anyAbove(s.sizeVariance, kVarianceThreshold) ||
                 anyAbove(s.angleVariance, kVarianceThreshold);
  return f;
}

void BasisFromMatrix(const Matrix3& m, int mapType, bool uvBasis, Point3 basis[3]) {
  const Matrix3 source = mapType == kMapScreen && uvBasis ? Inverse(m) : m;
  for (int i = 0; i < 3; ++i) basis[i] = Normalize(source.GetRow(i));
}

Matrix3 VariedMatrix(const XYZSettings& s, Matrix3* inverse) {
  Matrix3 m;
  Point3 t;
  t.z = drawSigned() * s.offsetVariance.z + s.offset.z;
  t.y = drawSigned() * s.offsetVariance.y + s.offset.y;
  t.x = drawSigned() * s.offsetVariance.x + s.offset.x;
  m.Translate(t);
  m.RotateX(drawSigned() * s.angleVariance.x + s.angle.x);
  m.RotateY(drawSigned() * s.angleVariance.y + s.angle.y);
  m.RotateZ(drawSigned() * s.angleVariance.z + s.angle.z);
  if (inverse) *inverse = Inverse(m);
  Point3 size;
  if (s.lock) {
    // One draw moves all three sizes by the same amount, taken from the X variance.
    const float shift = drawSigned() * s.sizeVariance.x;
    size = {shift + s.size.x, shift + s.size.y, shift + s.size.z};
  } else {
    size.z = drawSigned() * s.sizeVariance.z + s.size.z;
    size.y = drawSigned() * s.sizeVariance.y + s.size.y;
    size.x = drawSigned() * s.sizeVariance.x + s.size.x;
  }
  m.Scale(inverseScale(size, atLeastMinSize));
  return m;
}
