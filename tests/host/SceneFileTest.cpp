/*
 * Drives the scene reader through `parseScene`, `loadScene`, `saveScene` and `sceneJson`, and
 * checks what comes out against literal values. Good scenes are read into parameter blocks and
 * curves, written back and rendered; bad ones must raise `InputError` with the right file, JSON
 * path and rule text. The map classes have to be registered before a scene can name them, so the
 * tests run on a fixture that does this first. One large scene text feeds the value test, the
 * round trip and the random damage test, so a change to it reaches all three. The last tests cover
 * nesting limits and file problems.
 */
#include <gtest/gtest.h>

#include "SceneTestMap.h"
#include "ScratchDirectory.h"
#include "host/bitmap/HostClasses.h"
#include "host/core/InputError.h"
#include "host/render/SceneRender.h"
#include "host/scene/SceneFile.h"

namespace {

using zelkan::host::InputError;
using zelkan::host::Scene;

// GoogleTest builds a fresh fixture and runs `SetUp` before each test and each parameterised case,
// so both registrations are repeated within one process and have to tolerate that.
class SceneFile : public testing::Test {
 protected:
  void SetUp() override {
    SceneTestMap::Register();
    zelkan::host::registerHostClasses();
  }
};

// The values here differ from the defaults where `MissingMembersTakeTheirDefaults` checks them: 48
// against a width of 256, cube against sphere, filtering off against on, size 12.5 against 25. A
// member the reader dropped would therefore show up instead of matching by luck. Keep that
// property when editing, and update the literals in the value test with it.
constexpr const char* kFullScene = R"({
  "render": {"size": "48x32", "object": "cube", "node": 42, "frame": 2.5, "filtering": false,
             "placement": {"position": [0.5, 0, 0], "rotation": [0, 0, 30], "scale": [1, 2, 1]},
             "camera": {"position": [3, -4, 2], "target": [0, 0, 0.5], "up": [0, 0, 1], "fov": 55},
             "light": {"direction": [1, -1, 1], "color": [0.9, 0.8, 0.7]}},
  "map": {"class": "SceneTestMap", "name": "outer",
          "blocks": {"main": {"size": 12.5, "count": 7, "enabled": false, "tint": [0.1, 0.2, 0.3],
                              "fill": [0.4, 0.5, 0.6], "offset": [1, -2, 3.25], "label": "hello",
                              "weights": [0.25, 0.75, 1.5], "kind": 2,
                              "palette": [[1, 0, 0], [0, 1, 0, 0.5]],
                              "child": {"class": "sceneTest", "blocks": {"main": {"size": 80}}},
                              "layers": [null, {"class": "SceneTestMap"}]},
                     "extra": {"gain": -0.5, "bias": 7}},
          "curves": [[[0, 0.25], [0.5, 1], [1, 0]],
                     [{"p": [0, 0], "out": [0.2, 0.5], "bezier": true, "corner": false},
                      {"p": [1, 1], "in": [-0.2, -0.5], "bezier": true, "corner": false}]]}
})";

