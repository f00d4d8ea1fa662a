/*
 * Drives the edit server over HTTP as its page would and checks the answers against the scene held
 * by the session in the same process. A test usually reads the state, takes a control's ref from
 * it, posts an edit, slot, navigation or mouse request, then compares the session's scene or a
 * freshly read state. State answers are snapshots, so a test reads a new one wherever it needs the
 * effect of a post. The server runs on its own thread over a temporary folder, which keeps saves
 * away from the examples. Version, dirty flag and undo steps are checked along the way, since the
 * page relies on them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/image/PngFile.h"
#include "host/render/SceneRender.h"
#include "host/scene/SceneFile.h"
#include "tests/edit/EditFixture.h"

namespace edittest {
namespace {

using zelkan::host::loadScene;
using zelkan::host::sceneJson;

// Control ids of the noise map's "Parameters" rollout.
constexpr int kSizeEdit = 1050, kSizeSpinner = 1049, kNoiseTypeList = 1003;
constexpr int kPhaseEdit = 1055, kF1Edit = 1065;
constexpr int kWorley = 6;  // "Worley (Voronoi)" in the noise type list

// Binary mode keeps line endings as they are, so two files can be compared byte for byte. A path
// that cannot be opened gives an empty string, not an error.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns a copy, so the result outlives the temporary that sceneJson hands in. The three keys
// must exist, because operator[] on a const Json does not add missing ones.
Json paramsOf(const Json& scene) { return scene["map"]["blocks"]["params"]; }

// SetUp runs before each test, so each one edits and saves its own copy of the example and starts
// with size 0.45 and an empty undo history.
class NoiseEditing : public EditServerTest {
 protected:
  void SetUp() override { start("noise_fbm.json"); }
};

TEST_F(NoiseEditing, StateShowsTheRolloutsOfTheMap) {
  const Json s = state();
  EXPECT_EQ(s["file"], "noise_fbm.json");
  EXPECT_EQ(s["tree"]["class"], "ZelkanNoise");
  bool captionShown = false;
  // The caption is searched by kind and text over all rollouts; once found, the flag stays true
  // whatever follows.
  for (const Json& rollout : s["rollouts"]) {
    for (const Json& control : rollout["controls"]) {
      captionShown =
          captionShown || (control["kind"] == "static" && control["text"] == "Noise Type:");
    }
  }
  EXPECT_TRUE(captionShown);
  const Json list = controlOf(s, refOf(s, kNoiseTypeList));
  EXPECT_EQ(list["kind"], "list");
  EXPECT_EQ(list["selection"], 1);
  // Entries count from zero, so kWorley serves both as the index here and as the value a select
  // action posts.
  EXPECT_EQ(list["items"][size_t(kWorley)], "Worley (Voronoi)");
  const Json spinner = controlOf(s, refOf(s, kSizeSpinner));
  EXPECT_EQ(spinner["kind"], "spinner");
  EXPECT_FLOAT_EQ(spinner["value"].get<float>(), 0.45f);
  // A spinner names its edit field by ref. The page needs this link to show both as one value.
  EXPECT_EQ(spinner["edit"], refOf(s, kSizeEdit));
  // Dialog units to pixels: the size field sits at (28, 12) units, 36 x 12 units large.
  const Json edit = controlOf(s, refOf(s, kSizeEdit));
  // Integer arithmetic is part of the expectation: x is 28 * 3 / 2 = 42, y is 12 * 13 / 8 = 156 /
  // 8 = 19 with the half dropped, and the width is 36 * 3 / 2 = 54.
  EXPECT_EQ(edit["x"], 28 * 3 / 2);
  EXPECT_EQ(edit["y"], 12 * 13 / 8);
  EXPECT_EQ(edit["w"], 36 * 3 / 2);
}

TEST_F(NoiseEditing, EditsGoThroughTheRolloutAndUndoRestoresTheScene) {
  // The whole scene is kept, not just the size, so that the comparison after the undos would also
  // catch a side change left behind in another parameter.
  const Json original = sceneJson(session->scene());
  const Json before = state();
  auto res =
      post("/api/edit", {{"ref", refOf(before, kSizeSpinner)}, {"action", "spin"}, {"value", 2.5}});
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200) << res->body;
  EXPECT_GT(Json::parse(res->body)["version"].get<int>(), before["version"].get<int>());
  EXPECT_FLOAT_EQ(paramsOf(sceneJson(session->scene()))["size"].get<float>(), 2.5f);
  const Json after = state();
  // The spin was sent to the spinner, yet the text of its edit field must follow, formatted
  // without trailing zeros.
  EXPECT_EQ(controlOf(after, refOf(after, kSizeEdit))["text"], "2.5");
  EXPECT_TRUE(after["dirty"]);
  EXPECT_TRUE(after["canUndo"]);

  // A type action carries its value as text, a spin action as a number. Neither request names a
  // gesture, so they stay two separate undo steps.
  res = post("/api/edit", {{"ref", refOf(after, kSizeEdit)}, {"action", "type"}, {"value", "7"}});
  ASSERT_EQ(res->status, 200) << res->body;
  EXPECT_FLOAT_EQ(paramsOf(sceneJson(session->scene()))["size"].get<float>(), 7.0f);

  // The size went 0.45, 2.5, 7. The first undo leads back to 2.5, the second to the loaded scene.
  ASSERT_EQ(post("/api/undo", Json::object())->status, 200);
  EXPECT_FLOAT_EQ(paramsOf(sceneJson(session->scene()))["size"].get<float>(), 2.5f);
  ASSERT_EQ(post("/api/undo", Json::object())->status, 200);
  EXPECT_EQ(sceneJson(session->scene()), original);
  // Dirty follows the content: a scene undone to its saved state counts as unsaved no longer,
  // although edits have taken place.
  EXPECT_FALSE(state()["dirty"]);
  ASSERT_EQ(post("/api/redo", Json::object())->status, 200);
  EXPECT_FLOAT_EQ(paramsOf(sceneJson(session->scene()))["size"].get<float>(), 2.5f);
}

TEST_F(NoiseEditing, ADraggedSpinnerIsOneUndoStep) {
  const Json original = sceneJson(session->scene());
  // One ref serves all four posts, so refs have to stay valid while values change, as they must
  // during a drag on the page.
  const std::string spinner = refOf(state(), kSizeSpinner);
  // The shared gesture name merges the four changes into one step. The size ends at 0.8, and a
  // single undo must skip 0.7, 0.6 and 0.5 and land on the original 0.45.
  for (double v : {0.5, 0.6, 0.7, 0.8}) {
    ASSERT_EQ(
        post("/api/edit", {{"ref", spinner}, {"action", "spin"}, {"value", v}, {"gesture", "g1"}})
            ->status,
        200);
  }
  EXPECT_FLOAT_EQ(paramsOf(sceneJson(session->scene()))["size"].get<float>(), 0.8f);
  ASSERT_EQ(post("/api/undo", Json::object())->status, 200);
  EXPECT_EQ(sceneJson(session->scene()), original);
}

TEST_F(NoiseEditing, PickingANoiseTypeGreysAsTheMapsRulesSay) {
  Json s = state();
  EXPECT_FALSE(controlOf(s, refOf(s, kF1Edit))["enabled"]);
  ASSERT_EQ(post("/api/edit",
                 {{"ref", refOf(s, kNoiseTypeList)}, {"action", "select"}, {"value", kWorley}})
                ->status,
            200);
  // Enabled flags belong to the snapshot, so the state is read again after the pick. Worley
  // enables the F1 field, greyed until now, and greys the phase field.
  s = state();
  EXPECT_TRUE(controlOf(s, refOf(s, kF1Edit))["enabled"]);
  EXPECT_FALSE(controlOf(s, refOf(s, kPhaseEdit))["enabled"]);
  // A greyed control takes no edit.
  auto res = post("/api/edit", {{"ref", refOf(s, kPhaseEdit)}, {"action", "type"}, {"value", "3"}});
  EXPECT_EQ(res->status, 400);
  // The refusal repeats the ref, which lets the page put the message beside the right control.
  EXPECT_EQ(Json::parse(res->body)["ref"], refOf(s, kPhaseEdit));
}

// Bad values are refused with a message naming the rule and the control, and change nothing.
TEST_F(NoiseEditing, BadValuesAreRefusedBesideTheirControl) {
  const Json s = state();
  const std::string spinner = refOf(s, kSizeSpinner), edit = refOf(s, kSizeEdit);
  // Each row is one request with the exact status and message expected. Spins send numbers and
  // typed values send text, so "2" is wrong for a spinner although it reads as a number. A
  // well-formed ref to a missing control gives 404, while a ref of the wrong shape gives 400.
  struct Case {
    const char* label;
    Json request;
    int status;
    const char* message;
  } cases[] = {
      {"beyond the range",
       {{"ref", spinner}, {"action", "spin"}, {"value", 2e6}},
       400,
       "2e+06 is outside the range 0 to 1e+06 of 'size'"},
      {"below the range",
       {{"ref", edit}, {"action", "type"}, {"value", "-1"}},
       400,
       "-1 is outside the range 0 to 1e+06 of 'size'"},
      {"no number",
       {{"ref", edit}, {"action", "type"}, {"value", "abc"}},
       400,
       "'abc' is not a number of 'size'"},
      {"infinite",
       {{"ref", edit}, {"action", "type"}, {"value", "inf"}},
       400,
       "'inf' is not a number of 'size'"},
      {"a text for a spinner",
       {{"ref", spinner}, {"action", "spin"}, {"value", "2"}},
       400,
       "the value must be a number"},
      {"unknown action",
       {{"ref", spinner}, {"action", "paint"}},
       400,
       "unknown action 'paint' (spin, type, select, click, color)"},
      {"list entry out of range",
       {{"ref", refOf(s, kNoiseTypeList)}, {"action", "select"}, {"value", 99}},
       400,
       "99 is not an entry of this list"},
      {"unknown control",
       {{"ref", "0.9999"}, {"action", "click"}},
       404,
       "rollout 0 has no control 9999"},
      {"malformed ref",
       {{"ref", "size"}, {"action", "click"}},
       400,
       "a control is named ROLLOUT.CONTROL, not 'size'"},
      {"no ref", {{"action", "click"}}, 400, "the request needs a text \"ref\""},
  };
  for (const Case& c : cases) {
    auto res = post("/api/edit", c.request);
    // A failed connection yields an empty result, so this has to stop the test before res is
    // dereferenced. The label tells which row failed.
    ASSERT_TRUE(res) << c.label;
    EXPECT_EQ(res->status, c.status) << c.label;
    const Json body = Json::parse(res->body);
    EXPECT_EQ(body["error"], c.message) << c.label;
  }
  // The checks come after the whole table: an unchanged version shows that none of the refused
  // requests was counted as an edit, and the size is still the example's 0.45.
  EXPECT_EQ(state()["version"], s["version"]);
  EXPECT_FLOAT_EQ(paramsOf(sceneJson(session->scene()))["size"].get<float>(), 0.45f);
}

TEST_F(NoiseEditing, SavedSceneIsWhatSaveWritesAndRendersAsThePreview) {
  const Json s = state();
  ASSERT_EQ(post("/api/edit", {{"ref", refOf(s, kSizeSpinner)}, {"action", "spin"}, {"value", 0.3}})
                ->status,
            200);
  // Object and frame are changed through a request of their own, so the save has to bring together
  // edits of the map and of the render settings.
  ASSERT_EQ(post("/api/render-settings", {{"object", "cube"}, {"frame", 4}})->status, 200);
  auto saved = post("/api/save", {{"file", "edited.json"}});
  ASSERT_EQ(saved->status, 200) << saved->body;
  // Saving under a new name moves the session to that file, and the scene counts as saved from
  // then on.
  EXPECT_EQ(state()["file"], "edited.json");
  EXPECT_FALSE(state()["dirty"]);

  // The same edits by hand, written back by the host's own save.
  Json byHand = Json::parse(fileText(examplesDir() / "noise_fbm.json"), nullptr, true, false);
  byHand["map"]["blocks"]["params"]["size"] = 0.3;
  byHand["render"]["object"] = "cube";
  byHand["render"]["frame"] = 4;
  // The hand-edited JSON goes through the host's parser and writer, so both files get the same
  // layout and the texts can be compared byte for byte.
  zelkan::host::Scene edited = zelkan::host::parseScene(byHand.dump(), "by hand");
  zelkan::host::saveScene(edited, root / "by_hand.json");
  EXPECT_EQ(fileText(root / "edited.json"), fileText(root / "by_hand.json"));

  auto preview = get("/api/preview.png?view=object&output=color&width=96&height=80");
  ASSERT_EQ(preview->status, 200) << preview->body;
  EXPECT_EQ(preview->get_header_value("Content-Type"), "image/png");
  // The comparison image comes from the file just saved, not from the session, so a value lost in
  // saving would show up as a different picture.
  zelkan::host::Scene reloaded = loadScene(root / "edited.json");
  // The preview's size came from its query and is not in the file, so it is set here to the same
  // 96 x 80.
  reloaded.render.width = 96;
  reloaded.render.height = 80;
  const zelkan::host::Image rendered =
      zelkan::host::renderScene(reloaded, reloaded.render.time(), zelkan::host::Aov::Color, {});
  // Encoded bytes are compared, so pixels, bit depth and encoder settings must all agree, and
  // rendering the same scene twice must give the same result.
  EXPECT_EQ(preview->body, zelkan::host::pngBytes(rendered, zelkan::host::PngDepth::Eight));
}

TEST_F(NoiseEditing, PreviewsOfAnOlderVersionAreRefused) {
  const int version = state()["version"];
  // The version just read is still the current one, so the preview is answered; after the edit
  // below the very same request gets 409.
  EXPECT_EQ(get("/api/preview.png?width=16&height=16&version=" + std::to_string(version))->status,
            200);
  ASSERT_EQ(
      post("/api/edit", {{"ref", refOf(state(), kSizeSpinner)}, {"action", "spin"}, {"value", 1}})
          ->status,
      200);
  auto stale = get("/api/preview.png?width=16&height=16&version=" + std::to_string(version));
  EXPECT_EQ(stale->status, 409);
  // These queries name no version, so the 400 comes from the bad size, view or output and not from
  // a stale version.
  for (const char* bad : {"width=0&height=16", "width=4096&height=16", "width=abc&height=16",
                          "view=side", "output=depth"}) {
    auto res = get(std::string("/api/preview.png?") + bad);
    EXPECT_EQ(res->status, 400) << bad;
    EXPECT_TRUE(Json::parse(res->body).contains("error")) << bad;
  }
}

TEST_F(NoiseEditing, AnotherTabHearsOfAnEditAtOnce) {
  const Json before = state();
  const int version = before["version"];
  // The request is built before the thread starts, because state and the wait below use the
  // fixture's one client.
  const std::string edit =
      Json{{"ref", refOf(before, kSizeSpinner)}, {"action", "spin"}, {"value", 3}}.dump();
  // The pause gives the wait request time to arrive first, so the edit normally finds it pending.
  // The second client stands for the other tab, as the fixture's own is blocked in the wait.
  std::thread editor([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    httplib::Client other("127.0.0.1", server->port());
    auto res = other.Post("/api/edit", pageHeaders(), edit, "application/json");
    EXPECT_TRUE(res && res->status == 200);
  });
  auto res = get("/api/wait?version=" + std::to_string(version));
  // The join comes before the ASSERT: an early return with the thread still joinable would end the
  // whole program, and the thread uses locals of this test by reference.
  editor.join();
  ASSERT_EQ(res->status, 200);
  EXPECT_GT(Json::parse(res->body)["version"].get<int>(), version);
}

TEST_F(NoiseEditing, SlotsTakeNewMapsCopiesAndAreCleared) {
  const Json s = state();
  ASSERT_GT(s["tree"]["slots"].size(), 1u);
  // An empty slot is still listed, with a null map.
  EXPECT_TRUE(s["tree"]["slots"][0]["map"].is_null());
  ASSERT_EQ(post("/api/slot",
                 {{"path", Json::array()}, {"slot", 0}, {"action", "new"}, {"class", "ZelkanWood"}})
                ->status,
            200);
  Json after = state();
  EXPECT_EQ(after["tree"]["slots"][0]["map"]["class"], "ZelkanWood");
  // A path is a list of slot numbers from the root map down: {0} is the map in the root's slot 0,
  // and the empty array is the root itself.
  ASSERT_EQ(post("/api/navigate", {{"path", {0}}})->status, 200);
  after = state();
  EXPECT_EQ(after["path"], Json::array({0}));
  // The breadcrumb includes the root, so one level down it has two entries, and one again after
  // going back.
  EXPECT_EQ(after["breadcrumb"].size(), 2u);
  EXPECT_EQ(after["breadcrumb"][1]["class"], "ZelkanWood");
  EXPECT_NE(rolloutDialogs(after), rolloutDialogs(s));
  ASSERT_EQ(post("/api/navigate", {{"path", Json::array()}})->status, 200);
  EXPECT_EQ(rolloutDialogs(state()), rolloutDialogs(s));
  EXPECT_EQ(state()["breadcrumb"].size(), 1u);

  ASSERT_EQ(
      post("/api/slot", {{"path", Json::array()}, {"slot", 1}, {"action", "copy"}, {"from", {0}}})
          ->status,
      200);
  const Json scene = sceneJson(session->scene());
  // Slots 0 and 1 are stored as map1 and map2, so equal values show that the copy took over the
  // wood map with its parameters.
  EXPECT_EQ(paramsOf(scene)["map1"], paramsOf(scene)["map2"]);
  ASSERT_EQ(post("/api/slot", {{"path", Json::array()}, {"slot", 0}, {"action", "clear"}})->status,
            200);
  EXPECT_TRUE(state()["tree"]["slots"][0]["map"].is_null());
  EXPECT_EQ(post("/api/slot",
                 {{"path", Json::array()}, {"slot", 0}, {"action", "new"}, {"class", "Nope"}})
                ->status,
            400);
  // A misspelt class is answered as the scene loader answers it, with the nearest names.
  const auto misspelt = post(
      "/api/slot", {{"path", Json::array()}, {"slot", 0}, {"action", "new"}, {"class", "Wod"}});
  EXPECT_EQ(misspelt->status, 400);
  // Only the start of the list is compared, which leaves the further suggestions free to change.
  EXPECT_NE(misspelt->body.find("(nearest: ZelkanWood"), std::string::npos) << misspelt->body;
  // Slot 0 was cleared and both refused classes left it empty, so there is no map to go to.
  EXPECT_EQ(post("/api/navigate", {{"path", {0}}})->status, 404);
}

TEST_F(EditServerTest, ANewSceneStartsFromANoiseMap) {
  start("");
  const Json s = state();
  EXPECT_EQ(s["file"], "");
  EXPECT_EQ(s["tree"]["class"], "ZelkanNoise");
  // A new scene has no file name yet, so saving without one is refused until a name is given.
  EXPECT_EQ(post("/api/save", Json::object())->status, 400);
  EXPECT_EQ(post("/api/save", {{"file", "new.json"}})->status, 200);
  EXPECT_TRUE(std::filesystem::is_regular_file(root / "new.json"));
}

// The gradient control's right-click menu is answered in two steps: the page is told the menu,
// then sends the click again with the entry picked.
TEST_F(EditServerTest, TheGradientControlsMenuAndAltClickChangeItsKeys) {
  start("gradient_radial.json");
  const Json s = state();
  std::string control;
  for (const Json& rollout : s["rollouts"]) {
    for (const Json& c : rollout["controls"]) {
      if (c["kind"] == "custom" && c["className"] != "CurveControl") control = c["ref"];
    }
  }
  ASSERT_FALSE(control.empty());
  // Counts the keys in the session's scene rather than in an answer, so a click that is accepted
  // but changes nothing is noticed.
  const auto keyCount = [&] { return paramsOf(sceneJson(session->scene()))["positions"].size(); };
  const size_t keys = keyCount();
  const Json picture = controlOf(s, control);
  // The point lies near the left end, 4 pixels above the bottom edge. For a control 90 pixels
  // wide, x is 90 / 9 = 10.
  const int x = picture["w"].get<int>() / 9, y = picture["h"].get<int>() - 4;

  auto asked = post("/api/mouse", {{"ref", control}, {"message", "rup"}, {"x", x}, {"y", y}});
  ASSERT_EQ(asked->status, 200) << asked->body;
  const Json menu = Json::parse(asked->body)["menu"]["items"];
  ASSERT_FALSE(menu.empty());
  EXPECT_EQ(menu[0]["text"], "Add key");
  // Asking for the menu must leave the scene alone; the key comes only with the second request,
  // which repeats the click and names the entry.
  EXPECT_EQ(keyCount(), keys);
  auto added =
      post("/api/mouse",
           {{"ref", control}, {"message", "rup"}, {"x", x}, {"y", y}, {"menu", {"Add key"}}});
  ASSERT_EQ(added->status, 200) << added->body;
  EXPECT_EQ(keyCount(), keys + 1);

  // Alt and a left click where no key is adds one there.
  const int free = picture["w"].get<int>() * 2 / 3;
  ASSERT_EQ(post("/api/mouse", {{"ref", control},
                                {"message", "down"},
                                {"x", free},
                                {"y", y},
                                {"alt", true},
                                {"left", true}})
                ->status,
            200);
  // A press needs its release, as from a real mouse. The count is taken after it: one key from the
  // menu and one from the Alt click.
  ASSERT_EQ(
      post("/api/mouse", {{"ref", control}, {"message", "up"}, {"x", free}, {"y", y}})->status,
      200);
  EXPECT_EQ(keyCount(), keys + 2);

  auto png = get("/api/control.png?ref=" + control);
  ASSERT_EQ(png->status, 200);
  // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
  EXPECT_EQ(png->body.substr(1, 3), "PNG");
  EXPECT_EQ(
      post("/api/mouse", {{"ref", control}, {"message", "wheel"}, {"x", 1}, {"y", 1}})->status,
      400);
}

// The rollouts open on a map brought up to date, as the host opens them: the gradient's key editor
// and its key slots show the scene's five keys from the start.
TEST_F(EditServerTest, TheGradientShowsTheScenesKeysAtOnceAndIdleMovesChangeNothing) {
  start("gradient_radial.json");
  const Json s = state();
  EXPECT_EQ(paramsOf(sceneJson(session->scene()))["positions"].size(), 5u);
  size_t keySlots = 0;
  for (const Json& slot : s["tree"]["slots"]) {
    // rfind with position 0 matches at the start only, so this is a prefix test; the bool adds 1
    // for each key slot.
    keySlots += slot["name"].get<std::string>().rfind("Key #", 0) == 0;
  }
  EXPECT_EQ(keySlots, 5u);
  std::string control;
  for (const Json& rollout : s["rollouts"]) {
    for (const Json& c : rollout["controls"]) {
      if (c["kind"] == "custom" && c["className"] != "CurveControl") control = c["ref"];
    }
  }
  ASSERT_FALSE(control.empty());
  // Moves with no button held are sent whenever the pointer crosses the control. If they raised
  // the version, previews already asked for would be refused as outdated.
  for (int x : {5, 40, 80}) {
    ASSERT_EQ(
        post("/api/mouse", {{"ref", control}, {"message", "move"}, {"x", x}, {"y", 10}})->status,
        200);
  }
  EXPECT_EQ(state()["version"], s["version"]);
}

// The multi-texture map's "Open files" button asks for files: the page is told the dialog, then
// sends the click again with the files picked, named relative to the scene's folder.
TEST_F(EditServerTest, OpenFilesAsksThePageAndTakesThePickedFilesByRelativeNames) {
  // The bitmaps must lie beside the scene in the root folder, since the picked names are resolved
  // relative to it.
  std::filesystem::copy(examplesDir() / "bitmaps", root / "bitmaps",
                        std::filesystem::copy_options::recursive);
  start("pellion_tiles.json");
  const Json tree = state()["tree"];
  // The slot is found by its map's class, so the test does not depend on the order of slots; -1
  // means none was found and stops the test below.
  int slot = -1;
  for (const Json& s : tree["slots"]) {
    if (!s["map"].is_null() && s["map"]["class"] == "Pellion") slot = s["slot"];
  }
  ASSERT_GE(slot, 0);
  ASSERT_EQ(post("/api/navigate", {{"path", {slot}}})->status, 200);
  // The empty title searches all rollouts, as this map's button need not be in one called
  // "Parameters".
  const std::string open = refOf(state(), 1001, "");
  auto asked = post("/api/edit", {{"ref", open}, {"action", "click"}});
  ASSERT_EQ(asked->status, 200) << asked->body;
  const Json dialog = Json::parse(asked->body)["fileDialog"];
  EXPECT_EQ(dialog["title"], "Open file(s)");
  EXPECT_TRUE(dialog["multiple"]);

  auto picked =
      post("/api/edit", {{"ref", open},
                         {"action", "click"},
                         {"value", {{"files", {"bitmaps/rings.png", "bitmaps/wood.png"}}}}});
  ASSERT_EQ(picked->status, 200) << picked->body;
  // The Pellion map hangs in the root's map1, so its list of submaps lies two levels of blocks
  // deep.
  const Json submaps =
      sceneJson(session->scene())["map"]["blocks"]["params"]["map1"]["blocks"]["params"]["submaps"];
  ASSERT_EQ(submaps.size(), 2u);
  EXPECT_EQ(submaps[0]["blocks"]["bitmap"]["fileName"], "bitmaps/rings.png");
  EXPECT_EQ(submaps[1]["blocks"]["bitmap"]["fileName"], "bitmaps/wood.png");
  // The same request with a file that does not exist is refused, and the message gives the name as
  // the page sent it.
  auto missing =
      post("/api/edit",
           {{"ref", open}, {"action", "click"}, {"value", {{"files", {"bitmaps/none.png"}}}}});
  EXPECT_EQ(missing->status, 400);
  EXPECT_EQ(Json::parse(missing->body)["error"], "bitmaps/none.png: no such file");
}

}  // namespace
}  // namespace edittest
