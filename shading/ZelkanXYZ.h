#pragma once

#include <cstdint>

#include "sdk/BitArray.h"
#include "sdk/Interval.h"
#include "sdk/Matrix3.h"
#include "sdk/ShadeContext.h"
#include "shading/XYZMatrix.h"
#include "shading/XYZSettings.h"

class IParamBlock2;

// The coordinate mapping a map owns together with its coordinate block ("Mapping"): takes the
// source coordinates from the shading context, transforms them with the block's offset,
// rotation and size, optionally varied per material, object or particle, folds map-channel
// coordinates with the tile modes, and answers the point, its screen derivatives scaled by
// the filtering strength, and the bump basis.
//
// Update runs on the main thread before any query; the queries only read what it cached and
// may run on any number of render threads at once.
class ZelkanXYZ {
 public:
  // Bump along the map channel's own derivatives instead of the mapping matrix (set by the
  // gradient map after construction, before the first update).
  bool uvBasis = false;

  // Writes every parameter of block at the host's current time with the owning map's default
  // mapping type and tile modes, and empties valid.
  void Reset(IParamBlock2* block, Interval& valid, int mapType, int tileX, int tileY,
             int tileZ) const;
  // Reads every parameter at t, narrowing valid, and rebuilds the fixed matrix.
  void Update(IParamBlock2* block, TimeValue t, Interval& valid);

  // The mapped point, without and with its two screen derivatives. False when a "None" tile
  // mode rejects the point; p then holds the partly folded point.
  bool GetPoint(ShadeContext& sc, Point3& p) const;
  bool GetPoint(ShadeContext& sc, Point3& p, Point3& dPdx, Point3& dPdy) const;
  // The point (and the answer) of the query with derivatives, without computing them: unlike
  // GetPoint(sc, p) it folds the real-world map channel by the tile modes as well. For a map
  // that takes the derivatives only when it filters.
  bool GetFoldedPoint(ShadeContext& sc, Point3& p) const;
  // The mapped point and the three bump basis vectors.
  bool GetBump(ShadeContext& sc, Point3& p, Point3 basis[3]) const;
  bool GetBump(ShadeContext& sc, Point3& p, Point3& dPdx, Point3& dPdy, Point3 basis[3]) const;

  // What the owning map answers the host: MTLREQ_UV and the map channel for the two
  // map-channel mapping types, nothing otherwise.
  uint32_t LocalRequirements() const;
  void LocalMappingsRequired(BitArray& mapreq) const;

  // Seeds this thread's generator from the material, object and particle keys and the seed.
  void SeedRandom(ShadeContext& sc) const;
  // The per-point varied matrix (reseeding first); its unscaled inverse in *inverse if given.
  Matrix3 RandomMatrix(ShadeContext& sc, Matrix3* inverse) const;

  int MappingType() const { return s_.mapType; }
  int Channel() const { return s_.channel; }
  const XYZSettings& Settings() const { return s_; }
  const XYZFrame& Frame() const { return frame_; }

 private:
  // The point queries with matrix m; foldRealWorld folds the real-world map channel too.
  bool mapPoint(ShadeContext& sc, const Matrix3& m, Point3& p, bool foldRealWorld) const;
  bool mapPoint(ShadeContext& sc, const Matrix3& m, Point3& p, Point3& dPdx, Point3& dPdy) const;
  // The map channel's coordinates through m, about the UV centre for the 2D type.
  Point3 channelPoint(ShadeContext& sc, const Matrix3& m) const;
  bool tile(Point3& p) const;
  // The bump query around a point query run with the matrix it is given.
  template <class PointQuery>
  bool bump(ShadeContext& sc, Point3 basis[3], PointQuery query) const;
  // query(m) with the matrix of this point: varied when variance is on, else the fixed one.
  template <class Query>
  bool withPointMatrix(ShadeContext& sc, Query query) const {
    return frame_.varianceOn ? query(RandomMatrix(sc, nullptr)) : query(frame_.matrix);
  }

  XYZSettings s_;
  XYZFrame frame_;
};
