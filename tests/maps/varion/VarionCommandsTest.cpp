#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "maps/varion/VarionCommands.h"
#include "sdk/WindowMessages.h"
#include "tests/maps/varion/VarionFixture.h"

namespace {

using namespace variontest;

class VarionCommandsTest : public VarionFixture {
 protected:
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < map->NumSubTexmaps(); ++i) names.push_back(map->GetSubTexmap(i)->GetName());
    return names;
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (int i = 0; i < map->NumSubTexmaps(); ++i) paths.push_back(Entry(i)->FileName());
    return paths;
  }
};

// The dialog asked for: its title, one filter, multiple selection of existing files, explorer
// style, no read-only box, no places bar.
TEST_F(VarionCommandsTest, AsksForExistingFilesWithMultipleSelection) {
  ScriptedChooser chooser(std::nullopt);
  map->OpenFiles(nullptr);
  ASSERT_EQ(chooser.requests.size(), 1u);
  const FileDialogRequest& request = chooser.requests.front();
  EXPECT_EQ(request.title, "Open file(s)");
  using Filter = std::pair<std::string, std::string>;
  EXPECT_EQ(request.filters, std::vector<Filter>{Filter("All files", "*.*")});
  EXPECT_EQ(request.flags, OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST |
                               OFN_PATHMUSTEXIST | OFN_HIDEREADONLY);
  EXPECT_EQ(request.flagsEx, OFN_EX_NOPLACESBAR);
}

