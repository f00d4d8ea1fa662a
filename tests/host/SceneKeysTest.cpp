/*
 * Loads scene texts whose values move over time and checks what the host makes of them. The texts
 * go through parse; accepted scenes are then sampled at chosen ticks, or saved and loaded again.
 * Frames become ticks at 4800 a second divided by the frame rate, counted from the tick of frame
 * 0, so the expected times follow from each text's render settings. Refused texts are judged by
 * the path and rule in the InputError they throw. The fixture registers SceneTestMap first, since
 * the scenes name that class.
 */
#include <gtest/gtest.h>

#include "SceneTestMap.h"
#include "host/core/InputError.h"
#include "host/scene/SceneFile.h"

// Key lists in scene files: every animatable type, the frame rate and frame 0, curve points,
// saving and the refusals.
namespace {

using zelkan::host::InputError;
using zelkan::host::Json;
using zelkan::host::Scene;
using K = KeyInterpolation;

// GoogleTest builds a new fixture for each test and calls SetUp before its body, so the class is
// registered whichever test runs first or alone.
class SceneKeys : public testing::Test {
 protected:
  void SetUp() override { SceneTestMap::Register(); }

  static Scene parse(const std::string& text) {
    return zelkan::host::parseScene(text, "keys.json");
  }
  static IParamBlock2& mainOf(const Scene& scene) { return *scene.map()->GetParamBlockByID(0); }
};

// Joins adjacent string literals, so both arguments must be literals, not variables. Commas inside
// a raw string don't split macro arguments, which lets whole JSON values be passed. The second
// argument is the main block alone.
#define MAP_WITH(render, blocks) \
  R"({"render": )" render R"(, "map": {"class": "SceneTestMap", "blocks": {"main": )" blocks "}}}"

// A key is [frame, value], with an optional name for the way into that key. In weights and palette
// one element has a key list and the other a plain value.
constexpr const char* kEveryType = MAP_WITH(R"({"frame": 3})",
                                            R"({"size": {"keys": [[0, 10], [10, 20, "smooth"]]},
        "count": {"keys": [[0, 1], [10, 9]]},
        "enabled": {"keys": [[0, true], [4, false]]},
        "tint": {"keys": [[0, [0, 0, 0]], [10, [1, 0.5, 0.25]]]},
        "fill": {"keys": [[0, [1, 1, 1]], [10, [0, 0, 0, 0.5], "step"]]},
        "offset": {"keys": [[-10, [0, 0, 0]], [10, [2, 4, 6]]]},
        "kind": {"keys": [[0, 0], [5, 2, "step"]]},
        "weights": [0.25, {"keys": [[0, 0], [20, 1]]}],
        "palette": [[1, 0, 0], {"keys": [[2, [0, 1, 0]]]}]})");

// At 30 frames a second a frame is 160 ticks; each value worked from its keys.
TEST_F(SceneKeys, EveryAnimatableTypeTakesKeys) {
  const Scene scene = parse(kEveryType);
  IParamBlock2& main = mainOf(scene);
  EXPECT_EQ(scene.render.time(), 480);
  EXPECT_FLOAT_EQ(main.GetFloat(SceneTestMap::kSize, 0), 10.0f);
  EXPECT_FLOAT_EQ(main.GetFloat(SceneTestMap::kSize, 1600), 20.0f);
  // Linear out of frame 0, smooth (flat) into frame 10: u + u^2 - u^3 at u = 1/2.
  EXPECT_FLOAT_EQ(main.GetFloat(SceneTestMap::kSize, 800), 16.25f);
  EXPECT_EQ(main.GetInt(SceneTestMap::kCount, 800), 5);
  // Frame 4 is tick 4 * 160 = 640. One tick earlier the switch still has its old value, so it
  // steps there.
  EXPECT_EQ(main.GetInt(SceneTestMap::kEnabled, 639), 1);
  EXPECT_EQ(main.GetInt(SceneTestMap::kEnabled, 640), 0);
  EXPECT_EQ(main.GetColor(SceneTestMap::kTint, 800), Color(0.5f, 0.25f, 0.125f));
  EXPECT_EQ(main.GetAColor(SceneTestMap::kFill, 1599), AColor(1, 1, 1, 1));
  EXPECT_EQ(main.GetAColor(SceneTestMap::kFill, 1600), AColor(0, 0, 0, 0.5f));
  EXPECT_EQ(main.GetPoint3(SceneTestMap::kOffset, 0), Point3(1, 2, 3));
  EXPECT_EQ(main.GetInt(SceneTestMap::kKind, 799), 0);
  EXPECT_EQ(main.GetInt(SceneTestMap::kKind, 800), 2);
  // The last argument picks the list element. Its keys span 20 frames, 3200 ticks, so tick 1600
  // gives one half; element 0 was given a plain number and stays unanimated.
  EXPECT_FLOAT_EQ(main.GetFloat(SceneTestMap::kWeights, 1600, 1), 0.5f);
  EXPECT_FALSE(main.IsAnimated(SceneTestMap::kWeights, 0));
  EXPECT_EQ(main.GetAColor(SceneTestMap::kPalette, 0, 1), AColor(0, 1, 0, 1));
  EXPECT_TRUE(main.IsAnimated(SceneTestMap::kPalette, 1));
}