// Compares against literals rather than against the writer's output, so a mistake shared by reader
// and writer cannot hide here.
TEST_F(SceneFile, ReadsEveryKindOfValueIntoTheBlocks) {
  const Scene scene = zelkan::host::parseScene(kFullScene, "full.json");
  EXPECT_EQ(scene.render.width, 48);
  EXPECT_EQ(scene.render.height, 32);
  EXPECT_EQ(scene.render.object, "cube");
  EXPECT_EQ(scene.render.nodeHandle, 42u);
  EXPECT_EQ(scene.render.time(), 400);  // 2.5 frames of 160 ticks
  EXPECT_FALSE(scene.render.filtering);
  EXPECT_EQ(scene.render.camera.fieldOfView, 55.0f);
  EXPECT_EQ(scene.render.placement.rotationDegrees, Point3(0, 0, 30));
  EXPECT_EQ(scene.render.placement.scale, Point3(1, 2, 1));
  EXPECT_EQ(scene.render.light.color, Color(0.9f, 0.8f, 0.7f));

  Texmap* map = scene.map();
  // ASSERT rather than EXPECT, because the following lines dereference the pointer; a null map has
  // to end the test here instead of crashing the whole run.
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetName(), "outer");
  // Blocks are fetched by ID while the scene addresses them by name: "main" is ID 0, and "extra"
  // is the name of both ID 1 and ID 2.
  IParamBlock2& main = *map->GetParamBlockByID(0);
  EXPECT_EQ(main.GetFloat(SceneTestMap::kSize), 12.5f);
  EXPECT_EQ(main.GetInt(SceneTestMap::kCount), 7);
  EXPECT_EQ(main.GetInt(SceneTestMap::kEnabled), 0);
  EXPECT_EQ(main.GetColor(SceneTestMap::kTint), Color(0.1f, 0.2f, 0.3f));
  // The scene gives `fill` three components, so this also fixes the rule that a missing alpha
  // becomes 1.
  EXPECT_EQ(main.GetAColor(SceneTestMap::kFill), AColor(0.4f, 0.5f, 0.6f, 1.0f));
  EXPECT_EQ(main.GetPoint3(SceneTestMap::kOffset), Point3(1, -2, 3.25f));
  EXPECT_EQ(main.GetStr(SceneTestMap::kLabel), "hello");
  ASSERT_EQ(main.Count(SceneTestMap::kWeights), 3);
  // The last argument is the entry's index in the list, counted from 0: index 2 of [0.25, 0.75,
  // 1.5] is 1.5. The argument before it is the time.
  EXPECT_EQ(main.GetFloat(SceneTestMap::kWeights, 0, 2), 1.5f);
  EXPECT_EQ(main.GetInt(SceneTestMap::kKind), 2);
  EXPECT_EQ(main.GetAColor(SceneTestMap::kPalette, 0, 1), AColor(0, 1, 0, 0.5f));
  // The child names its class as "sceneTest", not "SceneTestMap", so a non-null result with size
  // 80 shows that this spelling is accepted too.
  Texmap* child = main.GetTexmap(SceneTestMap::kChild);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetParamBlockByID(0)->GetFloat(SceneTestMap::kSize), 80.0f);
  // A null in a list of maps keeps its place: the count stays 2, entry 0 is an empty slot and the
  // map lands at entry 1.
  ASSERT_EQ(main.Count(SceneTestMap::kLayers), 2);
  EXPECT_EQ(main.GetTexmap(SceneTestMap::kLayers, 0, 0), nullptr);
  EXPECT_NE(main.GetTexmap(SceneTestMap::kLayers, 0, 1), nullptr);
  // One "extra" object in the scene fills two blocks. `gain` goes to block 1 and `bias` to block
  // 2, so the reader has to look for a parameter in both blocks that share the name.
  EXPECT_EQ(map->GetParamBlockByID(1)->GetFloat(SceneTestMap::kGain), -0.5f);
  EXPECT_EQ(map->GetParamBlockByID(2)->GetFloat(SceneTestMap::kBias), 7.0f);

  // The cast is valid because the scene's top map is of class SceneTestMap; a different class in
  // the scene text would make it undefined behaviour.
  ICurveCtl* curve = static_cast<SceneTestMap*>(map)->Curve();
  const ICurve* first = curve->GetControlCurve(0);
  ASSERT_EQ(first->GetNumPts(), 3);
  EXPECT_EQ(first->GetPoint(0, 1).p, Point2(0.5f, 1.0f));
  // A point written as a bare [x, y] pair is a corner point. The second curve uses the object
  // form, where "bezier": true with "corner": false must leave the Bezier flag alone.
  EXPECT_EQ(first->GetPoint(0, 1).flags, CURVEP_CORNER);
  EXPECT_EQ(first->GetValue(0, 0.0f), 0.25f);
  const CurvePoint smooth = curve->GetControlCurve(1)->GetPoint(0, 0);
  EXPECT_EQ(smooth.flags, CURVEP_BEZIER);
  EXPECT_EQ(smooth.out, Point2(0.2f, 0.5f));
}

