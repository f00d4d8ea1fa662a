/*
 * Checks the Random gradient type from the key to the position. The key is a sum of the material,
 * object, particle and tile parts that are switched on; it seeds the generator, and the first draw
 * becomes the position. Equal keys must therefore give equal positions, whatever was drawn before.
 * Preview mode replaces the sum with the material number, and the render notifications switch that
 * mode off and on again.
 */
#include <gtest/gtest.h>

#include <limits>

#include "maps/gradient/GradientPosition.h"
#include "maps/gradient/GradientRandom.h"
#include "maps/gradient/GradientSettings.h"
#include "sdk/Node.h"
#include "sdk/Random.h"
#include "tests/support/TestShadeContext.h"

namespace {

using namespace gradientmap;

// Rendering (not preview), seed 12345, only the switches a case turns on.
GradientSettings Rendering() {
  GradientSettings s;
  s.type = kTypeRandom;
  s.previewMode = false;
  s.randByMat = s.randByObj = s.randByPar = s.randByTile = false;
  return s;
}

// hashKey(7) = 7 * (49 * 15731 + 789221)
constexpr uint32_t kNodeSevenKey = 10920280u;

// The sum starts at 1. Material 2 makes it 3, the node adds its hashed handle, and the tile adds
// 5, which is 5.7 truncated, to make 8 plus the node key.
TEST(GradientRandomKey, AddsTheKeysThatAreSwitchedOn) {
  SceneNode node(7, "box");
  TestShadeContext sc;
  sc.mtlNum = 2;
  sc.SetNode(&node);
  sc.SetUVW(kTileChannel, Point3(0.3f, 0.6f, 5.7f));
  GradientSettings s = Rendering();
  EXPECT_EQ(gradientRandomKey(sc, s), 1u);
  s.randByMat = true;
  EXPECT_EQ(gradientRandomKey(sc, s), 3u);
  s.randByObj = true;
  EXPECT_EQ(gradientRandomKey(sc, s), 3u + kNodeSevenKey);
  s.randByTile = true;
  EXPECT_EQ(gradientRandomKey(sc, s), 8u + kNodeSevenKey);
  s.randByPar = true;  // no particle system: nothing more
  EXPECT_EQ(gradientRandomKey(sc, s), 8u + kNodeSevenKey);
}

// The preview key has no starting 1, so it is 2 here where the rendering key would be 3.
TEST(GradientRandomKey, PreviewUsesTheMaterialNumberAlone) {
  SceneNode node(7, "box");
  TestShadeContext sc;
  sc.mtlNum = 2;
  sc.SetNode(&node);
  sc.SetUVW(kTileChannel, Point3(0.0f, 0.0f, 5.0f));
  GradientSettings s;  // preview, every switch on
  EXPECT_EQ(gradientRandomKey(sc, s), 2u);
  s.randByMat = s.randByObj = s.randByPar = s.randByTile = false;
  EXPECT_EQ(gradientRandomKey(sc, s), 2u);
}

TEST(GradientRandomKey, ParticleKeyUsesTheParticleHash) {
  SimpleParticleSystem system({Particle{}, Particle{}, Particle{}}, 2);
  TestShadeContext sc;
  sc.SetEvalObject(&system);
  sc.SetFaceNumber(5);  // particle 2
  GradientSettings s = Rendering();
  s.randByPar = true;
  // 1 + 2 * (2 * 2 * 571 + 789221)
  EXPECT_EQ(gradientRandomKey(sc, s), 1u + 1583010u);
}

// Truncation gives -3 where rounding down would give -4. The sum 1 - 3 wraps to 4294967294 because
// the key is unsigned.
TEST(GradientRandomKey, TileNumbersAreTruncatedTowardZero) {
  TestShadeContext sc;
  GradientSettings s = Rendering();
  s.randByTile = true;
  sc.SetUVW(kTileChannel, Point3(0.0f, 0.0f, -3.5f));
  EXPECT_EQ(gradientRandomKey(sc, s), static_cast<uint32_t>(1 - 3));
}

// Converting a float outside the integer's range is undefined in C++, so such values are caught
// before the cast. The last case makes sure the limit does not also catch a value that still fits.
TEST(TileNumber, SaturatesBeyondThirtyTwoBitsAndIgnoresNotANumber) {
  EXPECT_EQ(tileNumber(5.9f), 5);
  EXPECT_EQ(tileNumber(-5.9f), -5);
  EXPECT_EQ(tileNumber(3.0e9f), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(tileNumber(-3.0e9f), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(tileNumber(std::numeric_limits<float>::infinity()),
            std::numeric_limits<int32_t>::max());
  EXPECT_EQ(tileNumber(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(tileNumber(2147483520.0f), 2147483520);  // the largest float below 2^31
}

// First draws after srand(hashKey(key * 12345)), worked out by hand from the generator's
// definition: state = state * 214013 + 2531011, draw = bits 16..30, times 1/32767.
TEST(RandomPosition, IsTheFirstDrawAfterSeedingScaledToOne) {
  // The draws are 23975, 197 and 32647, each divided by 32767, so the floats can be compared
  // exactly.
  TestShadeContext sc;
  sc.mtlNum = 2;
  GradientSettings s = Rendering();
  s.randByMat = true;  // key 3
  EXPECT_EQ(randomPosition(sc, s), 0.7316812872886658f);
  s.previewMode = true;  // key 2
  EXPECT_EQ(randomPosition(sc, s), 0.006012146361172199f);
  // Starts from fresh settings, because preview mode would ignore the tile and the material switch
  // would add 2 to the key.
  s = Rendering();
  s.randByTile = true;
  sc.SetUVW(kTileChannel, Point3(0.0f, 0.0f, -3.0f));  // key 1 - 3
  EXPECT_EQ(randomPosition(sc, s), 0.9963377714157104f);
}

TEST(RandomPosition, DependsOnlyOnTheKeyNotOnEarlierDraws) {
  TestShadeContext a, b;
  a.mtlNum = b.mtlNum = 4;
  a.SetP(Point3(1.0f, 2.0f, 3.0f));
  a.SetUVW(1, Point3(0.1f, 0.2f, 0.3f));
  GradientSettings s = Rendering();
  s.randByMat = true;
  const float first = typeScalar(a, s);
  // Disturbs the generator's state between the two evaluations; the result may not depend on it.
  zelkan::srand(99);
  zelkan::rand();
  EXPECT_EQ(typeScalar(b, s), first);
  b.mtlNum = 5;
  EXPECT_NE(typeScalar(b, s), first);
}

// A begin with 1 leaves the mode as it is, both before and during a render begun with 0. That
// render turns preview off, and noteRenderEnd turns it back on.
TEST(PreviewMode, EndsForRendersOutsideTheEditorAndReturnsWithTheirEnd) {
  GradientSettings s;
  EXPECT_TRUE(s.previewMode);
  noteRenderBegin(s, 1);
  EXPECT_TRUE(s.previewMode);
  noteRenderBegin(s, 0);
  EXPECT_FALSE(s.previewMode);
  noteRenderBegin(s, 1);
  EXPECT_FALSE(s.previewMode);
  noteRenderEnd(s);
  EXPECT_TRUE(s.previewMode);
}

}  // namespace