// At 24 frames a second a frame is 200 ticks, and frame 0 lies at tick 100.
TEST_F(SceneKeys, FramesCountFromFrameZeroAtTheFrameRate) {
  const Scene scene = parse(MAP_WITH(R"({"frameRate": 24, "frameZeroTick": 100, "frame": 2})",
                                     R"({"size": {"keys": [[0, 0], [10, 50]]}})"));
  EXPECT_EQ(scene.render.time(), 500);
  std::vector<TrackKey<float>> keys;
  ASSERT_TRUE(mainOf(scene).GetKeys(SceneTestMap::kSize, keys));
  // Keys are stored in ticks: frame 0 is 100 and frame 10 is 100 + 10 * 200 = 2100.
  EXPECT_EQ(keys, (std::vector<TrackKey<float>>{{100, 0.0f}, {2100, 50.0f}}));
}

TEST_F(SceneKeys, SavedKeysLoadToTheSameSceneAndNameOnlyInterpolationsLeftOutOtherwise) {
  const Scene first = parse(kEveryType);
  const Json saved = zelkan::host::sceneJson(first);
  const Scene second = parse(saved.dump());
  // Compares two saves: if loading dropped or changed something the save writes, the second would
  // differ from the first.
  EXPECT_EQ(zelkan::host::sceneJson(second), saved);

  const Json& main = saved["map"]["blocks"]["main"];
  EXPECT_EQ(main["size"], Json::parse(R"({"keys": [[0, 10.0], [10, 20.0, "smooth"]]})"));
  EXPECT_EQ(main["enabled"], Json::parse(R"({"keys": [[0, true], [4, false]]})"));
  // The text gave "step" for the second key. A choice can't glide, so the save leaves the word
  // out, while "smooth" on size has to stay.
  EXPECT_EQ(main["kind"], Json::parse(R"({"keys": [[0, 0], [5, 2]]})"));
  EXPECT_EQ(main["weights"][0], 0.25);
  EXPECT_EQ(saved["render"]["frameRate"], 30.0);
  EXPECT_EQ(saved["render"]["frameZeroTick"], 0);
}

TEST_F(SceneKeys, FractionalFramesAndOtherFrameRatesSaveAndLoadOnTheSameTicks) {
  // Here a frame is no whole number of ticks: frame 3 is 480.48 ticks and is stored as 480, less 7
  // for frame 0. The save has to give frames that round back to the same ticks, so the stored keys
  // are compared.
  const Scene first = parse(MAP_WITH(R"({"frameRate": 29.97, "frameZeroTick": -7})",
                                     R"({"size": {"keys": [[0.5, 1], [3, 2], [1000.25, 3]]}})"));
  const Scene second = parse(zelkan::host::sceneJson(first).dump());
  std::vector<TrackKey<float>> before, after;
  mainOf(first).GetKeys(SceneTestMap::kSize, before);
  mainOf(second).GetKeys(SceneTestMap::kSize, after);
  EXPECT_EQ(after, before);
  // 4800 / 29.97 ticks a frame: 0.5 frames are 80.08 ticks, 1000.25 frames 160200.2.
  EXPECT_EQ(before.front().time, -7 + 80);
  EXPECT_EQ(before.back().time, -7 + 160200);
}

// The second curve gives a point as an object with a position p and a handle out. Its flags stand
// beside the keys and hold for all of them; a flag inside a key is refused, as BadKeyList shows.
constexpr const char* kMovingCurve = R"({"map": {"class": "SceneTestMap", "curves": [
    [[0, 0], {"keys": [[0, [0.5, 0]], [10, [0.5, 1], "smooth"]]}, [1, 1]],
    [[0, 0], {"keys": [[0, {"p": [0.5, 0.5], "out": [0.1, 0]}]], "bezier": true, "corner": false},
     [1, 1]]]}})";