// The scene goes from text to objects, to a file, and back to objects. Comparing the JSON of both
// scenes is not enough: a value the writer leaves out would be absent from both sides and still
// compare equal. The direct checks on single values and the pixel comparison cover that gap.
TEST_F(SceneFile, LoadSaveLoadKeepsEveryValueAndTheRender) {
  ScratchDirectory dir;
  dir.writeFile("first.json", kFullScene);
  Scene first = zelkan::host::loadScene(dir / "first.json");
  zelkan::host::saveScene(first, dir / "second.json");
  Scene second = zelkan::host::loadScene(dir / "second.json");
  EXPECT_EQ(zelkan::host::sceneJson(second), zelkan::host::sceneJson(first));
  // `bias` lives in the second of the two blocks named "extra", so this catches a writer that
  // saves just the first block of a shared name.
  EXPECT_EQ(zelkan::host::sceneJson(second)["map"]["blocks"]["extra"]["bias"], 7.0);
  // Floats written as their shortest decimal read back bit for bit.
  EXPECT_EQ(second.map()->GetParamBlockByID(0)->GetColor(SceneTestMap::kTint),
            Color(0.1f, 0.2f, 0.3f));
  // Both renders use the same default options and are compared pixel for pixel without a
  // tolerance, so any value changed by the round trip that affects the picture fails the test.
  zelkan::host::TileRenderOptions options;
  EXPECT_EQ(zelkan::host::renderScene(first, 0, zelkan::host::Aov::Color, options).pixels(),
            zelkan::host::renderScene(second, 0, zelkan::host::Aov::Color, options).pixels());
}

TEST_F(SceneFile, ListChoicesTakeTheTextTheirRolloutShows) {
  const Scene scene = zelkan::host::parseScene(
      R"({"map": {"class": "Bitmap", "blocks": {"bitmap": {"filtering": "None"}}}})", "text.json");
  // The text is stored as the entry's number: "None" given for "filtering" reads back as 2 from
  // parameter 8 of block 0.
  EXPECT_EQ(scene.map()->GetParamBlockByID(0)->GetInt(8), 2);
}

// The scene holds nothing but a class name, so the render settings and the block values must come
// from defaults. The literals pin those defaults: changing one in the host changes what existing
// short scenes mean.
TEST_F(SceneFile, MissingMembersTakeTheirDefaults) {
  const Scene scene = zelkan::host::parseScene(R"({"map": {"class": "SceneTestMap"}})", "min.json");
  EXPECT_EQ(scene.render.width, 256);
  EXPECT_EQ(scene.render.object, "sphere");
  EXPECT_TRUE(scene.render.filtering);
  EXPECT_EQ(scene.map()->GetParamBlockByID(0)->GetFloat(SceneTestMap::kSize), 25.0f);
}

// One refused scene. `path` is compared whole, while `rule` need only occur somewhere in the
// message, so wording around the fragment may change freely.
struct BadScene {
  // Becomes the last part of the test's name, so it must be unique in the table and hold just
  // letters, digits or underscores, as GoogleTest requires.
  const char* name;
  const char* text;
  // Empty when the text is refused while still being read as JSON, before there is a document to
  // point into; "$" is the top value itself.
  const char* path;  // the JSON path the message must name
  const char* rule;  // a fragment of the rule
};

