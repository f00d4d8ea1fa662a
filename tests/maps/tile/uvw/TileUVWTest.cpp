#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "maps/tile/pattern/TileUVW.h"
#include "sdk/Random.h"

namespace {

using tilemap::TileBounds;
using tilemap::TileParams;
using tilemap::tileUVW;

// The first draws after seeding with each tile's key hash id * (id * id * 15731 + 789221),
// worked out by hand from the generator's rule (state * 214013 + 2531011, bits 16 to 30).
constexpr std::array<int, 8> kDraws0 = {38, 7719, 21238, 2437, 8855, 11797, 8365, 32285};
constexpr std::array<int, 8> kDrawsMinus101000 = {22288, 6180,  26705, 16635,
                                                  4377,  12637, 486,   4801};

constexpr double kUnitDraw = 1.0 / 32767.0;
constexpr double kSignedDraw = 2.0 / 32767.0;

// A tile 2 wide and 4 high with its lower-left corner at (1, 2).
constexpr TileBounds kTile{1.0f, 3.0f, 2.0f, 6.0f};

TileParams mapping(int autoScale) {
  TileParams params;
  params.mapUV = true;
  params.autoScale = autoScale;
  params.maxTileWidth = 8.0f;
  params.maxTileHeight = 2.0f;
  return params;
}

struct ScaleCase {
  int autoScale;
  float x, y;
  float u, v;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << "auto scale " << c.autoScale << " at " << c.x << ", " << c.y;
}

class AutoScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(AutoScaleTest, CentresTheTileAndDividesByTheChosenSize) {
  const ScaleCase& c = GetParam();
  const Point3 uvw = tileUVW(Point3(c.x, c.y, 0.375f), kTile, mapping(c.autoScale), 5);
  EXPECT_FLOAT_EQ(uvw.x, c.u);
  EXPECT_FLOAT_EQ(uvw.y, c.v);
  EXPECT_EQ(uvw.z, 0.375f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AutoScaleTest,
    testing::Values(
        // "No auto scale": pattern units about the tile centre.
        ScaleCase{tilemap::kAutoScaleNone, 2.0f, 4.0f, 0.0f, 0.0f},
        ScaleCase{tilemap::kAutoScaleNone, 3.0f, 6.0f, 1.0f, 2.0f},
        ScaleCase{tilemap::kAutoScaleNone, 1.0f, 2.0f, -1.0f, -2.0f},
        // "UV" and "UV Fit" without rotation: the tile spans 0..1.
        ScaleCase{tilemap::kAutoScaleUV, 2.0f, 4.0f, 0.5f, 0.5f},
        ScaleCase{tilemap::kAutoScaleUV, 1.0f, 2.0f, 0.0f, 0.0f},
        ScaleCase{tilemap::kAutoScaleUV, 3.0f, 6.0f, 1.0f, 1.0f},
        ScaleCase{tilemap::kAutoScaleUV, 2.5f, 3.0f, 0.75f, 0.25f},
        ScaleCase{tilemap::kAutoScaleFit, 3.0f, 6.0f, 1.0f, 1.0f},
        // "UV Fit Keep aspect": both by the larger side, 4.
        ScaleCase{tilemap::kAutoScaleFitKeepAspect, 1.0f, 2.0f, 0.25f, 0.0f},
        ScaleCase{tilemap::kAutoScaleFitKeepAspect, 3.0f, 6.0f, 0.75f, 1.0f},
        // "UV Normalized": by the largest tile, 8 by 2; keeping aspect, both by 8.
        ScaleCase{tilemap::kAutoScaleNormalized, 3.0f, 6.0f, 0.625f, 1.5f},
        ScaleCase{tilemap::kAutoScaleNormalized, 2.0f, 4.0f, 0.5f, 0.5f},
        ScaleCase{tilemap::kAutoScaleNormalizedKeepAspect, 3.0f, 6.0f, 0.625f, 0.75f}));

// The generator's rule, for checking the draw tables above: state * 214013 + 2531011 modulo
// 2^32, bits 16 to 30 of the new state.
std::array<int, 8> referenceDraws(uint32_t state) {
  std::array<int, 8> draws{};
  for (int& draw : draws) {
    state = state * 214013u + 2531011u;
    draw = static_cast<int>((state >> 16) & 0x7fffu);
  }
  return draws;
}

// The rule gives the generator's well-known sequence after seeding with 1, and the tables above
// for the seeds of tiles 0 and -101000; the tile draws come from that same generator.
TEST(TileRandom, DrawTablesFollowTheGeneratorsKnownSequence) {
  const std::array<int, 8> fromOne = referenceDraws(1u);
  EXPECT_EQ((std::array<int, 5>{fromOne[0], fromOne[1], fromOne[2], fromOne[3], fromOne[4]}),
            (std::array<int, 5>{41, 18467, 6334, 26500, 19169}));
  EXPECT_EQ(referenceDraws(0u), kDraws0);
  EXPECT_EQ(referenceDraws(630144600u), kDrawsMinus101000);
  zelkan::srand(1u);
  for (const int draw : {41, 18467, 6334, 26500, 19169}) EXPECT_EQ(zelkan::rand(), draw);
}

// Nothing drawn: the next draw is the first after seeding with the tile's key hash, 0 for tile
// 0 and (-101000) * ((-101000)^2 * 15731 + 789221) mod 2^32 = 630144600 for tile -101000.
TEST(TileUVW, SeedsTheGeneratorWithTheTileNumbersKeyHash) {
  struct Seed {
    int32_t id;
    int firstDraw;
  };
  for (const Seed& s : {Seed{0, 38}, Seed{-101000, 22288}, Seed{-100999, 5879}, Seed{5, 7358},
                        Seed{-102001, 17422}}) {
    SCOPED_TRACE(s.id);
    tileUVW(Point3(2.0f, 4.0f, 0.0f), kTile, mapping(tilemap::kAutoScaleUV), s.id);
    EXPECT_EQ(zelkan::rand(), s.firstDraw);
  }
  zelkan::srand(630144600u);
  EXPECT_EQ(zelkan::rand(), 22288);
}

struct DrawCountCase {
  const char* name;
  int rotation;
  bool flipX, flipY;
  bool scale, uniform;
  bool offset;
  int draws;
};

void PrintTo(const DrawCountCase& c, std::ostream* os) { *os << c.name; }

class DrawCountTest : public testing::TestWithParam<DrawCountCase> {};

// Each setting that is on draws its share and no more: after the call the generator continues
// with the draw that follows them in tile -101000's sequence.
TEST_P(DrawCountTest, DrawsOnlyForTheSettingsThatAreOn) {
  const DrawCountCase& c = GetParam();
  TileParams params = mapping(tilemap::kAutoScaleFit);
  params.rotation = c.rotation;
  params.randRotation = 1.0f;
  params.flipX = c.flipX;
  params.flipY = c.flipY;
  params.randScaleOn = c.scale;
  params.randScaleX = 0.5f;
  params.randScaleY = 0.5f;
  params.uniformScale = c.uniform;
  params.randOffsetOn = c.offset;
  params.randOffsetX = 0.1f;
  params.randOffsetY = 0.1f;
  tileUVW(Point3(2.5f, 3.0f, 0.0f), kTile, params, -101000);
  EXPECT_EQ(zelkan::rand(), kDrawsMinus101000.at(static_cast<std::size_t>(c.draws)));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DrawCountTest,
    testing::Values(DrawCountCase{"Nothing", 0, false, false, false, false, false, 0},
                    DrawCountCase{"Rotation180", 1, false, false, false, false, false, 1},
                    DrawCountCase{"Rotation90", 2, false, false, false, false, false, 1},
                    DrawCountCase{"RotationRandom", 3, false, false, false, false, false, 1},
                    DrawCountCase{"UnknownRotation", 9, false, false, false, false, false, 0},
                    DrawCountCase{"FlipX", 0, true, false, false, false, false, 1},
                    DrawCountCase{"FlipBoth", 0, true, true, false, false, false, 2},
                    DrawCountCase{"Scale", 0, false, false, true, false, false, 2},
                    DrawCountCase{"UniformScale", 0, false, false, true, true, false, 1},
                    DrawCountCase{"Offset", 0, false, false, false, false, true, 2},
                    DrawCountCase{"Everything", 3, true, true, true, false, true, 7},
                    DrawCountCase{"EverythingUniform", 2, true, true, true, true, true, 6}));

// Tile -101000 with every variation on: rotation takes draw 1, flip u draw 2 (even: kept),
// flip v draw 3 (odd: mirrored), the scales draws 4 and 5, the offsets draws 6 and 7; the
// rotation is applied last.
TEST(TileUVW, DrawsInTheOrderRotationFlipsScaleOffset) {
  TileParams params;
  params.mapUV = true;
  params.autoScale = tilemap::kAutoScaleNone;
  params.rotation = tilemap::kRotationRandom;
  params.randRotation = 0.5f;
  params.flipX = params.flipY = true;
  params.randScaleOn = true;
  params.randScaleX = 0.5f;
  params.randScaleY = 0.25f;
  params.randOffsetOn = true;
  params.randOffsetX = 0.1f;
  params.randOffsetY = 0.2f;
  const std::array<int, 8>& r = kDrawsMinus101000;
  ASSERT_EQ(r[1] % 2, 0);
  ASSERT_EQ(r[2] % 2, 1);

  // The point (3, 1.5) of the tile 0..4 x 0..2 lies at (1, 0.5) from its centre.
  const float angle = static_cast<float>((r[0] * kSignedDraw - 1.0) * 0.5);
  float u = 1.0f, v = -0.5f;
  u /= static_cast<float>(r[3] * kUnitDraw * 0.5 + 1.0);
  v /= static_cast<float>(r[4] * kUnitDraw * 0.25 + 1.0);
  u = static_cast<float>((r[5] * kSignedDraw - 1.0) * 0.1 + u);
  v = static_cast<float>((r[6] * kSignedDraw - 1.0) * 0.2 + v);
  const float expectedU = std::cos(angle) * u - std::sin(angle) * v;
  const float expectedV = std::sin(angle) * u + std::cos(angle) * v;

  const Point3 uvw =
      tileUVW(Point3(3.0f, 1.5f, 0.25f), TileBounds{0.0f, 4.0f, 0.0f, 2.0f}, params, -101000);
  EXPECT_NEAR(uvw.x, expectedU, 1e-6f);
  EXPECT_NEAR(uvw.y, expectedV, 1e-6f);
  EXPECT_EQ(uvw.z, 0.25f);
}

// "180 Degrees" with an odd first draw (tile -100999 draws 5879) turns the tile about its
// centre: (u, v) becomes (1 - u, 1 - v); an even draw (tile 0 draws 38) leaves it.
TEST(TileUVW, HalfTurnMapsEachPointToItsOpposite) {
  TileParams params = mapping(tilemap::kAutoScaleUV);
  params.rotation = tilemap::kRotation180;
  for (const Point3& p :
       {Point3(1.0f, 2.0f, 0.0f), Point3(2.5f, 3.0f, 0.0f), Point3(1.25f, 5.5f, 0.0f)}) {
    const Point3 plain = tileUVW(p, kTile, mapping(tilemap::kAutoScaleUV), -100999);
    const Point3 turned = tileUVW(p, kTile, params, -100999);
    EXPECT_NEAR(turned.x, 1.0f - plain.x, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f - plain.y, 1e-6f);
    const Point3 kept = tileUVW(p, kTile, params, 0);
    EXPECT_FLOAT_EQ(kept.x, plain.x);
    EXPECT_FLOAT_EQ(kept.y, plain.y);
  }
}

struct QuarterCase {
  int32_t id;  // its first draw modulo 4 selects the quarter turns
  float u, v;  // where (1, 0) goes
};

void PrintTo(const QuarterCase& c, std::ostream* os) { *os << "tile " << c.id; }

class QuarterTurnTest : public testing::TestWithParam<QuarterCase> {};

TEST_P(QuarterTurnTest, TurnsByTheDrawModuloFour) {
  TileParams params = mapping(tilemap::kAutoScaleNone);
  params.rotation = tilemap::kRotation90;
  const Point3 uvw =
      tileUVW(Point3(3.0f, 1.0f, 0.0f), TileBounds{0.0f, 4.0f, 0.0f, 2.0f}, params, GetParam().id);
  EXPECT_NEAR(uvw.x, GetParam().u, 1e-6f);
  EXPECT_NEAR(uvw.y, GetParam().v, 1e-6f);
}

// First draws: tile 2 27740 (0 mod 4), tile 1 7233 (1), tile 3 9338 (2), tile 6 17639 (3).
INSTANTIATE_TEST_SUITE_P(Tiles, QuarterTurnTest,
                         testing::Values(QuarterCase{2, 1.0f, 0.0f}, QuarterCase{1, 0.0f, 1.0f},
                                         QuarterCase{3, -1.0f, 0.0f}, QuarterCase{6, 0.0f, -1.0f}));

TEST(TileRotation, RandomAngleLiesWithinTheLargestAngleEitherWay) {
  zelkan::srand(0u);
  // Draw 38: (38 * 2 / 32767 - 1) * 1.
  EXPECT_FLOAT_EQ(tilemap::tileRotation(tilemap::kRotationRandom, 1.0f),
                  static_cast<float>(38 * kSignedDraw - 1.0));
  EXPECT_EQ(zelkan::rand(), kDraws0[1]);
  zelkan::srand(0u);
  EXPECT_EQ(tilemap::tileRotation(tilemap::kRotationNone, 1.0f), 0.0f);
  EXPECT_EQ(zelkan::rand(), kDraws0[0]);
}

// With a fit, a turned texture is enlarged to keep covering the tile: by
// cos(fmod(-|a|, pi/2) + pi/4) * sqrt(2), about sqrt(2) for a turn of about pi/4.
TEST(TileUVW, FitGrowsWithTheTurn) {
  TileParams params = mapping(tilemap::kAutoScaleFit);
  params.rotation = tilemap::kRotationRandom;
  params.randRotation = 0.7853982f;
  // Tile 0's first draw 38 turns by a = (38 * 2 / 32767 - 1) * pi/4, close to -pi/4.
  const double a = (38 * kSignedDraw - 1.0) * 0.7853981633974483;
  const double cover =
      std::cos(std::fmod(-std::fabs(a), 1.5707963267948966) + 0.7853981633974483) * std::sqrt(2.0);
  EXPECT_NEAR(cover, std::sqrt(2.0), 1e-5);
  // (1, 0) from the centre of the tile 0..4 x 0..2.
  const double u = 1.0 / (4.0 * cover);
  const Point3 uvw =
      tileUVW(Point3(3.0f, 1.0f, 0.0f), TileBounds{0.0f, 4.0f, 0.0f, 2.0f}, params, 0);
  EXPECT_NEAR(uvw.x, std::cos(a) * u + 0.5, 1e-5);
  EXPECT_NEAR(uvw.y, std::sin(a) * u + 0.5, 1e-5);
}

TEST(TileUVW, TheSameTileGetsTheSameCoordinatesWhateverWasDrawnBefore) {
  TileParams params = mapping(tilemap::kAutoScaleFitKeepAspect);
  params.rotation = tilemap::kRotationRandom;
  params.randRotation = 2.0f;
  params.flipX = params.flipY = true;
  params.randScaleOn = params.randOffsetOn = true;
  params.randScaleX = params.randScaleY = 0.3f;
  params.randOffsetX = params.randOffsetY = 0.4f;
  const Point3 p(2.2f, 4.7f, 1.0f);
  const Point3 first = tileUVW(p, kTile, params, -101000);
  zelkan::srand(12345u);
  for (int i = 0; i < 17; ++i) zelkan::rand();
  tileUVW(p, kTile, params, 77);
  const Point3 second = tileUVW(p, kTile, params, -101000);
  EXPECT_EQ(first, second);
}

// One scale draw for both axes: the Y amount is not used.
TEST(TileUVW, UniformScaleDrawsOnceWithTheXAmount) {
  TileParams params = mapping(tilemap::kAutoScaleNone);
  params.randScaleOn = true;
  params.uniformScale = true;
  params.randScaleX = 0.5f;
  params.randScaleY = 100.0f;
  const Point3 uvw =
      tileUVW(Point3(3.0f, 1.5f, 0.0f), TileBounds{0.0f, 4.0f, 0.0f, 2.0f}, params, -101000);
  EXPECT_EQ(zelkan::rand(), kDrawsMinus101000[1]);
  const float s = static_cast<float>(kDrawsMinus101000[0] * kUnitDraw * 0.5 + 1.0);
  EXPECT_FLOAT_EQ(uvw.x, 1.0f / s);
  EXPECT_FLOAT_EQ(uvw.y, 0.5f / s);
}

// An offset amount of 0 still takes its draw: u keeps its place, v moves by draw 2.
TEST(TileUVW, OffsetDrawsForBothAxesEvenWhenOneAmountIsZero) {
  TileParams params = mapping(tilemap::kAutoScaleNone);
  params.randOffsetOn = true;
  params.randOffsetX = 0.0f;
  params.randOffsetY = 0.2f;
  const Point3 uvw =
      tileUVW(Point3(3.0f, 1.5f, 0.0f), TileBounds{0.0f, 4.0f, 0.0f, 2.0f}, params, -101000);
  EXPECT_EQ(uvw.x, 1.0f);
  const double shift = (kDrawsMinus101000[1] * kSignedDraw - 1.0) * 0.2;
  EXPECT_FLOAT_EQ(uvw.y, static_cast<float>(shift + 0.5));
  EXPECT_LE(std::fabs(shift), 0.2);
  EXPECT_EQ(zelkan::rand(), kDrawsMinus101000[2]);
}

// Sizes of nothing: a tile of no width, or a random scale that has fallen to 0, put every
// coordinate on the tile's centre line instead of dividing by zero.
TEST(TileUVW, AZeroDivisorGivesTheCentreLine) {
  const Point3 flat = tileUVW(Point3(2.0f, 3.0f, 0.0f), TileBounds{2.0f, 2.0f, 2.0f, 6.0f},
                              mapping(tilemap::kAutoScaleUV), 5);
  EXPECT_EQ(flat.x, 0.5f);
  EXPECT_EQ(flat.y, 0.25f);

  TileParams shrinking = mapping(tilemap::kAutoScaleUV);
  shrinking.randScaleOn = true;
  shrinking.uniformScale = true;
  shrinking.randScaleX = -5.0f;  // 1 - 22288 / 32767 * 5 is below 0 and counts as 0
  const Point3 collapsed = tileUVW(Point3(2.5f, 3.0f, 0.0f), kTile, shrinking, -101000);
  EXPECT_EQ(collapsed.x, 0.5f);
  EXPECT_EQ(collapsed.y, 0.5f);
}

}  // namespace
