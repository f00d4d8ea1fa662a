#pragma once

#include "sdk/Matrix3.h"
#include "shading/XYZSettings.h"

// Smallest magnitude of a size a mapping axis divides by.
inline constexpr float kMinMappingSize = 0.0001f;

// What each update derives from the settings.
struct XYZFrame {
  Point3 basis[3];
  Matrix3 matrix;   // offset, rotations about X, Y, Z, then 1 / size
  Matrix3 inverse;  // inverse of the same without the scale
  bool varianceOn = false;
};

// The fixed mapping matrix, its unscaled inverse, its bump basis, and whether any variance
// value is large enough (above 0.0001) for the per-point random matrix. Sizes keep their sign;
// magnitudes below kMinMappingSize are raised to it.
XYZFrame BuildMatrix(const XYZSettings& s, bool uvBasis);

// The three bump basis vectors: the normalised first three rows of m, or of its inverse for
// the screen mapping of a map that bumps along UV.
void BasisFromMatrix(const Matrix3& m, int mapType, bool uvBasis, Point3 basis[3]);

// The mapping matrix varied by draws from this thread's generator, in this order: offset z, y,
// x; angle x, y, z; then one size draw (locked) or size z, y, x. The unscaled matrix is
// written to *inverse, inverted, when inverse is given. Varied sizes below kMinMappingSize are
// raised to it. The caller seeds the generator.
Matrix3 VariedMatrix(const XYZSettings& s, Matrix3* inverse);