// One file and two files give entries named after the file with one separator between folder
// and name, whether or not the folder ends with one.
TEST_F(VarionCommandsTest, OneAndTwoFilesGiveNamedEntriesWithTheirPaths) {
  const struct {
    std::string directory;
    std::vector<std::string> names;
    std::vector<std::string> paths;
  } cases[] = {
      {"/maps", {"a.png"}, {"/maps/a.png"}},
      {"/maps", {"a.png", "b.png"}, {"/maps/a.png", "/maps/b.png"}},
      {"/maps/", {"a.png", "b.png"}, {"/maps/a.png", "/maps/b.png"}},
      {"/maps/", {"c.png"}, {"/maps/c.png"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.directory + " " + std::to_string(c.names.size()));
    Open(c.directory, c.names);
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(Paths(), c.paths);
    EXPECT_EQ(Block()->Count(p_submaps), static_cast<int>(c.names.size()));
  }
  // The command updated the map: the entries show their pictures.
  EXPECT_TRUE(Near(map->EvalColor(sc), Opaque(kPictures[2])));
}

// Opening replaces the whole list; a cancelled dialog keeps it.
TEST_F(VarionCommandsTest, OpeningReplacesTheListAndCancelKeepsIt) {
  OpenPictures();
  ASSERT_EQ(map->NumSubTexmaps(), 3);
  Texmap* first = map->GetSubTexmap(0);
  {
    ScriptedChooser cancel(std::nullopt);
    map->OpenFiles(nullptr);
  }
  EXPECT_EQ(map->NumSubTexmaps(), 3);
  EXPECT_EQ(map->GetSubTexmap(0), first);
  Open("/maps", {"b.png"});
  EXPECT_EQ(Names(), std::vector<std::string>{"b.png"});
}

// A path beyond 259 characters is refused, the others are opened.
TEST_F(VarionCommandsTest, PathsTooLongForTheirBufferAreRefused) {
  const std::string directory = "/" + std::string(249, 'd');  // 250 characters
  Open(directory, {"abc.png", "abcdefghij.png", "x.png"});
  EXPECT_EQ(Names(), (std::vector<std::string>{"abc.png", "x.png"}));
  EXPECT_EQ(Paths(), (std::vector<std::string>{directory + "/abc.png", directory + "/x.png"}));
}

// Filtering and blur reach every bitmap once per change, and new bitmaps get the map's values;
// a map of another class gets neither.
// The dialog's answer has room for 260000 characters: the folder, each name and the end of the
// list, each ended by a zero. A selection of exactly that many is taken; one of a character
// more does not fit, the dialog refuses it and the list stays as it was.
TEST_F(VarionCommandsTest, TheAnswerHoldsTwoHundredAndSixtyThousandCharacters) {
  // "/m" with its zero and the closing zero, then names of 250 characters and a shorter last
  // one, each with its zero.
  auto selectionOf = [](std::size_t characters) {
    FileSelection selection{"/m", {}};
    std::size_t left = characters - 4;
    while (left > 252) {
      selection.names.push_back(std::string(250, 'a'));
      left -= 251;
    }
    selection.names.push_back(std::string(left - 1, 'b'));
    return selection;
  };
  OpenPictures();
  ASSERT_EQ(map->NumSubTexmaps(), 3);
  {
    ScriptedChooser tooLong(selectionOf(260001));
    map->OpenFiles(nullptr);
  }
  EXPECT_EQ(map->NumSubTexmaps(), 3);
  const FileSelection fits = selectionOf(260000);
  {
    ScriptedChooser chooser(fits);
    map->OpenFiles(nullptr);
  }
  ASSERT_EQ(map->NumSubTexmaps(), static_cast<int>(fits.names.size()));
  EXPECT_EQ(Names(), fits.names);
}

TEST_F(VarionCommandsTest, FilteringAndBlurPushedOncePerChange) {
  Block()->SetValue(p_blur, 0, 2.5f);
  Block()->SetValue(p_filtering, 0, 1);
  Update();  // pushed to an empty list: the bitmaps opened next still get the values
  OpenPictures();
  auto* flat = new FlatMap(AColor(0.5f, 0.5f, 0.5f), Point3());
  Block()->Append(p_submaps, flat);
  Update();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Entry(i)->blurs, std::vector<float>{2.5f});
    EXPECT_EQ(Entry(i)->Filtering(), 1);
  }
  Block()->SetValue(p_rnd_hue, 0, 20.0f);  // another parameter: no push
  Update();
  Block()->SetValue(p_blur, 0, 4.0f);
  Update();
  Update(160);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Entry(i)->blurs, (std::vector<float>{2.5f, 4.0f}));
  Block()->SetValue(p_filtering, 0, 2);
  Update();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Entry(i)->Filtering(), 2);
    EXPECT_EQ(Entry(i)->blurs.size(), 3u);
  }
  EXPECT_TRUE(flat->blurs.empty());
  EXPECT_GT(flat->updates, 0);
}

// Reload reaches the bitmaps of the list only, once each, and updates the map.
TEST_F(VarionCommandsTest, ReloadAsksEveryBitmapOnceAndUpdates) {
  OpenPictures();
  auto* flat = new FlatMap(AColor(0.5f, 0.5f, 0.5f), Point3());
  Block()->Append(p_submaps, flat);
  Update();
  const int updates = flat->updates;
  Block()->SetValue(p_rnd_hue, 0, 30.0f);
  map->ReloadFiles();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Entry(i)->reloads, 1);
  EXPECT_EQ(flat->reloads, 0);
  EXPECT_EQ(flat->updates, updates + 1);
}

// The maker's page: a fixed address through the shell's "open" verb, shown normally.
TEST_F(VarionCommandsTest, BannerOpensTheMakersPage) {
  std::vector<ShellRequest> requests;
  ShellHandler previous = InstallShellHandler([&](const ShellRequest& r) {
    requests.push_back(r);
    return true;
  });
  OpenMakerPage(nullptr);
  InstallShellHandler(std::move(previous));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].verb, "open");
  EXPECT_EQ(requests[0].file, "https://zelkan.example/pellion/");
  EXPECT_EQ(requests[0].parameters, "");
  EXPECT_EQ(requests[0].show, SW_SHOWNORMAL);
}

}  // namespace
