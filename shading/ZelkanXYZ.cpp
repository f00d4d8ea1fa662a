/*
 * Turns a coordinate block's parameters into cached settings and a matrix, then carries shading
 * points through them. Update copies the block into s_ and derives frame_ from it. A point query
 * takes the fixed matrix, or a freshly varied one when variance is on, transforms the source
 * coordinates with it, and folds them by the tile modes where the mapping type calls for it. The
 * bump queries wrap the same point queries and add the basis. A changed parameter therefore
 * reaches the queries only after the next Update.
 */
#include "shading/ZelkanXYZ.h"

#include "sdk/CoreInterface.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Texmap.h"
#include "shading/XYZBlock.h"
#include "shading/XYZTile.h"
#include "shading/ZelkanXYZDlgProc.h"

namespace {

constexpr float kDegToRad = 0.017453292f;

// Map-channel coordinates of "Explicit Map Channel 2D" turn and scale about the UV centre.
constexpr Point3 kUVCentre{0.5f, 0.5f, 0.0f};

// Each read narrows valid further, so it ends as the time span over which all three components
// hold.
void readVector(IParamBlock2* block, ParamID x, ParamID y, ParamID z, TimeValue t, Point3& v,
                Interval& valid) {
  block->GetValue(x, t, v.x, valid);
  block->GetValue(y, t, v.y, valid);
  block->GetValue(z, t, v.z, valid);
}

}  // namespace

// Works on the block alone: s_ and frame_ keep their old values until the next Update.
void ZelkanXYZ::Reset(IParamBlock2* block, Interval& valid, int mapType, int tileX, int tileY,
                      int tileZ) const {
  const TimeValue t = GetCOREInterface()->GetTime();
  for (ParamID id : {xyz_offset_x, xyz_offset_y, xyz_offset_z, xyz_angle_x, xyz_angle_y,
                     xyz_angle_z, xyz_offset_x2, xyz_offset_y2, xyz_offset_z2, xyz_size_x2,
                     xyz_size_y2, xyz_size_z2, xyz_angle_x2, xyz_angle_y2, xyz_angle_z2}) {
    block->SetValue(id, t, 0.0f);
  }
  for (ParamID id : {xyz_size_x, xyz_size_y, xyz_size_z}) block->SetValue(id, t, 1.0f);
  block->SetValue(xyz_tile_x, t, tileX);
  block->SetValue(xyz_tile_y, t, tileY);
  block->SetValue(xyz_tile_z, t, tileZ);
  block->SetValue(xyz_seed, t, 12345);
  block->SetValue(xyz_randByObj, t, true);
  block->SetValue(xyz_randByMat, t, false);
  block->SetValue(xyz_randByPar, t, false);
  block->SetValue(xyz_map, t, mapType);
  block->SetValue(xyz_chan, t, 1);
  block->SetValue(xyz_lock, t, true);
  // A new map filters at full strength, although the table's default is 0.
  block->SetValue(xyz_filtering, t, 1.0f);
  // Emptied last, so that the owner's next update cannot take the cached settings for current
  // ones.
  valid = NEVER;
}

void ZelkanXYZ::Update(IParamBlock2* block, TimeValue t, Interval& valid) {
  block->GetValue(xyz_map, t, s_.mapType, valid);
  block->GetValue(xyz_chan, t, s_.channel, valid);
  readVector(block, xyz_offset_x, xyz_offset_y, xyz_offset_z, t, s_.offset, valid);
  readVector(block, xyz_size_x, xyz_size_y, xyz_size_z, t, s_.size, valid);
  readVector(block, xyz_angle_x, xyz_angle_y, xyz_angle_z, t, s_.angle, valid);
  block->GetValue(xyz_tile_x, t, s_.tile[0], valid);
  block->GetValue(xyz_tile_y, t, s_.tile[1], valid);
  block->GetValue(xyz_tile_z, t, s_.tile[2], valid);
  readVector(block, xyz_offset_x2, xyz_offset_y2, xyz_offset_z2, t, s_.offsetVariance, valid);
  readVector(block, xyz_size_x2, xyz_size_y2, xyz_size_z2, t, s_.sizeVariance, valid);
  readVector(block, xyz_angle_x2, xyz_angle_y2, xyz_angle_z2, t, s_.angleVariance, valid);
  block->GetValue(xyz_seed, t, s_.seed, valid);
  block->GetValue(xyz_randByObj, t, s_.byObject, valid);
  block->GetValue(xyz_randByMat, t, s_.byMaterial, valid);
  block->GetValue(xyz_randByPar, t, s_.byParticle, valid);
  block->GetValue(xyz_filtering, t, s_.filtering, valid);
  block->GetValue(xyz_lock, t, s_.lock, valid);
  // Only the cached copy is converted, and it is read afresh from the block on every Update, so
  // the factor never builds up: 90 in the block gives about 1.5708 here each time.
  s_.angle *= kDegToRad;
  s_.angleVariance *= kDegToRad;
  // The rollout reads the block itself, so it is unaffected by the conversion to radians above.
  UpdateRollout(block, t);
  // Comes after all the reads and the conversion, since it uses the finished settings. It takes
  // uvBasis as well, so a later change of that switch leaves frame_ as it was until the next
  // Update.
  frame_ = BuildMatrix(s_, uvBasis);
}

