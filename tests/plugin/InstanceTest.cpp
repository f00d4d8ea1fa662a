/*
 * Loads the library that hands out every class and checks the maps its descriptors make. The
 * parameterised tests run once for each index of kEveryClass: they look up the descriptor, create
 * a map, put it in a holder and compare its class or its evaluation. Maps that are to be evaluated
 * are first updated at time 0. A last test evaluates the library's noise map beside the one linked
 * into this program and expects equal colours.
 */
#include <gtest/gtest.h>

#include "maps/noise/ZelkanNoiseClassDesc.h"
#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"
#include "sdk/Interval.h"
#include "sdk/Reference.h"
#include "sdk/Texmap.h"
#include "tests/plugin/ClassTable.h"
#include "tests/plugin/PluginModule.h"
#include "tests/support/TestShadeContext.h"

namespace {

// A map made by a descriptor of the library, held as the host holds it.
class LibraryInstanceTest : public ::testing::TestWithParam<int> {
 protected:
  // create() updates the map at time 0, so the core interface is set to the same time first.
  LibraryInstanceTest() { GetCOREInterface()->SetTime(0); }

  // Gives null when the descriptor makes nothing or something other than a Texmap, so callers
  // assert on the result. The map is in the holder before its update.
  Texmap* create(ClassDesc2* cd) {
    auto* map = dynamic_cast<Texmap*>(cd->Create(false));
    holder.Set(map);
    Interval valid = FOREVER;
    if (map != nullptr) map->Update(0, valid);
    return map;
  }

  // Members are destroyed in reverse order, so the holder lets go of the map while the library's
  // code is still loaded. Swapping the two would unload that code first.
  PluginModule library{kNoiseEveryClassLibrary};
  ReferenceHolder holder;
};

TEST_P(LibraryInstanceTest, CreatesAMapOfTheDescribedClass) {
  ASSERT_TRUE(library.loaded());
  ClassDesc2* cd = library.classDesc(GetParam());
  ASSERT_NE(cd, nullptr);
  Texmap* map = create(cd);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->ClassID(), cd->ClassID());
  EXPECT_EQ(map->SuperClassID(), kTexmapSuperClass);
}

TEST_P(LibraryInstanceTest, CreatesAMapWhileASceneLoads) {
  ASSERT_TRUE(library.loaded());
  ClassDesc2* cd = library.classDesc(GetParam());
  ASSERT_NE(cd, nullptr);
  // The result is checked before the cast, so a failed creation is told apart from an object of
  // another type.
  Animatable* made = cd->Create(true);
  ASSERT_NE(made, nullptr);
  holder.Set(dynamic_cast<Texmap*>(made));
  EXPECT_EQ(made->ClassID(), cd->ClassID());
}

TEST_P(LibraryInstanceTest, EvaluatesMonoAsTheMeanOfItsColour) {
  ASSERT_TRUE(library.loaded());
  Texmap* map = create(library.classDesc(GetParam()));
  ASSERT_NE(map, nullptr);
  TestShadeContext sc;
  for (const Point3& p : {Point3(0.3f, 0.7f, 0.1f), Point3(-2.5f, 4.0f, 13.0f)}) {
    sc.SetP(p);
    sc.SetPObj(p);
    const AColor c = map->EvalColor(sc);
    // The factor is the float nearest to one third: a colour of (0.3, 0.6, 0.9) has to give a mono
    // value of about 0.6. EXPECT_FLOAT_EQ leaves room for a few units of rounding.
    EXPECT_FLOAT_EQ(map->EvalMono(sc), (c.r + c.g + c.b) * 0.33333334f);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, LibraryInstanceTest,
                         ::testing::Range(0, static_cast<int>(kEveryClass.size())));

// The library's noise map evaluates as the noise map built into this program does.
TEST(LibraryNoiseMap, EvaluatesAsTheNoiseMapItself) {
  GetCOREInterface()->SetTime(0);
  PluginModule library{kNoiseEveryClassLibrary};
  ASSERT_TRUE(library.loaded());
  // Both holders are declared after the library, so the loaded map is released before the library
  // is closed.
  ReferenceHolder loadedHolder(dynamic_cast<Texmap*>(library.classDesc(0)->Create(false)));
  ReferenceHolder ownHolder(dynamic_cast<Texmap*>(GetZelkanNoiseDesc()->Create(false)));
  auto* loaded = dynamic_cast<Texmap*>(loadedHolder.Get());
  auto* own = dynamic_cast<Texmap*>(ownHolder.Get());
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(own, nullptr);
  Interval valid = FOREVER;
  loaded->Update(0, valid);
  own->Update(0, valid);
  TestShadeContext sc;
  sc.filterMaps = false;
  TestShadeContext origin;
  origin.filterMaps = false;
  // This context never gets a position, so its colour is the reference value for the count of
  // differing points below.
  const float atOrigin = own->EvalColor(origin).r;
  int differing = 0;
  // Steps of 0.25 are exact in binary, so the loop visits nine points, the last at x = 1. At x = 0
  // the point is (0, 0, 0.5).
  for (float x = -1.0f; x <= 1.0f; x += 0.25f) {
    sc.SetP(Point3(x, 0.37f * x, 0.5f - x));
    const AColor a = loaded->EvalColor(sc);
    const AColor b = own->EvalColor(sc);
    // The comparison is exact, without a tolerance, because both maps are expected to do the same
    // arithmetic.
    EXPECT_EQ(a.r, b.r);
    EXPECT_EQ(a.g, b.g);
    EXPECT_EQ(a.b, b.b);
    EXPECT_EQ(a.a, b.a);
    if (a.r != atOrigin) ++differing;
  }
  // The points lie in different places of the pattern.
  EXPECT_GT(differing, 0);
}

}  // namespace
