#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/TestShadeContext.h"

namespace {

// Maps are only compared by address here; distinct addresses stand for distinct maps.
struct FakeMaps {
  char storage[200] = {};
  Texmap* operator[](int i) { return reinterpret_cast<Texmap*>(&storage[i]); }
};

TEST(ShadeCache, AnswersOnlyWhatWasPutForThatMap) {
  TestShadeContext sc;
  FakeMaps maps;
  AColor c;
  EXPECT_FALSE(sc.GetCache(maps[0], c));
  sc.PutCache(maps[0], AColor(0.1f, 0.2f, 0.3f, 0.4f));
  ASSERT_TRUE(sc.GetCache(maps[0], c));
  EXPECT_EQ(c, AColor(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_FALSE(sc.GetCache(maps[1], c));

  sc.PutCache(maps[0], AColor(1, 1, 1, 1));  // a later result replaces the earlier one
  ASSERT_TRUE(sc.GetCache(maps[0], c));
  EXPECT_EQ(c, AColor(1, 1, 1, 1));
}

TEST(ShadeCache, ColoursFloatsAndVectorsAreKeptApart) {
  TestShadeContext sc;
  FakeMaps maps;
  sc.PutCache(maps[0], AColor(0.5f, 0.5f, 0.5f, 1.0f));
  float f = -1.0f;
  Point3 v;
  EXPECT_FALSE(sc.GetCache(maps[0], f));
  EXPECT_FALSE(sc.GetCache(maps[0], v));
  sc.PutCache(maps[0], 0.75f);
  sc.PutCache(maps[0], Point3(1, 2, 3));
  ASSERT_TRUE(sc.GetCache(maps[0], f));
  EXPECT_EQ(f, 0.75f);
  ASSERT_TRUE(sc.GetCache(maps[0], v));
  EXPECT_EQ(v, Point3(1, 2, 3));
  AColor c;
  ASSERT_TRUE(sc.GetCache(maps[0], c));
  EXPECT_EQ(c, AColor(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST(ShadeCache, ForgottenWhenTheShadingPointChanges) {
  TestShadeContext sc;
  FakeMaps maps;
  sc.PutCache(maps[0], AColor(1, 0, 0, 1));
  sc.PutCache(maps[0], 0.5f);
  sc.PutCache(maps[0], Point3(0, 0, 1));
  sc.ResetCache();
  AColor c;
  float f;
  Point3 v;
  EXPECT_FALSE(sc.GetCache(maps[0], c));
  EXPECT_FALSE(sc.GetCache(maps[0], f));
  EXPECT_FALSE(sc.GetCache(maps[0], v));

  // The test context treats a new point as a new sample.
  sc.PutCache(maps[0], AColor(1, 0, 0, 1));
  sc.SetP({1, 2, -3});
  EXPECT_FALSE(sc.GetCache(maps[0], c));
}

TEST(ShadeCache, MoreMapsThanSlotsKeepsTheEarliestAndComputesTheRestAgain) {
  TestShadeContext sc;
  FakeMaps maps;
  constexpr int kMaps = 200;  // far more than a shading point's cache holds
  for (int i = 0; i < kMaps; ++i) sc.PutCache(maps[i], float(i));
  float f = -1.0f;
  ASSERT_TRUE(sc.GetCache(maps[0], f));
  EXPECT_EQ(f, 0.0f);
  EXPECT_FALSE(sc.GetCache(maps[kMaps - 1], f));
  sc.PutCache(maps[0], 42.0f);  // an existing entry still takes new results
  ASSERT_TRUE(sc.GetCache(maps[0], f));
  EXPECT_EQ(f, 42.0f);
}

// The slots of a new context hold nothing, whatever the key (a null map included), and a copy
// of a context answers what the original was given.
TEST(ShadeCache, ANewContextAnswersNothingAndACopyKeepsWhatWasPut) {
  TestShadeContext fresh;
  AColor c;
  float f;
  Point3 v;
  EXPECT_FALSE(fresh.GetCache(nullptr, c));
  EXPECT_FALSE(fresh.GetCache(nullptr, f));
  EXPECT_FALSE(fresh.GetCache(nullptr, v));
  FakeMaps maps;
  fresh.PutCache(maps[3], AColor(0.25f, 0.5f, 0.75f, 1.0f));
  fresh.PutCache(maps[4], 0.125f);
  const TestShadeContext copy(fresh);
  TestShadeContext copied(copy);
  ASSERT_TRUE(copied.GetCache(maps[3], c));
  EXPECT_EQ(c, AColor(0.25f, 0.5f, 0.75f, 1.0f));
  ASSERT_TRUE(copied.GetCache(maps[4], f));
  EXPECT_EQ(f, 0.125f);
  EXPECT_FALSE(copied.GetCache(maps[3], v));
  EXPECT_FALSE(copied.GetCache(nullptr, c));
}

TEST(ShadeContext, GBufferIdGoesToTheOutput) {
  TestShadeContext sc;
  sc.SetGBufferID(7);
  EXPECT_EQ(sc.out.gbufId, 7);
}

TEST(ShadeOutput, ResetClearsAndLimitsTheElementCount) {
  ShadeOutput out;
  out.c = Color(1, 1, 1);
  out.ior = 2.0f;
  out.gbufId = 3;
  out.flags = 1;
  out.elementVals[0] = Color(1, 0, 0);
  out.Reset(2);
  EXPECT_EQ(out.c, Color());
  EXPECT_EQ(out.t, Color());
  EXPECT_EQ(out.ior, 1.0f);
  EXPECT_EQ(out.gbufId, 0);
  EXPECT_EQ(out.flags, 0u);
  EXPECT_EQ(out.nElements, 2);
  EXPECT_EQ(out.elementVals[0], Color());
  out.Reset(kMaxRenderElements + 5);
  EXPECT_EQ(out.nElements, kMaxRenderElements);
  out.Reset(-1);
  EXPECT_EQ(out.nElements, 0);
}

void expectNear(const Point3& actual, const Point3& expected, float tolerance = 1e-6f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(ShadeContext, ReflectVectorMirrorsTheViewAboutTheNormal) {
  TestShadeContext sc;
  sc.SetViewVector({0, 0, -1});
  sc.SetNormals({0, 0.6f, 0.8f});
  // V - 2 (V.N) N with V.N = -0.8: (0,0,-1) + 1.6 (0,0.6,0.8) = (0, 0.96, 0.28).
  expectNear(sc.ReflectVector(), {0, 0.96f, 0.28f});
}

TEST(ShadeContext, RefractVectorFollowsSnellsLaw) {
  struct Case {
    const char* name;
    Point3 view;
    bool backFace;
    Point3 expected;
  };
  // Normal (0,0,1), index 1.5. sin of the incidence angle is view.x; the refracted ray has
  // sin = view.x / 1.5 entering and view.x * 1.5 leaving, and z = -sqrt(1 - sin^2).
  const Case cases[] = {
      {"straight on", {0, 0, -1}, false, {0, 0, -1}},
      {"entering", {0.6f, 0, -0.8f}, false, {0.4f, 0, -std::sqrt(1.0f - 0.16f)}},
      {"leaving", {0.6f, 0, -0.8f}, true, {0.9f, 0, -std::sqrt(1.0f - 0.81f)}},
      // sin 0.8 * 1.5 > 1: the light cannot leave and is reflected.
      {"total internal reflection", {0.8f, 0, -0.6f}, true, {0.8f, 0, 0.6f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestShadeContext sc;
    sc.SetNormals({0, 0, 1});
    sc.SetViewVector(c.view);
    sc.backFace = c.backFace;
    expectNear(sc.RefractVector(1.5f), c.expected, 2e-6f);
  }
}

TEST(ShadeContext, NeutralAnswersOfTheBaseQueries) {
  TestShadeContext sc;
  sc.SetNormals({0, 1, 0});
  EXPECT_EQ(sc.GNormal(), Point3(0, 1, 0));
  sc.SetNormal({1, 0, 0});  // a bump changes the normal but not the unbumped one
  EXPECT_EQ(sc.Normal(), Point3(1, 0, 0));
  EXPECT_EQ(sc.OrigNormal(), Point3(0, 1, 0));
  sc.SetView({0, 1, 0});
  EXPECT_EQ(sc.OrigView(), Point3(0, 1, 0));
  EXPECT_EQ(sc.CamPos(), Point3());
  EXPECT_EQ(sc.ProjType(), PROJ_PERSPECTIVE);
  Color bg(1, 1, 1), transparency(1, 1, 1);
  sc.GetBGColor(bg, transparency, true);
  EXPECT_EQ(bg, Color());
  EXPECT_EQ(transparency, Color());
}

}  // namespace
