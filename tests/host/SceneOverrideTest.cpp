/*
 * Runs zelkan commands with --set and compares the results with those of scenes edited by hand.
 * Accepted changes are judged mainly by output bytes: the --set run must match the edited file's
 * run and differ from a run of the unchanged scene. Refused ones are judged by the exact text of
 * the error. The two parameter tables work from kNoise, whose text must keep the fragments that
 * the first table searches for. Files go into a scratch directory held by the test itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ScratchDirectory.h"

namespace {

// A small noise scene; the edited copies below change one place of it by hand.
constexpr const char* kNoise = R"({
  "render": {"size": [24, 16], "object": "sphere",
             "camera": {"position": [0, -4, 1.5], "target": [0, 0, 0], "up": [0, 0, 1], "fov": 40}},
  "map": {"class": "ZelkanNoise",
          "blocks": {"params": {"size": 0.35, "fractalType": "None", "noise_function": 0,
                                "levels": {"keys": [[0, 2], [30, 6]]},
                                "color1": [0.1, 0.2, 0.4],
                                "color2": {"keys": [[0, [1, 1, 1]], [30, [0.9, 0.5, 0.1]]]}}}}
})";

// Changes only the first match, so the searched text must be long enough to hit the right place:
// "size" alone would find the render size, "size": 0.35 finds the noise size. When nothing
// matches, a failure is recorded and the text comes back unchanged; ASSERT can't be used in a
// function that returns a value.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// One change told twice, for the command line and for the file. The wording may differ, as when an
// entry is named in one and numbered in the other, but the scene must not.
struct SetCase {
  const char* name;
  std::vector<std::string> command;  // up to the subcommand's options, without scene and output
  std::vector<std::string> sets;     // --set arguments
  std::string from, to;              // the same change made in the file
  const char* output;                // the output file's name
};

// GoogleTest finds this through the type's namespace. The suite has no name generator, so its
// tests are only numbered and the case name shows up through this function.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class SetOption : public testing::TestWithParam<SetCase> {
 protected:
  // Belongs to the fixture object, which GoogleTest makes anew for each case, so the fixed file
  // names below don't meet those of another case.
  ScratchDirectory dir;
};

// A scene given --set writes the very bytes the scene edited by hand at that place writes, and
// not those of the scene left as it was.
TEST_P(SetOption, GivesTheSameBytesAsTheEditedFile) {
  const SetCase& c = GetParam();
  dir.writeFile("scene.json", kNoise);
  dir.writeFile("edited.json", replaced(kNoise, c.from, c.to));
  // Runs the case's command once and returns the bytes it wrote. With one change the arguments
  // come out as --quiet render SCENE -o OUTPUT --set PATH=VALUE; an empty list of changes leaves
  // the scene as the file has it.
  const auto outputOf = [&](const std::string& scene, const std::string& name,
                            const std::vector<std::string>& sets) {
    std::vector<std::string> args = c.command;
    args.insert(args.end(), {(dir / scene).string(), "-o", (dir / name).string()});
    for (const std::string& set : sets) args.insert(args.end(), {"--set", set});
    const RunResult r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return fileBytes(dir / name);
  };
  const std::string set = outputOf("scene.json", std::string("set.") + c.output, c.sets);
  const std::string edited = outputOf("edited.json", std::string("edited.") + c.output, {});
  const std::string plain = outputOf("scene.json", std::string("plain.") + c.output, {});
  // Two empty outputs would be equal, so this ends the test before the comparison can pass on
  // them.
  ASSERT_FALSE(set.empty());
  EXPECT_EQ(set, edited);
  // Without this, a change that doesn't show in the output would pass even if --set were ignored.
  EXPECT_NE(set, plain);
}

// Some cases hold a rule of their own. Of the two render.size values the later one counts, so the
// picture is 20 by 12. In keys[1][1][0] the indexes pick the second key, its value and the first
// component; --time 30 is given because the first key's frame would show nothing of that change.
// WholeSubMap writes the class in lower case on the command line and as ZelkanWood in the file, so
// case must not matter there. A leading $. is optional.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetOption,
    testing::Values(
        SetCase{"RenderNumber",
                {"--quiet", "render"},
                {"map.blocks.params.size=0.9"},
                "\"size\": 0.35",
                "\"size\": 0.9",
                "png"},
        // An entry by its text, as the file may give it; the edited file gives its index
        // (Turbulence is the third entry of the fractal layerings).
        SetCase{"BakeEntryByText",
                {"--quiet", "bake", "--size", "16"},
                {"$.map.blocks.params.fractalType=Turbulence"},
                "\"fractalType\": \"None\"",
                "\"fractalType\": 2",
                "png"},
        // "Worley" is the short text of "Worley (Voronoi)", the seventh noise function.
        SetCase{"RenderEntryByShortText",
                {"--quiet", "render"},
                {"map.blocks.params.noise_function=Worley"},
                "\"noise_function\": 0",
                "\"noise_function\": 6",
                "exr"},
        SetCase{"RenderSettingsTwice",
                {"--quiet", "render"},
                {"render.camera.fov=60", "render.size=[8, 8]", "render.size=[20, 12]"},
                "\"size\": [24, 16], \"object\": \"sphere\",\n"
                "             \"camera\": {\"position\": [0, -4, 1.5], \"target\": [0, 0, 0], "
                "\"up\": [0, 0, 1], \"fov\": 40}",
                "\"size\": [20, 12], \"object\": \"sphere\",\n"
                "             \"camera\": {\"position\": [0, -4, 1.5], \"target\": [0, 0, 0], "
                "\"up\": [0, 0, 1], \"fov\": 60}",
                "png"},
        SetCase{"KeyValueAtItsFrame",
                {"--quiet", "render", "--time", "30"},
                {"map.blocks.params.color2.keys[1][1][0]=0.2"},
                "[30, [0.9, 0.5, 0.1]]",
                "[30, [0.2, 0.5, 0.1]]",
                "png"},
        SetCase{"ArrayElement",
                {"--quiet", "render"},
                {"map.blocks.params.color1[2]=0.9"},
                "[0.1, 0.2, 0.4]",
                "[0.1, 0.2, 0.9]",
                "png"},
        // A member the file leaves out is added, the blocks on the way to it too.
        SetCase{"NewMemberInANewBlock",
                {"--quiet", "render"},
                {"map.blocks.Mapping.xyz_offset_x=0.5"},
                "\"blocks\": {",
                "\"blocks\": {\"Mapping\": {\"xyz_offset_x\": 0.5}, ",
                "png"},
        SetCase{
            "WholeSubMap",
            {"--quiet", "render"},
            {R"(map.blocks.params.map1={"class": "zelkanwood", "blocks": {"params": {"size": 0.1}}})",
             "map.blocks.params.map1Enabled=true"},
            "\"color1\": [0.1, 0.2, 0.4]",
            "\"color1\": [0.1, 0.2, 0.4], \"map1\": {\"class\": \"ZelkanWood\", \"blocks\": "
            "{\"params\": {\"size\": 0.1}}}, \"map1Enabled\": true",
            "png"},
        SetCase{"Save",
                {"save"},
                {"map.blocks.params.levels.keys[0][1]=3"},
                "[0, 2]",
                "[0, 3]",
                "json"}));

// One argument the command must refuse. The message is matched in full, so rewording an error in
// the host means updating its case.
struct RefusedSet {
  const char* name;
  std::string set;
  std::string message;  // the whole error line, "@" standing for the scratch directory
};

void PrintTo(const RefusedSet& c, std::ostream* os) { *os << c.name; }

class RefusedSetOption : public testing::TestWithParam<RefusedSet> {
 protected:
  ScratchDirectory dir;
};

// A --set that cannot be taken stops the command with one line naming where and why, and
// nothing is written.
TEST_P(RefusedSetOption, NamesThePathAndTheRuleAndWritesNothing) {
  dir.writeFile("noise.json", kNoise);
  const RunResult r = run({"render", (dir / "noise.json").string(), "-o",
                           (dir / "out.png").string(), "--set", GetParam().set});
  EXPECT_EQ(r.status, 1);
  // inDirectory works on a list, hence the one-element list and [0]. Comparing the whole error
  // output, newline included, also shows that no second line follows.
  EXPECT_EQ(r.err, inDirectory({GetParam().message}, dir.path())[0] + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "out.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSetOption,
    testing::Values(
        RefusedSet{"UnknownParameter", "map.blocks.params.sise=1",
                   "zelkan: error: @/noise.json: $.map.blocks.params.sise: unknown parameter "
                   "'sise' of block 'params' (nearest: size)"},
        RefusedSet{"UnknownBlock", "map.blocks.parms.size=1",
                   "zelkan: error: @/noise.json: $.map.blocks.parms: unknown block 'parms' of "
                   "class 'ZelkanNoise' (nearest: params)"},
        RefusedSet{"UnknownTopMember", "rendr.size=[4, 4]",
                   "zelkan: error: @/noise.json: $.rendr: unknown member 'rendr' (nearest: "
                   "render)"},
        RefusedSet{"QuotedName", R"(map.blocks["par ams"].size=1)",
                   "zelkan: error: @/noise.json: $.map.blocks[\"par ams\"]: unknown block 'par "
                   "ams' of class 'ZelkanNoise' (nearest: params)"},
        RefusedSet{"OutOfRange", "map.blocks.params.levels.keys[0][1]=25",
                   "zelkan: error: @/noise.json: $.map.blocks.params.levels.keys[0][1]: 25 is "
                   "outside the range 1 to 20 of 'levels'"},
        RefusedSet{"TextWhereANumberGoes", "map.blocks.params.size=big",
                   "zelkan: error: @/noise.json: $.map.blocks.params.size: must be a number, not "
                   "a string"},
        RefusedSet{"UnknownEntry", "map.blocks.params.fractalType=Turbulance",
                   "zelkan: error: @/noise.json: $.map.blocks.params.fractalType: unknown entry "
                   "'Turbulance' of 'fractalType' (nearest: Turbulence)"},
        RefusedSet{"InsideANumber", "map.blocks.params.size.low=1",
                   "zelkan: error: @/noise.json: $.map.blocks.params.size: is a number, so --set "
                   "cannot reach 'low' inside it"},
        RefusedSet{"IndexOfAnObject", "map.blocks[0]=1",
                   "zelkan: error: @/noise.json: $.map.blocks: is an object, not an array, so it "
                   "has no [0]"},
        RefusedSet{"PastTheEnd", "map.blocks.params.color1[3]=1",
                   "zelkan: error: @/noise.json: $.map.blocks.params.color1[3]: is past the end "
                   "of the array, which holds 3 entries"},
        RefusedSet{"IndexOfAMissingList", "map.blocks.params.colorMap[0]=1",
                   "zelkan: error: @/noise.json: $.map.blocks.params.colorMap: is not in the scene "
                   "file, so it has no [0]; set it whole"},
        RefusedSet{"NoValue", "map.blocks.params.size",
                   "zelkan: error: --set: 'map.blocks.params.size': is not PATH=VALUE"},
        RefusedSet{"EmptyName", "map..size=1",
                   "zelkan: error: --set: 'map..size=1': a member name is missing after the '.' "
                   "at character 4"},
        RefusedSet{"WholeScene", "$={}",
                   "zelkan: error: --set: '$={}': --set changes a value inside the scene, not "
                   "all of it"},
        RefusedSet{"UnclosedBracket", "map.blocks[2=1",
                   "zelkan: error: --set: 'map.blocks[2=1': the '[' at character 11 is not "
                   "closed"},
        RefusedSet{"BadIndex", "map.blocks[x]=1",
                   "zelkan: error: --set: 'map.blocks[x]=1': [x] is neither an index nor a "
                   "quoted name"},
        RefusedSet{"NumberBeyondADouble", "map.blocks.params.size=1e999",
                   "zelkan: error: --set: invalid JSON: number overflow parsing '1e999' at "
                   "$.map.blocks.params.size"},
        RefusedSet{"KeyTwiceInTheValue", R"(map.blocks={"params": {}, "params": {}})",
                   "zelkan: error: --set: $.map.blocks.params: appears a second time in its "
                   "object; give each key once"},
        RefusedSet{"ControlBytesShownEscaped", "map.blocks.params.\x1b[2J=1",
                   "zelkan: error: --set: 'map.blocks.params.\\u001b[2J=1': the '[' at character "
                   "20 is not closed"}));

// A value nests no deeper than a scene file may, counted from where it is put.
TEST(SetOptionLimits, ValuesNestNoDeeperThanAScene) {
  ScratchDirectory dir;
  dir.writeFile("noise.json", kNoise);
  // Builds a name out of nested arrays: nested(2) gives map.name=[[]].
  const auto nested = [](int levels) {
    return "map.name=" + std::string(size_t(levels), '[') + std::string(size_t(levels), ']');
  };
  // The value sits two levels down (map, name): 998 levels of its own reach the limit of 1000.
  const RunResult within = run({"render", (dir / "noise.json").string(), "-o",
                                (dir / "out.png").string(), "--set", nested(998)});
  // This run fails too, but for the value's type: the depth was accepted, and only then is the
  // name required to be a string.
  EXPECT_EQ(within.err, "zelkan: error: " + (dir / "noise.json").string() +
                            ": $.map.name: must be a string, not an array\n");
  // One level more makes 999 + 2 = 1001, and now the depth is reported instead of the type.
  const RunResult beyond = run({"render", (dir / "noise.json").string(), "-o",
                                (dir / "out.png").string(), "--set", nested(999)});
  EXPECT_EQ(beyond.err, "zelkan: error: --set: values nest deeper than 1000 levels\n");
}

// --set takes one value each time: the scene file after it is not taken for a second one.
TEST(SetOptionLimits, TakesOneValueEachTime) {
  ScratchDirectory dir;
  dir.writeFile("noise.json", kNoise);
  // The scene path comes right after a --set on purpose. An option that took every following word
  // would swallow it and leave the command without a scene.
  const RunResult r =
      run({"--quiet", "render", "--set", "render.size=[4, 4]", "--set", "render.object=plane",
           (dir / "noise.json").string(), "-o", (dir / "out.png").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir / "out.png"));
}

// The key editor picture of a gradient scene given --set is that of the scene edited so.
TEST(SetOptionCommands, KeysPictureIsThatOfTheEditedScene) {
  ScratchDirectory dir;
  const std::string example = std::string(ZELKAN_SOURCE_DIR) + "/examples/gradient_radial.json";
  // ordered_json keeps the members in the example's order, so the edited copy differs in content
  // only by the colour set below.
  nlohmann::ordered_json scene = nlohmann::ordered_json::parse(std::ifstream(example));
  scene["map"]["blocks"]["params"]["colors"][2] = {0.1, 0.9, 0.2, 1};
  dir.writeFile("edited.json", scene.dump());
  ASSERT_EQ(run({"keys", example, "-o", (dir / "set.png").string(), "--set",
                 "map.blocks.params.colors[2]=[0.1, 0.9, 0.2, 1]"})
                .status,
            0);
  ASSERT_EQ(
      run({"keys", (dir / "edited.json").string(), "-o", (dir / "edited.png").string()}).status, 0);
  ASSERT_EQ(run({"keys", example, "-o", (dir / "plain.png").string()}).status, 0);
  EXPECT_EQ(fileBytes(dir / "set.png"), fileBytes(dir / "edited.png"));
  // Shows that the colour is visible in the key editor at all; otherwise the equality above could
  // hold for a --set that did nothing.
  EXPECT_NE(fileBytes(dir / "set.png"), fileBytes(dir / "plain.png"));
}

// With no scene file, the path in --set has nothing to point into. That has to be an error, not a
// silently dropped option.
TEST(SetOptionCommands, EditWithoutASceneHasNothingToSet) {
  const RunResult r = run({"edit", "--set", "render.object=cube"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "zelkan: error: --set: changes a scene file's values; name the scene to edit\n");
}

}  // namespace