// Reseeding before the draws makes the result depend on the keys and the seed, not on what this
// thread shaded before, so repeated queries for one object agree.
Matrix3 ZelkanXYZ::RandomMatrix(ShadeContext& sc, Matrix3* inverse) const {
  SeedRandom(sc);
  return VariedMatrix(s_, inverse);
}

// Folds x, y and z in this order and stops at the first axis a "None" mode rejects.
bool ZelkanXYZ::tile(Point3& p) const {
  // A rejection leaves the later axes untouched: when y rejects, x is already folded and z is
  // still raw.
  for (int axis = 0; axis < 3; ++axis) {
    if (!TileCoord(s_.tile[axis], p[axis])) return false;
  }
  return true;
}

Point3 ZelkanXYZ::channelPoint(ShadeContext& sc, const Matrix3& m) const {
  const Point3 uvw = sc.UVW(s_.channel);
  return s_.mapType == kMapChannel2D ? (uvw - kUVCentre) * m + kUVCentre : uvw * m;
}

// Only the channel types can answer false; object, world and screen points are never folded.
[[gnu::always_inline]] inline bool ZelkanXYZ::mapPoint(ShadeContext& sc, const Matrix3& m,
                                                       Point3& p, bool foldRealWorld) const {
  switch (s_.mapType) {
    case kMapChannel2D:
      p = channelPoint(sc, m);
      return tile(p);
    case kMapChannelRealWorld:
      // The plain point query leaves the real-world channel unfolded.
      p = channelPoint(sc, m);
      // Without foldRealWorld the test ends before tile is called, so p stays unfolded and the
      // point is accepted.
      return !foldRealWorld || tile(p);
    case kMapObjectXYZ:
      p = sc.PointTo(sc.P(), REF_OBJECT) * m;
      return true;
    case kMapWorldXYZ:
      p = sc.PointTo(sc.P(), REF_WORLD) * m;
      return true;
    case kMapScreen: {
      Point2 uv, duv;
      sc.ScreenUV(uv, duv);
      p = Point3(uv.x, uv.y, 0.0f) * m;
      return true;
    }
    default:
      // An unknown mapping type leaves the caller's point.
      return true;
  }
}

// Gives the same point as the query above with foldRealWorld set, and adds the derivatives. Points
// go through the whole matrix, while differences go through VectorTransform, which leaves the
// translation out.
bool ZelkanXYZ::mapPoint(ShadeContext& sc, const Matrix3& m, Point3& p, Point3& dPdx,
                         Point3& dPdy) const {
  switch (s_.mapType) {
    case kMapChannel2D:
    case kMapChannelRealWorld: {
      p = channelPoint(sc, m);
      // One vector holds the change of all three coordinates and is split by axis after the
      // transform: (0.02, 0.03, 0) gives dPdx = (0.02, 0, 0) and dPdy = (0, 0.03, 0). The change
      // in w is dropped.
      const Point3 d = VectorTransform(m, sc.DUVW(s_.channel));
      dPdx = {d.x, 0.0f, 0.0f};
      dPdy = {0.0f, d.y, 0.0f};
      // A rejected point keeps its unscaled derivatives.
      if (!tile(p)) return false;
      break;
    }
    case kMapObjectXYZ:
    case kMapWorldXYZ: {
      const RefFrame frame = s_.mapType == kMapObjectXYZ ? REF_OBJECT : REF_WORLD;
      p = sc.PointTo(sc.P(), frame) * m;
      Point3 a, b;
      sc.DP(a, b);
      dPdx = VectorTransform(m, sc.VectorTo(a, frame));
      dPdy = VectorTransform(m, sc.VectorTo(b, frame));
      break;
    }
    case kMapScreen: {
      Point2 uv, duv;
      sc.ScreenUV(uv, duv);
      p = Point3(uv.x, uv.y, 0.0f) * m;
      dPdx = VectorTransform(m, Point3(duv.x, 0.0f, 0.0f));
      dPdy = VectorTransform(m, Point3(0.0f, duv.y, 0.0f));
      break;
    }
    default:
      // An unknown mapping type leaves the caller's values.
      break;
  }
  // A strength of 0 turns both derivatives into zero vectors, and 1 keeps them as computed.
  dPdx *= s_.filtering;
  dPdy *= s_.filtering;
  return true;
}