// The middle point of curve 0 rises from (0.5, 0) at frame 0 to (0.5, 1) at frame 10.
TEST_F(SceneKeys, CurvePointsTakeKeysAndTheCurveFollowsThem) {
  const Scene scene = parse(kMovingCurve);
  const ICurve* curve = static_cast<SceneTestMap*>(scene.map())->Curve()->GetControlCurve(0);
  EXPECT_FLOAT_EQ(curve->GetValue(0, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(curve->GetValue(1600, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(curve->GetValue(1600, 0.25f), 0.5f);
  const ICurve* handles = static_cast<SceneTestMap*>(scene.map())->Curve()->GetControlCurve(1);
  const CurvePoint middle = handles->GetPoint(0, 1);
  EXPECT_EQ(middle.out, Point2(0.1f, 0.0f));
  // Equal to the bezier flag alone, so "corner": false must clear the corner flag that a point
  // otherwise gets.
  EXPECT_EQ(middle.flags, uint32_t(CURVEP_BEZIER));
}

TEST_F(SceneKeys, MovingCurvePointsSaveAndLoadTheSame) {
  const Json saved = zelkan::host::sceneJson(parse(kMovingCurve));
  EXPECT_EQ(zelkan::host::sceneJson(parse(saved.dump())), saved);
  EXPECT_EQ(saved["map"]["curves"][0][1],
            Json::parse(R"({"keys": [[0, [0.5, 0.0]], [10, [0.5, 1.0], "smooth"]],
                            "bezier": false, "corner": true})"));
}

// Laid out evenly, the second of these points once sat further right than the third was to
// go; every point must keep the place the file gives it.
TEST_F(SceneKeys, CurvePointsCrowdedAtOneEndKeepTheirPlaces) {
  const Json saved = zelkan::host::sceneJson(parse(R"({"map": {"class": "SceneTestMap",
                        "curves": [[[0, 0], [0.9, 1], [0.95, 0.5], [1, 1]], [[0, 0], [1, 1]]]}})"));
  EXPECT_EQ(saved["map"]["curves"][0],
            Json::parse("[[0.0, 0.0], [0.9, 1.0], [0.95, 0.5], [1.0, 1.0]]"));
}

// One refused text and the error it must raise. The path has to match exactly, while the rule need
// only occur within the message. The name becomes part of the test's name, so it must be unique
// and without spaces.
struct BadKeys {
  const char* name;
  const char* blocks;  // the main block, or a whole scene when it opens with "{\"map"
  const char* path;
  const char* rule;
};

// SceneKeys already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadKeyList : public SceneKeys, public testing::WithParamInterface<BadKeys> {};

TEST_P(BadKeyList, NamesThePathAndTheRule) {
  const BadKeys& c = GetParam();
  const std::string blocks = c.blocks;
  // Searching back from position 0 tests for the prefix only. Curve cases bring a whole scene
  // because curves sit beside the blocks, not in them.
  const std::string text =
      blocks.rfind("{\"map", 0) == 0
          ? blocks
          : R"({"map": {"class": "SceneTestMap", "blocks": {"main": )" + blocks + "}}}";
  try {
    parse(text);
    FAIL() << "accepted " << text;
  } catch (const InputError& e) {
    EXPECT_EQ(e.file(), "keys.json");
    EXPECT_EQ(e.place(), c.path) << e.what();
    EXPECT_NE(e.rule().find(c.rule), std::string::npos) << e.what();
  }
}

// Some refusals rest on arithmetic. Frame 5.001 is 800.16 ticks and rounds to 800, the tick of
// frame 5, so two different frames still clash. Frame 2e7 would be 3.2e9 ticks, more than a signed
// 32-bit count holds. In CurvePointsCrossAtAKey the middle point reaches x = 1 at frame 10, beyond
// the fixed point at 0.9, and the path names the later point of the pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadKeyList,
    testing::Values(
        BadKeys{"Unsorted", R"({"size": {"keys": [[10, 1], [5, 2]]}})",
                "$.map.blocks.main.size.keys[1][0]", "frame 5 must come after frame 10"},
        BadKeys{"SameFrame", R"({"size": {"keys": [[5, 1], [5, 2]]}})",
                "$.map.blocks.main.size.keys[1][0]", "must come after frame 5"},
        BadKeys{"SameTick", R"({"size": {"keys": [[5, 1], [5.001, 2]]}})",
                "$.map.blocks.main.size.keys[1][0]", "falls on the same tick as frame 5"},
        BadKeys{"WrongValueType", R"({"tint": {"keys": [[0, [1, 0, 0]], [5, 0.5]]}})",
                "$.map.blocks.main.tint.keys[1][1]", "must be"},
        BadKeys{"ValueOutOfRange", R"({"size": {"keys": [[0, 1], [5, 200]]}})",
                "$.map.blocks.main.size.keys[1][1]", "outside the range 0 to 100"},
        BadKeys{"UnknownInterpolation", R"({"size": {"keys": [[0, 1, "smoth"]]}})",
                "$.map.blocks.main.size.keys[0][2]",
                "unknown interpolation 'smoth' (nearest: smooth"},
        BadKeys{"SwitchThatGlides", R"({"enabled": {"keys": [[0, true, "linear"]]}})",
                "$.map.blocks.main.enabled.keys[0][2]", "'enabled' steps from key to key"},
        BadKeys{"ChoiceThatGlides", R"({"kind": {"keys": [[0, 1], [2, 2, "smooth"]]}})",
                "$.map.blocks.main.kind.keys[1][2]", "give \"step\""},
        BadKeys{"NotAnimatable", R"({"label": {"keys": [[0, "a"]]}})", "$.map.blocks.main.label",
                "'label' is not animatable"},
        BadKeys{"NoKeys", R"({"size": {"keys": []}})", "$.map.blocks.main.size.keys",
                "must be an array of 1 to 10000 keys"},
        BadKeys{"KeyNotAnArray", R"({"size": {"keys": [5]}})", "$.map.blocks.main.size.keys[0]",
                "a key is [frame, value]"},
        BadKeys{"FrameNotANumber", R"({"size": {"keys": [["one", 5]]}})",
                "$.map.blocks.main.size.keys[0][0]", "must be a number"},
        BadKeys{"FrameBeyondTime", R"({"size": {"keys": [[2e7, 5]]}})",
                "$.map.blocks.main.size.keys[0][0]", "lies beyond the"},
        BadKeys{"OtherMember", R"({"size": {"keys": [[0, 5]], "loop": true}})",
                "$.map.blocks.main.size.loop", "unknown"},
        BadKeys{"KeysInKeys", R"({"size": {"keys": [[0, {"keys": [[0, 1]]}]]}})",
                "$.map.blocks.main.size.keys[0][1]", "not another key list"},
        BadKeys{"CurvePointsCrossAtAKey",
                R"({"map": {"class": "SceneTestMap", "curves": [
                    [[0, 0], {"keys": [[0, [0.5, 0]], [10, [1, 1]]]}, [0.9, 1]], [[0, 0], [1, 1]]]}})",
                "$.map.curves[0][2]", "x must rise from point to point at frame 10"},
        BadKeys{"CurvePointLeavesTheRange",
                R"({"map": {"class": "SceneTestMap", "curves": [
                    [[0, 0], {"keys": [[0, [0.5, 0]], [10, [1.5, 1]]]}], [[0, 0], [1, 1]]]}})",
                "$.map.curves[0][1]", "outside the curve's range 0 to 1 at frame 10"},
        BadKeys{"CurveKeyWithFlags",
                R"({"map": {"class": "SceneTestMap", "curves": [
                    [[0, 0], {"keys": [[0, {"p": [0.5, 0], "bezier": true}]]}, [1, 1]],
                    [[0, 0], [1, 1]]]}})",
                "$.map.curves[0][1].keys[0][1].bezier", "unknown"}),
    [](const testing::TestParamInfo<BadKeys>& info) { return info.param.name; });

TEST_F(SceneKeys, FrameRateAndFrameZeroAreChecked) {
  struct Case {
    const char* render;
    const char* path;
  };
  // The last case fails on its two settings together: at 1 frame a second a frame is 4800 ticks,
  // so frame 900000 would be 4.32e9 ticks. The path names the frame, not the rate.
  for (const Case& c : {Case{R"({"frameRate": 0})", "$.render.frameRate"},
                        Case{R"({"frameRate": 5000})", "$.render.frameRate"},
                        Case{R"({"frameZeroTick": 0.5})", "$.render.frameZeroTick"},
                        Case{R"({"frameZeroTick": 2e9})", "$.render.frameZeroTick"},
                        Case{R"({"frameRate": 1, "frame": 900000})", "$.render.frame"}}) {
    const std::string text =
        std::string(R"({"render": )") + c.render + R"(, "map": {"class": "SceneTestMap"}})";
    try {
      parse(text);
      // ADD_FAILURE goes on with the loop, where FAIL would leave the remaining cases unchecked.
      ADD_FAILURE() << "accepted " << c.render;
    } catch (const InputError& e) {
      EXPECT_EQ(e.place(), c.path) << e.what();
    }
  }
}

}  // namespace
