#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/bitmap/HostClasses.h"
#include "host/core/InputError.h"
#include "host/scene/SceneFile.h"

namespace {

// The ```json blocks of the scene documentation that are whole scenes (they open with a
// brace and hold a map), with the line each starts on.
struct DocBlock {
  int line;
  std::string text;
};

std::vector<DocBlock> wholeSceneBlocks() {
  std::ifstream in(std::string(ZELKAN_SOURCE_DIR) + "/docs/scenes.md");
  std::vector<DocBlock> blocks;
  std::string line, text;
  int number = 0, start = 0;
  bool inside = false;
  while (std::getline(in, line)) {
    ++number;
    if (!inside && line == "```json") {
      inside = true;
      start = number + 1;
      text.clear();
    } else if (inside && line == "```") {
      inside = false;
      if (text.rfind("{", 0) == 0 && text.find("\"map\"") != std::string::npos) {
        blocks.push_back({start, text});
      }
    } else if (inside) {
      text += line + "\n";
    }
  }
  return blocks;
}

// Every whole scene the documentation shows loads as written: parameter names, list texts and
// nesting stay in step with the maps.
TEST(SceneDocs, EveryWholeSceneShownLoads) {
  zelkan::host::registerHostClasses();
  const std::vector<DocBlock> blocks = wholeSceneBlocks();
  // The opening scene, two noise scenes and one each for wood, tile, distortion, gradient and
  // the multi-texture map.
  EXPECT_GE(blocks.size(), 8u);
  for (const DocBlock& block : blocks) {
    try {
      zelkan::host::parseScene(block.text, "docs/scenes.md");
    } catch (const zelkan::host::InputError& e) {
      ADD_FAILURE() << "the scene at docs/scenes.md line " << block.line << ": " << e.what();
    }
  }
}

}  // namespace