bool ZelkanXYZ::GetPoint(ShadeContext& sc, Point3& p) const {
  return withPointMatrix(sc, [&](const Matrix3& m) { return mapPoint(sc, m, p, false); });
}

bool ZelkanXYZ::GetPoint(ShadeContext& sc, Point3& p, Point3& dPdx, Point3& dPdy) const {
  return withPointMatrix(sc, [&](const Matrix3& m) { return mapPoint(sc, m, p, dPdx, dPdy); });
}

bool ZelkanXYZ::GetFoldedPoint(ShadeContext& sc, Point3& p) const {
  return withPointMatrix(sc, [&](const Matrix3& m) { return mapPoint(sc, m, p, true); });
}

namespace {

// Bump basis along the map channel's own derivatives, carried through the unscaled inverse.
void channelBasis(ShadeContext& sc, int channel, const Matrix3& inverse, Point3 basis[3]) {
  Point3 dP[3];
  // A nonzero answer means that the context supplied the vectors. Only the first two are used
  // then; the third is their cross product, taken before the inverse is applied. Otherwise all
  // three come from DPdUVW.
  if (sc.BumpBasisVectors(dP, 0, channel) != 0) {
    basis[0] = VectorTransform(inverse, dP[0]);
    basis[1] = VectorTransform(inverse, dP[1]);
    basis[2] = VectorTransform(inverse, CrossProd(dP[0], dP[1]));
    return;
  }
  sc.DPdUVW(dP, channel);
  for (int k = 0; k < 3; ++k) basis[k] = VectorTransform(inverse, dP[k]);
}

}  // namespace

// Runs the query first and leaves basis untouched when the point is rejected, so callers must
// check the answer before they use it.
template <class PointQuery>
bool ZelkanXYZ::bump(ShadeContext& sc, Point3 basis[3], PointQuery query) const {
  if (IsChannelMapping(s_.mapType) && uvBasis) {
    // This branch does not go through withPointMatrix, because that discards the inverse. The
    // point and the basis must come from the same varied matrix, so one RandomMatrix call yields
    // both; without variance the cached inverse stands.
    Matrix3 inverse = frame_.inverse;
    const Matrix3 m = frame_.varianceOn ? RandomMatrix(sc, &inverse) : frame_.matrix;
    if (!query(m)) return false;
    channelBasis(sc, s_.channel, inverse, basis);
    return true;
  }
  return withPointMatrix(sc, [&](const Matrix3& m) {
    if (!query(m)) return false;
    // A varied matrix needs a basis built from it for this point; the fixed matrix has one ready
    // in frame_.
    if (frame_.varianceOn) {
      BasisFromMatrix(m, s_.mapType, uvBasis, basis);
    } else {
      for (int k = 0; k < 3; ++k) basis[k] = frame_.basis[k];
    }
    return true;
  });
}

bool ZelkanXYZ::GetBump(ShadeContext& sc, Point3& p, Point3 basis[3]) const {
  return bump(sc, basis, [&](const Matrix3& m) { return mapPoint(sc, m, p, false); });
}

bool ZelkanXYZ::GetBump(ShadeContext& sc, Point3& p, Point3& dPdx, Point3& dPdy,
                        Point3 basis[3]) const {
  return bump(sc, basis, [&](const Matrix3& m) { return mapPoint(sc, m, p, dPdx, dPdy); });
}

uint32_t ZelkanXYZ::LocalRequirements() const {
  return IsChannelMapping(s_.mapType) ? MTLREQ_UV : 0;
}

void ZelkanXYZ::LocalMappingsRequired(BitArray& mapreq) const {
  // The channel comes from a block parameter, so it is checked against the array's size; one
  // outside it sets no bit.
  if (IsChannelMapping(s_.mapType) && s_.channel >= 0 && s_.channel < mapreq.GetSize()) {
    mapreq.Set(s_.channel);
  }
}
