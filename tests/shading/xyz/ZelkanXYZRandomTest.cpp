#include <thread>
#include <vector>

#include "sdk/Node.h"
#include "sdk/Random.h"
#include "tests/shading/xyz/XYZFixture.h"

namespace {

// The k-th draw (from 1) after seeding with s, mapped onto -1..1.
float drawAfter(uint32_t s, int k) {
  zelkan::srand(s);
  int r = 0;
  for (int i = 0; i < k; ++i) r = zelkan::rand();
  return float(r) * 0.00006103702f - 1.0f;
}

// k * (k * k * 15731 + 789221), written out.
uint32_t h(uint32_t k) { return k * (k * k * 15731u + 789221u); }

// A real-world mapping of UVW (0, 0, 0) with offset variance (1, 2, 4): the mapped point is
// the varied translation, (4 u1, 2 u2, u3) read backwards from the draws.
class VariedPoint : public MappingTest {
 protected:
  VariedPoint() {
    Set(xyz_map, kMapChannelRealWorld);
    SetVector(xyz_offset_x2, {1, 2, 4});
  }
  Point3 expectedFor(uint32_t key) {
    const uint32_t s = h(key);
    return {drawAfter(s, 3), 2.0f * drawAfter(s, 2), 4.0f * drawAfter(s, 1)};
  }
};

struct KeyCase {
  const char* what;
  bool byMat, byObj, byPar;
  int seed;
  bool withNode;
  int objectKind;  // 0 none, 1 particles, 2 particles without face indices, 3 plain object
  uint32_t key;
};

// mtlNum 3, node handle 7, face 5 of a system with 2 faces per particle (particle 2).
const uint32_t kNodeTerm = 7u * (7u * 7u * 15731u + 789221u);
const uint32_t kParticleTerm = 2u * (2u * 2u * 571u + 789221u);

class RandomKeys : public VariedPoint, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RandomKeys, SeedTheGeneratorFromMaterialObjectParticleAndSeed) {
  const KeyCase c = GetParam();
  SCOPED_TRACE(c.what);
  Set(xyz_randByMat, c.byMat);
  Set(xyz_randByObj, c.byObj);
  Set(xyz_randByPar, c.byPar);
  Set(xyz_seed, c.seed);
  Update();
  SceneNode node(7, "box");
  SimpleParticleSystem particles(std::vector<Particle>(4), 2);
  SimpleParticleSystem faceless(std::vector<Particle>(4), 0);
  Object plain;
  sc.mtlNum = 3;
  sc.SetFaceNumber(5);
  if (c.withNode) sc.SetNode(&node);
  Object* objects[] = {nullptr, &particles, &faceless, &plain};
  sc.SetEvalObject(objects[c.objectKind]);

  Point3 p;
  EXPECT_TRUE(xyz.GetPoint(sc, p));
  ExpectNear(p, expectedFor(c.key));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RandomKeys,
    ::testing::Values(
        KeyCase{"every key off: the seed alone", false, false, false, 12345, true, 1, 12345u},
        KeyCase{"another seed", false, false, false, 99, true, 1, 99u},
        KeyCase{"material", true, false, false, 12345, true, 1, 4u * 12345u},
        KeyCase{"object", false, true, false, 12345, true, 1, (1u + kNodeTerm) * 12345u},
        KeyCase{"object without a node adds nothing", false, true, false, 12345, false, 1, 12345u},
        KeyCase{"particle", false, false, true, 12345, true, 1, (1u + kParticleTerm) * 12345u},
        KeyCase{"particles that cannot tell the face's particle", false, false, true, 12345, true,
                2, 12345u},
        KeyCase{"an object that is no particle system", false, false, true, 12345, true, 3, 12345u},
        KeyCase{"no evaluated object", false, false, true, 12345, true, 0, 12345u},
        KeyCase{"all three", true, true, true, 321, true, 1,
                (4u + kNodeTerm + kParticleTerm) * 321u}));

// Every query reseeds, so draws made in between change nothing.
TEST_F(VariedPoint, EveryQueryReseeds) {
  Update();
  Point3 first, second;
  EXPECT_TRUE(xyz.GetPoint(sc, first));
  for (int i = 0; i < 5; ++i) zelkan::rand();
  zelkan::srand(777);
  EXPECT_TRUE(xyz.GetPoint(sc, second));
  EXPECT_EQ(first, second);
  EXPECT_NE(first, Point3());
}

// With the lock on the seventh draw, scaled by the X size variance, is added to each size.
TEST_F(VariedPoint, TheLockedSizeDrawMovesEverySizeAlike) {
  SetVector(xyz_offset_x2, {0, 0, 0});
  SetVector(xyz_size_x, {1, 2, 4});
  SetVector(xyz_size_x2, {0.5f, 3, 3});
  Set(xyz_randByObj, false);
  Update();
  sc.SetUVW(1, {1, 1, 1});
  Point3 p;
  EXPECT_TRUE(xyz.GetPoint(sc, p));
  const float d = 0.5f * drawAfter(h(12345u), 7);
  ExpectNear(p, {1 / (1 + d), 1 / (2 + d), 1 / (4 + d)});
}

TEST_F(VariedPoint, UnlockedSizesTakeTheirOwnDrawsFromZToX) {
  SetVector(xyz_offset_x2, {0, 0, 0});
  SetVector(xyz_size_x2, {0.25f, 0.5f, 0.75f});
  Set(xyz_lock, false);
  Set(xyz_randByObj, false);
  Update();
  sc.SetUVW(1, {1, 1, 1});
  Point3 p;
  EXPECT_TRUE(xyz.GetPoint(sc, p));
  const uint32_t s = h(12345u);
  ExpectNear(p, {1 / (1 + 0.25f * drawAfter(s, 9)), 1 / (1 + 0.5f * drawAfter(s, 8)),
                 1 / (1 + 0.75f * drawAfter(s, 7))});
}

// Render threads query at once; each thread's generator is its own, so every thread sees the
// point a lone query gives.
TEST_F(VariedPoint, ConcurrentQueriesGiveTheLoneQuerysPoint) {
  SetVector(xyz_angle_x2, {30, 30, 30});
  SetVector(xyz_size_x2, {0.5f, 0.5f, 0.5f});
  Update();
  sc.SetUVW(1, {0.3f, 0.6f, 0.9f});
  Point3 expected;
  ASSERT_TRUE(xyz.GetPoint(sc, expected));
  std::vector<std::thread> threads;
  std::vector<int> mismatches(8, 0);
  for (int& bad : mismatches) {
    threads.emplace_back([&, out = &bad] {
      TestShadeContext local;
      local.SetUVW(1, {0.3f, 0.6f, 0.9f});
      for (int i = 0; i < 2000; ++i) {
        Point3 p;
        xyz.GetPoint(local, p);
        if (!(p == expected)) ++*out;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (int bad : mismatches) EXPECT_EQ(bad, 0);
}

}  // namespace
