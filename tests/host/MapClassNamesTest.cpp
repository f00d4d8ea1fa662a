/*
 * Checks how a typed map class name finds its class: in any case when one class fits, by exact
 * spelling when two differ only in case, and with suggestions when none fits. The fixture fills
 * the class factory once with the host's classes and two stub descriptors, and its tests then go
 * through direct lookup, scene parsing and the command line. The stubs stay registered for every
 * later test of the suite, so expectations about the known classes have to hold with them present.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ScratchDirectory.h"
#include "host/bitmap/HostClasses.h"
#include "host/core/InputError.h"
#include "host/scene/MapClasses.h"
#include "host/scene/NearestNames.h"
#include "host/scene/SceneFile.h"
#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"

namespace {

using zelkan::host::findMapClass;
using zelkan::host::unknownMapClassRule;

// A class registered only to be found by name: it makes no map.
class NamedOnly : public ClassDesc2 {
 public:
  // Keeps the pointer, not a copy of the text, so the name has to outlive the descriptor; the
  // twins pass string literals.
  NamedOnly(const char* name, unsigned id) : name_(name), id_(id) {}
  bool IsPublic() override { return false; }
  Animatable* Create(bool) override { return nullptr; }
  const char* ClassName() override { return name_; }
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  // The second half of the id is what tells the twins apart: 1 for one, 2 for the other.
  Class_ID ClassID() override { return Class_ID(0x7e57ca5e, id_); }
  const char* Category() override { return ""; }

 private:
  const char* name_;
  unsigned id_;
};

// Two classes whose names differ only in case.
NamedOnly& upperTwin() {
  // A function-local static keeps one address until the program ends, so the pointer given to the
  // factory stays valid and can be compared with what a lookup returns.
  static NamedOnly twin("CaseTwin", 1);
  return twin;
}
NamedOnly& lowerTwin() {
  static NamedOnly twin("caseTwin", 2);
  return twin;
}

class MapClassNames : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    zelkan::host::registerHostClasses();
    ClassFactory& factory = GetCOREInterface()->GetClassFactory();
    factory.Register(&upperTwin());
    factory.Register(&lowerTwin());
  }
};

TEST_F(MapClassNames, AreMatchedIgnoringCaseWhenOnlyOneClassFits) {
  ClassDesc2* noise = findMapClass("ZelkanNoise");
  // Without this stop, a failed lookup would let the loop below pass by comparing null with null.
  ASSERT_NE(noise, nullptr);
  for (const char* name : {"zelkannoise", "ZELKANNOISE", "zelkanNoise"}) {
    EXPECT_EQ(findMapClass(name), noise) << name;
  }
  // The bitmap map by its internal name, in another case.
  EXPECT_EQ(findMapClass("bitmaptexture"), findMapClass("Bitmap"));
}

TEST_F(MapClassNames, ThatDifferOnlyInCaseAreFoundByTheExactNameAndRefusedOtherwise) {
  EXPECT_EQ(findMapClass("CaseTwin"), &upperTwin());
  EXPECT_EQ(findMapClass("caseTwin"), &lowerTwin());
  // Fits neither twin exactly and both when case is ignored, so the answer is null rather than
  // whichever was registered first.
  EXPECT_EQ(findMapClass("casetwin"), nullptr);
  try {
    zelkan::host::parseScene(R"({"map": {"class": "CASETWIN"}})", "twins.json");
    ADD_FAILURE() << "an ambiguous class name was taken";
  } catch (const zelkan::host::InputError& e) {
    EXPECT_STREQ(e.what(),
                 "twins.json: $.map.class: map class 'CASETWIN' could be any of CaseTwin, "
                 "caseTwin, whose names differ only in case; give the name exactly");
  }
}

TEST_F(MapClassNames, UnknownOnesAreAnsweredWithTheNearestNames) {
  struct Case {
    const char* typed;
    const char* rule;
  };
  // "Wod" is seven letters short of "ZelkanWood" but only one short of its ending "Wood", so
  // comparing whole names alone would not show how near it is.
  const Case cases[] = {
      // A slip in the whole name, a letter swap, and a short form of a longer name.
      {"ZelkanWod", "unknown map class 'ZelkanWod' (nearest: ZelkanWood)"},
      {"Nosie", "unknown map class 'Nosie' (nearest: ZelkanNoise)"},
      {"Wod", "unknown map class 'Wod' (nearest: ZelkanWood)"},
      {"gradiant", "unknown map class 'gradiant' (nearest: ZelkanGradient)"},
  };
  for (const Case& c : cases) EXPECT_EQ(unknownMapClassRule(c.typed), c.rule);
  // Nothing near: every name is listed.
  const std::string far = unknownMapClassRule("Marble");
  // Finding the text at position 0 means the message starts with it; the rest of the list is left
  // open, so classes listed later do not matter.
  EXPECT_EQ(far.rfind("unknown map class 'Marble' (known: Bitmap, BitmapTexture, ZelkanNoise, ", 0),
            0u)
      << far;
}

TEST(NearestNames, OfAVeryLongNameAreNoneAndComeAtOnce) {
  // 1 << 20 is 1,048,576 characters, all the same letter as the candidate "x", which still must
  // not count as near.
  const std::string typed(1 << 20, 'x');
  EXPECT_TRUE(zelkan::host::nearestNames(typed, {"size", "levels", "x"}).empty());
}

TEST_F(MapClassNames, InAnyCaseRenderTheSameBytes) {
  ScratchDirectory dir;
  const auto scene = [](const std::string& name) {
    return R"({"render": {"size": [16, 16]}, "map": {"class": ")" + name +
           R"(", "blocks": {"params": {"size": 0.3}}}})";
  };
  dir.writeFile("exact.json", scene("ZelkanNoise"));
  dir.writeFile("lower.json", scene("zelkannoise"));
  for (const char* name : {"exact", "lower"}) {
    const std::string file = std::string(name);
    ASSERT_EQ(run({"--quiet", "render", (dir / (file + ".json")).string(), "-o",
                   (dir / (file + ".png")).string()})
                  .status,
              0);
  }
  // Whole files are compared, not just pixels, so a PNG that recorded the typed class name or its
  // scene's file name would fail here.
  EXPECT_EQ(fileBytes(dir / "exact.png"), fileBytes(dir / "lower.png"));
}

TEST_F(MapClassNames, DescribeTellsWhereEachClassComesFrom) {
  const RunResult list = run({"describe"});
  ASSERT_EQ(list.status, 0) << list.err;
  // The padding between columns is part of the match, so a change of column width fails this too.
  EXPECT_NE(list.out.find("ZelkanNoise              ZelkanNoise              3D Maps          "
                          "built into zelkan\n"),
            std::string::npos)
      << list.out;
  // Typed in lower case, while the heading expected below has the class's own spelling.
  const RunResult one = run({"describe", "zelkanwood"});
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out.rfind("ZelkanWood (internal name ZelkanWood)\n", 0), 0u) << one.out;
  EXPECT_NE(one.out.find("\n  library: built into zelkan\n"), std::string::npos) << one.out;
}

}  // namespace
