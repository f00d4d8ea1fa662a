#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/bitmap/HostClasses.h"
#include "host/core/InputError.h"
#include "host/scene/ListEntries.h"
#include "host/scene/SceneFile.h"

namespace {

using zelkan::host::matchEntry;

const std::vector<std::string> kEntries = {"Custom (See the text field below)",
                                           "Herringbone",
                                           "Worley (Voronoi)",
                                           "Worley",
                                           "Grid (fine)",
                                           "Grid (coarse)",
                                           "(Plain)",
                                           "Open (ended"};

// An entry is named by its whole text, or by the text before its bracketed explanation when
// no other entry starts the same; a short text that several share names none of them.
TEST(ListEntryText, NamesAnEntryByItsWholeOrShortText) {
  struct Case {
    const char* text;
    std::optional<size_t> index;
    std::vector<size_t> candidates;
  };
  const Case cases[] = {
      {"Custom (See the text field below)", 0, {}},
      {"Custom", 0, {}},
      {"Herringbone", 1, {}},
      // An entry whose whole text is another's short text is the one meant.
      {"Worley", 3, {}},
      {"Worley (Voronoi)", 2, {}},
      {"Grid", std::nullopt, {4, 5}},
      {"Grid (coarse)", 5, {}},
      // No short text without something before the brackets, or without the closing one.
      {"", std::nullopt, {}},
      {"Open", std::nullopt, {}},
      {"custom", std::nullopt, {}},
      {"Custom (See", std::nullopt, {}},
  };
  for (const Case& c : cases) {
    const zelkan::host::EntryMatch match = matchEntry(kEntries, c.text);
    EXPECT_EQ(match.index, c.index) << c.text;
    EXPECT_EQ(match.candidates, c.candidates) << c.text;
  }
}

// A scene names the tile map's custom style by its short text as well as by its whole one.
TEST(ListEntryText, ShortTextInASceneIsTheEntry) {
  zelkan::host::registerHostClasses();
  const auto styleOf = [](const std::string& style) {
    const zelkan::host::Scene scene = zelkan::host::parseScene(
        R"({"map": {"class": "ZelkanTile", "blocks": {"params": {"style": )" + style + "}}}}",
        "tiles.json");
    return zelkan::host::sceneJson(scene)["map"]["blocks"]["params"]["style"];
  };
  EXPECT_EQ(styleOf(R"("Custom")"), 0);
  EXPECT_EQ(styleOf(R"x("Custom (See the text field below)")x"), 0);
  EXPECT_EQ(styleOf(R"("Herringbone")"), 1);
  try {
    styleOf(R"("Herring")");
    ADD_FAILURE() << "a style that is no entry was taken";
  } catch (const zelkan::host::InputError& e) {
    EXPECT_STREQ(e.what(),
                 "tiles.json: $.map.blocks.params.style: unknown entry 'Herring' of 'style' "
                 "(nearest: Herringbone)");
  }
}

}  // namespace