// Deriving from `SceneFile` brings its `SetUp` along, so the classes are registered for these
// cases as well.
class BadSceneFile : public SceneFile, public testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneFile, NamesTheFileThePathAndTheRule) {
  const BadScene& c = GetParam();
  try {
    zelkan::host::parseScene(c.text, "bad.json");
    // FAIL records the failure and returns, so a scene that is wrongly accepted never passes
    // silently. An exception of another type is not caught below and also fails the case.
    FAIL() << "accepted " << c.text;
  } catch (const InputError& e) {
    EXPECT_EQ(e.file(), "bad.json");
    EXPECT_EQ(e.place(), c.path) << e.what();
    EXPECT_NE(e.rule().find(c.rule), std::string::npos) << e.what();
  }
}

// Wraps the text of a "blocks" object into a whole scene by joining adjacent string literals, so
// the argument must itself be a literal; a variable would not compile. `MAP(R"({"main": {}})")`
// gives {"map": {"class": "SceneTestMap", "blocks": {"main": {}}}}.
#define MAP(blocks) R"({"map": {"class": "SceneTestMap", "blocks": )" blocks "}}"

// Neighbouring cases often sit on two sides of one boundary. 1e999 overflows even a double and is
// refused while reading, with no path; 1e300 fits a double but not a float, so it is refused
// later, with the path of its component. Indices in paths count from 0: in `CurveFalling` the x
// values run 0, 0.6, 0.4, so the third point is at fault and the path ends in [2]. The two camera
// cases leave out the target and so depend on its default being the origin.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneFile,
    testing::Values(
        BadScene{"InvalidJson", R"({"map": )", "", "invalid JSON"},
        BadScene{"NanLiteral", MAP(R"({"main": {"size": NaN}})"), "", "invalid JSON"},
        BadScene{"InfiniteNumber", MAP(R"({"main": {"size": 1e999}})"), "", "number overflow"},
        BadScene{"BeyondFloat", MAP(R"({"main": {"offset": [1e300, 0, 0]}})"),
                 "$.map.blocks.main.offset[0]", "too large for a float"},
        BadScene{"NotAnObject", "[1, 2]", "$", "must be an object"},
        BadScene{"NoMap", R"({"render": {}})", "$", "needs a \"map\""},
        BadScene{"UnknownTopMember", R"({"mapp": {}})", "$.mapp", "nearest: map"},
        BadScene{"UnknownClass", R"({"map": {"class": "Marble"}})", "$.map.class",
                 "unknown map class 'Marble' (known: "},
        BadScene{"MisspeltClass", R"({"map": {"class": "SceneTstMap"}})", "$.map.class",
                 "unknown map class 'SceneTstMap' (nearest: SceneTestMap)"},
        BadScene{"ClassNotText", R"({"map": {"class": 7}})", "$.map.class", "must be a string"},
        BadScene{"UnknownBlock", MAP(R"({"mian": {}})"), "$.map.blocks.mian", "nearest: main"},
        BadScene{"UnknownParameter", MAP(R"({"main": {"sise": 1}})"), "$.map.blocks.main.sise",
                 "unknown parameter 'sise' of block 'main' (nearest: size"},
        BadScene{"WrongType", MAP(R"({"main": {"size": "big"}})"), "$.map.blocks.main.size",
                 "must be a number, not a string"},
        BadScene{"OutOfRange", MAP(R"({"main": {"size": 150}})"), "$.map.blocks.main.size",
                 "150 is outside the range 0 to 100 of 'size'"},
        BadScene{"FractionalInt", MAP(R"({"main": {"count": 2.5}})"), "$.map.blocks.main.count",
                 "whole number"},
        BadScene{"BoolAsNumber", MAP(R"({"main": {"enabled": 1}})"), "$.map.blocks.main.enabled",
                 "true or false"},
        BadScene{"ShortColor", MAP(R"({"main": {"tint": [1, 0]}})"), "$.map.blocks.main.tint",
                 "[r, g, b]"},
        BadScene{"AlphaOnPlainColor", MAP(R"({"main": {"tint": [1, 0, 0, 1]}})"),
                 "$.map.blocks.main.tint", "[r, g, b]"},
        BadScene{"ColorComponent", MAP(R"({"main": {"tint": [1, "x", 0]}})"),
                 "$.map.blocks.main.tint[1]", "must be a number"},
        BadScene{"ListNotArray", MAP(R"({"main": {"weights": 1}})"), "$.map.blocks.main.weights",
                 "is a list"},
        BadScene{"FixedListLength", MAP(R"({"main": {"palette": [[1, 1, 1]]}})"),
                 "$.map.blocks.main.palette", "exactly 2 entries"},
        BadScene{"NodeParameter", MAP(R"({"main": {"target": 1}})"), "$.map.blocks.main.target",
                 "unknown parameter"},
        BadScene{"SubMapUnknownClass", MAP(R"({"main": {"child": {"class": "Wood"}}})"),
                 "$.map.blocks.main.child.class", "unknown map class 'Wood'"},
        BadScene{
            "SubMapInList",
            MAP(R"({"main": {"layers": [{"class": "SceneTestMap", "blocks": {"main": {"size": -1}}}]}})"),
            "$.map.blocks.main.layers[0].blocks.main.size", "outside the range"},
        BadScene{"SharedBlockName", MAP(R"({"extra": {"gian": 1}})"), "$.map.blocks.extra.gian",
                 "(nearest: gain, bias)"},
        BadScene{"QuotedOddKey", MAP(R"({"main": {"my size": 1}})"),
                 "$.map.blocks.main[\"my size\"]", "unknown parameter"},
        BadScene{"CurveCount",
                 R"({"map": {"class": "SceneTestMap", "curves": [[[0, 0], [1, 1]]]}})",
                 "$.map.curves", "array of 2 curve(s)"},
        BadScene{"CurveTooShort",
                 R"({"map": {"class": "SceneTestMap", "curves": [[[0, 0]], [[0, 0], [1, 1]]]}})",
                 "$.map.curves[0]", "2 to 1000 points"},
        BadScene{
            "CurveFalling",
            R"({"map": {"class": "SceneTestMap", "curves": [[[0, 0], [0.6, 1], [0.4, 1]], [[0, 0], [1, 1]]]}})",
            "$.map.curves[0][2]", "x must rise"},
        BadScene{
            "CurveOutsideRange",
            R"({"map": {"class": "SceneTestMap", "curves": [[[0, 0], [1.5, 1]], [[0, 0], [1, 1]]]}})",
            "$.map.curves[0][1]", "outside the curve's range 0 to 1"},
        BadScene{
            "CurvePointMember",
            R"({"map": {"class": "SceneTestMap", "curves": [[{"p": [0, 0], "smooth": 1}, [1, 1]], [[0, 0], [1, 1]]]}})",
            "$.map.curves[0][0].smooth", "unknown member"},
        BadScene{"CurvesOnMapWithout", R"({"map": {"class": "Bitmap", "curves": []}})",
                 "$.map.curves", "has no curves"},
        BadScene{
            "UnknownEntry",
            R"({"map": {"class": "Bitmap", "blocks": {"bitmap": {"filtering": "Sumed Area"}}}})",
            "$.map.blocks.bitmap.filtering",
            "unknown entry 'Sumed Area' of 'filtering' (nearest: Summed Area)"},
        BadScene{"EntriesNotShown", MAP(R"({"main": {"kind": "Second"}})"),
                 "$.map.blocks.main.kind", "entries of 'kind' are not known; give an index"},
        BadScene{"TextForPlainInt", MAP(R"({"main": {"count": "three"}})"),
                 "$.map.blocks.main.count", "must be a number, not a string"},
        BadScene{"SizeZero", R"({"render": {"size": [0, 10]}, "map": {"class": "SceneTestMap"}})",
                 "$.render.size", "at least 1"},
        BadScene{"SizeNegative",
                 R"({"render": {"size": "-5x10"}, "map": {"class": "SceneTestMap"}})",
                 "$.render.size", "at least 1"},
        BadScene{"SizeHuge",
                 R"({"render": {"size": [100000, 100000]}, "map": {"class": "SceneTestMap"}})",
                 "$.render.size", "too large"},
        BadScene{"UnknownObject",
                 R"({"render": {"object": "teapot"}, "map": {"class": "SceneTestMap"}})",
                 "$.render.object", "unknown sample object 'teapot'"},
        BadScene{
            "CameraOnTarget",
            R"({"render": {"camera": {"position": [0, 0, 0]}}, "map": {"class": "SceneTestMap"}})",
            "$.render.camera", "same point"},
        BadScene{
            "CameraUpAlongView",
            R"({"render": {"camera": {"position": [0, 0, 5], "up": [0, 0, 1]}}, "map": {"class": "SceneTestMap"}})",
            "$.render.camera.up", "parallel"},
        BadScene{"FieldOfView",
                 R"({"render": {"camera": {"fov": 180}}, "map": {"class": "SceneTestMap"}})",
                 "$.render.camera.fov", "outside the range"},
        BadScene{
            "ZeroLight",
            R"({"render": {"light": {"direction": [0, 0, 0]}}, "map": {"class": "SceneTestMap"}})",
            "$.render.light.direction", "must not be zero"},
        BadScene{
            "ZeroScale",
            R"({"render": {"placement": {"scale": [1, 0, 1]}}, "map": {"class": "SceneTestMap"}})",
            "$.render.placement.scale[1]", "must not be (nearly) zero"},
        BadScene{"HugeFrame", R"({"render": {"frame": 1e300}, "map": {"class": "SceneTestMap"}})",
                 "$.render.frame", "outside the range"}),
    [](const testing::TestParamInfo<BadScene>& info) { return info.param.name; });

