/*
 * Checks how a mapping turns one shading point into a map point and its derivatives, which map
 * channels it asks the renderer for, and how small a variance may be before the point moves. Tests
 * set parameters first, call Update(), and only then query the mapping. The table-driven cases put
 * each row through three queries, with derivatives, without them, and GetFoldedPoint, because tile
 * modes need not act alike in all three. The fixed scene in the fixture class makes the expected
 * numbers easy to work out by hand.
 */
#include "sdk/Random.h"
#include "shading/XYZTile.h"
#include "tests/shading/xyz/XYZFixture.h"

namespace {

// One shading point seen by every mapping type:
//   channel 1: UVW (0.3, 0.7, 0), derivatives (0.01, 0.02, 0.03)
//   channel 2: UVW (2, -0.25, 5), derivatives (0.1, 0.2, 0.3)
//   camera point (1, 2, 3) with derivatives (1, 0, 0) and (0, 1, 0); the camera sits 10 units
//   up world Z; the object is scaled by 2 and moved 10 along world X, so the world point is
//   (1, 2, 13), the object point (-4.5, 1, 6.5), and object vectors are halved
//   screen (0.25, 0.75) with derivatives (0.001, 0.002)
class MappedPoint : public MappingTest {
 protected:
  // The two channels hold different UVWs, so a query that reads the wrong channel gives wrong
  // numbers. Channel 1 stays within 0..1, while channel 2 leaves it on all three axes, which gives
  // the tile modes something to fold or reject.
  MappedPoint() {
    sc.SetUVW(1, {0.3f, 0.7f, 0.0f});
    sc.SetDUVW(1, {0.01f, 0.02f, 0.03f});
    sc.SetUVW(2, {2.0f, -0.25f, 5.0f});
    sc.SetDUVW(2, {0.1f, 0.2f, 0.3f});
    sc.SetP({1, 2, 3});
    sc.SetDP({1, 0, 0}, {0, 1, 0});
    sc.SetCameraToWorld(TransMatrix({0, 0, 10}));
    // Scale comes before the move, so the 10 units are not doubled: world x = 2 * object x + 10,
    // and world x 1 gives object x -4.5. Moving first would give 2 * (object x + 10), hence -9.5,
    // and break the object XYZ rows.
    Matrix3 objectToWorld = ScaleMatrix({2, 2, 2});
    objectToWorld.Translate({10, 0, 0});
    sc.SetObjectToWorld(objectToWorld);
    sc.SetScreenUV({0.25f, 0.75f}, {0.001f, 0.002f});
  }
};

// Rows fill this struct by position, so a field added or moved here shifts the values of every row
// below.
struct PointCase {
  const char* what;
  int type, channel;
  Point3 offset, size;
  float angleZ;  // degrees
  // One tile mode per axis, in the order x, y, z.
  int tiles[3];
  // Scales both derivatives but not the point: 2.5 turns a world dPdx of (1, 0, 0) into (2.5, 0,
  // 0), and 0 clears both. A rejected point skips this step.
  float filtering;
  // With derivatives.
  bool kept;
  // Checked even when the point is rejected, since the mapping still writes its output: these
  // values then show how far the folding got.
  Point3 p, dPdx, dPdy;
  // Without derivatives.
  bool keptPlain;
  // Can differ from p for the real-world type: with modes {T, M, S} p is (0, 0.25, 1), but pPlain
  // stays (2, -0.25, 5).
  Point3 pPlain;
};

const Point3 kOne{1, 1, 1};
const Point3 kZero{0, 0, 0};
// Short names keep the rows readable. As the rows on channel 2 show, C leaves a coordinate alone,
// S brings 2 and 5 to 1, T brings 2 to 0 and -0.25 to 0.75, M brings 2 to 0 and -0.25 to 0.25, and
// N rejects 2 and -0.25.
constexpr int C = kTileContinue, S = kTileStretch, T = kTileTile, M = kTileMirror, N = kTileNone;

class MappedPointCases : public MappedPoint, public ::testing::WithParamInterface<PointCase> {};

// All three queries run on the same updated mapping and context. Each starts from fresh output
// values, so a result left over from an earlier query cannot make a later one pass.
TEST_P(MappedPointCases, MapsTheShadingPoint) {
  const PointCase c = GetParam();
  // All rows share the same assertions, so the row's name is what tells them apart in a failure
  // message.
  SCOPED_TRACE(c.what);
  Set(xyz_map, c.type);
  Set(xyz_chan, c.channel);
  SetVector(xyz_offset_x, c.offset);
  SetVector(xyz_size_x, c.size);
  Set(xyz_angle_z, c.angleZ);
  SetTiles(c.tiles[0], c.tiles[1], c.tiles[2]);
  Set(xyz_filtering, c.filtering);
  Update();

  // An unknown type leaves what the caller passed; start from recognisable values.
  Point3 p{7, 7, 7}, dPdx{1, 1, 1}, dPdy{1, 1, 1};
  // For the unknown type 9 the point must come back as (7, 7, 7), yet the derivatives become (2,
  // 2, 2): filtering 2 is still applied to the ones passed in.
  EXPECT_EQ(xyz.GetPoint(sc, p, dPdx, dPdy), c.kept);
  ExpectNear(p, c.p);
  ExpectNear(dPdx, c.dPdx);
  ExpectNear(dPdy, c.dPdy);

  Point3 plain{7, 7, 7};
  EXPECT_EQ(xyz.GetPoint(sc, plain), c.keptPlain);
  ExpectNear(plain, c.pPlain);

  // The point of the derivative query, without the derivatives.
  Point3 folded{7, 7, 7};
  // Must agree with the derivative query and not with the plain one. The real-world row with mode
  // N at u = 2 shows the difference: this call returns false where the plain query returns true.
  EXPECT_EQ(xyz.GetFoldedPoint(sc, folded), c.kept);
  ExpectNear(folded, c.p);
}

// The 2D and real-world types divide by size: 3 / 2 = 1.5 in the real-world row. Turning treats
// derivatives in two ways. For the 2D type, (0.01, 0.02) turns as one vector into (-0.02, 0.01)
// and is then split, x to dPdx and y to dPdy. For the screen type, each derivative turns by
// itself, so dPdx (0.001, 0, 0) becomes (0, 0.001, 0). The screen point also turns about the
// origin, not the UV centre: (0.25, 0.75) goes to (-0.75, 0.25).
INSTANTIATE_TEST_SUITE_P(
    Types, MappedPointCases,
    ::testing::Values(
        PointCase{"2D defaults",
                  0,
                  1,
                  kZero,
                  kOne,
                  0,
                  {C, C, C},
                  1,
                  true,
                  {0.3f, 0.7f, 0},
                  {0.01f, 0, 0},
                  {0, 0.02f, 0},
                  true,
                  {0.3f, 0.7f, 0}},
        // (0.3, 0.7) is (-0.2, 0.2) from the centre; a quarter turn gives (-0.2, -0.2).
        PointCase{"2D turned about the UV centre",
                  0,
                  1,
                  kZero,
                  kOne,
                  90,
                  {C, C, C},
                  1,
                  true,
                  {0.3f, 0.3f, 0},
                  {-0.02f, 0, 0},
                  {0, 0.01f, 0},
                  true,
                  {0.3f, 0.3f, 0}},
        PointCase{"2D sized about the UV centre",
                  0,
                  1,
                  kZero,
                  {2, 0.5f, 1},
                  0,
                  {C, C, C},
                  1,
                  true,
                  {0.4f, 0.9f, 0},
                  {0.005f, 0, 0},
                  {0, 0.04f, 0},
                  true,
                  {0.4f, 0.9f, 0}},
        PointCase{"2D offset",
                  0,
                  1,
                  {0.1f, -0.1f, 0.5f},
                  kOne,
                  0,
                  {C, C, C},
                  1,
                  true,
                  {0.4f, 0.6f, 0.5f},
                  {0.01f, 0, 0},
                  {0, 0.02f, 0},
                  true,
                  {0.4f, 0.6f, 0.5f}},
        PointCase{"real world: offset then size",
                  1,
                  2,
                  {1, 1, 0},
                  {2, 2, 2},
                  0,
                  {C, C, C},
                  1,
                  true,
                  {1.5f, 0.375f, 2.5f},
                  {0.05f, 0, 0},
                  {0, 0.1f, 0},
                  true,
                  {1.5f, 0.375f, 2.5f}},
        PointCase{"object XYZ",
                  2,
                  1,
                  kZero,
                  kOne,
                  0,
                  {N, N, N},
                  1,
                  true,
                  {-4.5f, 1, 6.5f},
                  {0.5f, 0, 0},
                  {0, 0.5f, 0},
                  true,
                  {-4.5f, 1, 6.5f}},
        PointCase{"world XYZ",
                  3,
                  1,
                  {0, 0, -13},
                  kOne,
                  0,
                  {N, N, N},
                  1,
                  true,
                  {1, 2, 0},
                  {1, 0, 0},
                  {0, 1, 0},
                  true,
                  {1, 2, 0}},
        PointCase{"screen",
                  4,
                  1,
                  {0.5f, 0, 0},
                  kOne,
                  0,
                  {N, N, N},
                  1,
                  true,
                  {0.75f, 0.75f, 0},
                  {0.001f, 0, 0},
                  {0, 0.002f, 0},
                  true,
                  {0.75f, 0.75f, 0}},
        PointCase{"screen turned",
                  4,
                  1,
                  kZero,
                  kOne,
                  90,
                  {C, C, C},
                  1,
                  true,
                  {-0.75f, 0.25f, 0},
                  {0, 0.001f, 0},
                  {-0.002f, 0, 0},
                  true,
                  {-0.75f, 0.25f, 0}},
        PointCase{"unknown type keeps the caller's values",
                  9,
                  1,
                  kZero,
                  kOne,
                  0,
                  {C, C, C},
                  2,
                  true,
                  {7, 7, 7},
                  {2, 2, 2},
                  {2, 2, 2},
                  true,
                  {7, 7, 7}},
        PointCase{"filtering strength 0",
                  0,
                  1,
                  kZero,
                  kOne,
                  0,
                  {C, C, C},
                  0,
                  true,
                  {0.3f, 0.7f, 0},
                  kZero,
                  kZero,
                  true,
                  {0.3f, 0.7f, 0}},
        PointCase{"filtering strength 2.5",
                  3,
                  1,
                  kZero,
                  kOne,
                  0,
                  {C, C, C},
                  2.5f,
                  true,
                  {1, 2, 13},
                  {2.5f, 0, 0},
                  {0, 2.5f, 0},
                  true,
                  {1, 2, 13}},
        // Tile modes: only the map-channel types fold, and the real-world type only with
        // derivatives.
        PointCase{"real world folded per axis",
                  1,
                  2,
                  kZero,
                  kOne,
                  0,
                  {T, M, S},
                  1,
                  true,
                  {0, 0.25f, 1},
                  {0.1f, 0, 0},
                  {0, 0.2f, 0},
                  true,
                  {2, -0.25f, 5}},
        PointCase{"real world 'None' at u = 2",
                  1,
                  2,
                  kZero,
                  kOne,
                  0,
                  {N, C, C},
                  1,
                  false,
                  {2, -0.25f, 5},
                  {0.1f, 0, 0},
                  {0, 0.2f, 0},
                  true,
                  {2, -0.25f, 5}},
        // x is stretched to 1, y is rejected, z stays unmirrored; derivatives stay unscaled.
        PointCase{"2D stops at the first rejecting axis",
                  0,
                  2,
                  kZero,
                  kOne,
                  0,
                  {S, N, M},
                  2,
                  false,
                  {1, -0.25f, 5},
                  {0.1f, 0, 0},
                  {0, 0.2f, 0},
                  false,
                  {1, -0.25f, 5}},
        PointCase{"2D folded",
                  0,
                  2,
                  kZero,
                  kOne,
                  0,
                  {M, T, C},
                  1,
                  true,
                  {0, 0.75f, 5},
                  {0.1f, 0, 0},
                  {0, 0.2f, 0},
                  true,
                  {0, 0.75f, 5}},
        PointCase{"object XYZ ignores the tile modes",
                  2,
                  2,
                  {5, 0, 0},
                  kOne,
                  0,
                  {N, N, N},
                  1,
                  true,
                  {0.5f, 1, 6.5f},
                  {0.5f, 0, 0},
                  {0, 0.5f, 0},
                  true,
                  {0.5f, 1, 6.5f}}));

// The edge cases of a new 2D map: defaults map UVW to itself; a quarter turn of "xyz_angle_z"
// turns about (0.5, 0.5).
TEST_F(MappedPoint, A2DMapWithDefaultsMapsUVWToItself) {
  Interval valid;
  // No channel is set in this test, so the expected (0.3, 0.7, 0) also shows that the default is
  // channel 1.
  xyz.Reset(block.get(), valid, kMapChannel2D, 0, 0, 0);
  Update();
  Point3 p;
  EXPECT_TRUE(xyz.GetPoint(sc, p));
  EXPECT_EQ(p, Point3(0.3f, 0.7f, 0.0f));
}

// The two answers are kept apart because they can disagree: channel 100 still needs MTLREQ_UV
// although no bit can be set for it.
struct RequirementCase {
  int type, channel;
  uint32_t requirements;
  int channelAsked;  // -1: none
};

class Requirements : public MappingTest, public ::testing::WithParamInterface<RequirementCase> {};

// The requirement flag follows from the type alone, and the channel only decides which bit is set.
// Types 2 to 4 and the unknown type 5 ask for nothing, whatever the channel.
TEST_P(Requirements, AskForTheChannelOnlyForMapChannelTypes) {
  const RequirementCase c = GetParam();
  Set(xyz_map, c.type);
  Set(xyz_chan, c.channel);
  Update();
  EXPECT_EQ(xyz.LocalRequirements(), c.requirements);
  // With 100 bits, 99 is the last channel that can be asked for, and 100 must be dropped rather
  // than written past the end.
  BitArray mapreq(100);
  xyz.LocalMappingsRequired(mapreq);
  // Counting the bits catches extra channels, which looking at the expected bit alone would miss.
  EXPECT_EQ(mapreq.NumberSet(), c.channelAsked < 0 ? 0 : 1);
  // -1 is a marker and not an index, so the bit is read only when a channel is expected.
  if (c.channelAsked >= 0) {
    EXPECT_TRUE(mapreq[c.channelAsked]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, Requirements,
    ::testing::Values(RequirementCase{0, 1, MTLREQ_UV, 1}, RequirementCase{1, 7, MTLREQ_UV, 7},
                      RequirementCase{0, 0, MTLREQ_UV, 0}, RequirementCase{1, 99, MTLREQ_UV, 99},
                      // Beyond the host's channel array: nothing asked.
                      RequirementCase{0, 100, MTLREQ_UV, -1}, RequirementCase{2, 1, 0, -1},
                      RequirementCase{3, 1, 0, -1}, RequirementCase{4, 1, 0, -1},
                      RequirementCase{5, 1, 0, -1}));

// Variance of exactly 0.0001 on every axis keeps the fixed matrix: no draw is made and the
// point is the unvaried one.
TEST_F(MappedPoint, VarianceOfOneTenThousandthKeepsTheFixedMatrix) {
  Set(xyz_map, kMapWorldXYZ);
  // Walks the ids from the first to the last variance parameter, so it relies on their being
  // consecutive in the enum.
  for (ParamID id = xyz_offset_x2; id <= xyz_angle_z2; ++id) Set(id, 0.0001f);
  Update();
  // Seeding comes after Update(), so only what GetPoint does to the generator can change the next
  // draw.
  zelkan::srand(1);
  Point3 p, dPdx, dPdy;
  EXPECT_TRUE(xyz.GetPoint(sc, p, dPdx, dPdy));
  EXPECT_EQ(p, Point3(1, 2, 13));
  // 41 is the first draw after seeding with 1. A draw or a reseed inside GetPoint would leave a
  // different number here.
  EXPECT_EQ(zelkan::rand(), 41);

  // Just above it the point moves.
  Set(xyz_offset_x2, 0.00011f);
  Update();
  EXPECT_TRUE(xyz.GetPoint(sc, p, dPdx, dPdy));
  // The x offset shifts by at most 0.00011, so the test asks for plain inequality and not for a
  // distance.
  EXPECT_NE(p, Point3(1, 2, 13));
}

}  // namespace