// Damaged copies of a good scene (bytes changed, dropped or repeated at pseudo-random places)
// are either still valid or refused with an InputError: never another exception or a crash.
TEST_F(SceneFile, DamagedScenesAreRefusedCleanly) {
  const std::string good = kFullScene;
  // A fixed seed makes the same 400 damaged texts on each run, so a failure can be repeated.
  // Changing the seed, the scene text or the order of the `next()` calls produces a different set.
  uint32_t state = 12345;
  auto next = [&state] {
    // Unsigned arithmetic wraps modulo 2^32, which this linear congruential generator relies on.
    state = state * 1664525u + 1013904223u;
    // Drops the low eight bits, which repeat with very short periods in such a generator; the
    // lowest one simply alternates. Without the shift, the small remainders taken below would
    // follow a visible pattern.
    return state >> 8;
  };
  // Mostly characters that mean something in JSON, including pieces of numbers and of true, false
  // and null, so that a replacement tends to disturb the structure.
  const char replacements[] = "{}[]\",:0-9.eE+naNtrufls ";
  int refused = 0;
  for (int trial = 0; trial < 400; ++trial) {
    std::string text = good;
    // Makes one to three edits, each applied to the result of the one before.
    for (int edits = 1 + int(next() % 3); edits > 0; --edits) {
      const size_t at = next() % text.size();
      switch (next() % 3) {
        case 0:
          // `sizeof` counts the terminating zero of the array, hence the minus one that keeps it
          // from being picked.
          text[at] = replacements[next() % (sizeof replacements - 1)];
          break;
        case 1:
          // Removes 1 to 8 characters; `erase` stops at the end of the text when fewer remain.
          text.erase(at, 1 + next() % 8);
          break;
        // Repeats up to 8 characters in place. `substr` makes a copy first, so the insertion does
        // not read from the string it is changing.
        default:
          text.insert(at, text.substr(at, 1 + next() % 8));
      }
      // The next edit takes a remainder by `text.size()`, which must not be zero.
      if (text.empty()) text = "{";
    }
    // Acceptance is not a failure here, since some edits, such as one inside the "hello" label,
    // leave a valid scene. An exception other than `InputError` escapes and fails the test.
    try {
      zelkan::host::parseScene(text, "damaged.json");
    } catch (const InputError& e) {
      ++refused;
      EXPECT_EQ(e.file(), "damaged.json");
      EXPECT_FALSE(e.rule().empty());
    }
  }
  // Guards the test itself: if more than three quarters of the texts were not refused, the damage
  // would be too mild to exercise the error paths.
  EXPECT_GT(refused, 300);
}

// Nests maps through their `child` parameter. Each round opens three objects, the map, its blocks
// and "main", which is why three braces close it; 200 rounds inside the top object make 601 levels
// of JSON.
TEST_F(SceneFile, DeepNestingIsRefusedNotRecursedWithoutEnd) {
  std::string text = R"({"map": )";
  const int depth = 200;
  for (int i = 0; i < depth; ++i)
    text += R"({"class": "SceneTestMap", "blocks": {"main": {"child": )";
  text += "null";
  for (int i = 0; i < depth; ++i) text += "}}}";
  text += "}";
  try {
    zelkan::host::parseScene(text, "deep.json");
    FAIL();
  } catch (const InputError& e) {
    EXPECT_NE(e.rule().find("nest deeper than 64"), std::string::npos) << e.what();
  }
}

// {"render": [[[...]]], "map": null} with the arrays nested `levels` deep below the top object.
std::string sceneWithNestedRender(int levels) {
  // For `levels` 2 this gives {"render": [[]], "map": null}. The top object counts as a level too,
  // so the whole text is `levels` + 1 deep.
  return R"({"render": )" + std::string(size_t(levels), '[') + std::string(size_t(levels), ']') +
         R"(, "map": null})";
}

// Values nested 100000 deep once overflowed the stack while the parsed document was copied;
// they are refused while the text is read. Nesting up to the limit is read on.
TEST_F(SceneFile, ValuesNestedBeyondTheLimitAreRefusedWhileReading) {
  const int limit = zelkan::host::kMaxSceneNesting;
  // Tests a depth far past the limit and the first one past it: `limit` arrays inside the top
  // object make `limit` + 1 levels.
  for (const int levels : {100000, limit}) {
    try {
      zelkan::host::parseScene(sceneWithNestedRender(levels), "nested.json");
      FAIL() << levels;
    } catch (const InputError& e) {
      // The empty place shows that the refusal came during reading, before any member was looked
      // at.
      EXPECT_EQ(e.place(), "") << levels;
      EXPECT_EQ(e.rule(), "values nest deeper than " + std::to_string(limit) + " levels") << levels;
    }
  }
  // With `limit` - 1 arrays the text is exactly `limit` levels deep and gets through the reader.
  // It is still refused, but now at "$.render", where an array stands in place of an object; that
  // path is the proof that reading finished.
  try {
    zelkan::host::parseScene(sceneWithNestedRender(limit - 1), "nested.json");
    FAIL();
  } catch (const InputError& e) {
    EXPECT_EQ(e.place(), "$.render") << e.what();
  }
}

// Covers a path that does not exist and one that is a directory, which need separate messages.
TEST_F(SceneFile, FileProblemsNameTheFile) {
  ScratchDirectory dir;
  std::filesystem::create_directory(dir / "folder.json");
  for (const auto& [name, rule] :
       {std::pair{"absent.json", "no such file"}, std::pair{"folder.json", "is a directory"}}) {
    try {
      zelkan::host::loadScene(dir / name);
      FAIL() << name;
    } catch (const InputError& e) {
      // `loadScene` reports the path as the caller gave it, directory included, whereas
      // `parseScene` reports the label passed as its second argument.
      EXPECT_EQ(e.file(), (dir / name).string());
      EXPECT_NE(e.rule().find(rule), std::string::npos) << e.what();
    }
  }
}

}  // namespace
