#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "ScratchDirectory.h"
#include "host/bitmap/HostClasses.h"
#include "host/core/InputError.h"
#include "host/core/Warnings.h"
#include "host/scene/SceneFile.h"

namespace {

// The ```json blocks of the scene documentation that are whole scenes (they open with a
// brace and hold a map), with the line each starts on.
struct DocBlock {
  int line;
  std::string text;
};

std::ifstream docsPage() {
  return std::ifstream(std::string(ZELKAN_SOURCE_DIR) + "/docs/scenes.md");
}

std::vector<DocBlock> wholeSceneBlocks() {
  std::ifstream in = docsPage();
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

// An example of what the host says about a scene: a block opened with "```json error FILE
// [ARG...]" (or "json warning") holding the scene, followed by a ```text block holding the line
// zelkan render FILE -o OUT.png ARG... writes.
struct MessageExample {
  int line;
  bool warning;
  std::vector<std::string> fileAndArgs;
  std::string scene, message;
};

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> all;
  for (std::string word; in >> word;) all.push_back(word);
  return all;
}

std::vector<MessageExample> messageExamples() {
  std::ifstream in = docsPage();
  std::vector<MessageExample> examples;
  std::string line;
  // 0: outside; 1: in a scene; 2: between the scene and its message; 3: in the message.
  int state = 0, number = 0;
  MessageExample example{};
  while (std::getline(in, line)) {
    ++number;
    const std::vector<std::string> info = words(line.rfind("```", 0) == 0 ? line.substr(3) : "");
    if (state == 0 && info.size() >= 3 && info[0] == "json" &&
        (info[1] == "error" || info[1] == "warning")) {
      example = {number, info[1] == "warning", {info.begin() + 2, info.end()}, "", ""};
      state = 1;
    } else if (state == 1 && line == "```") {
      state = 2;
    } else if (state == 1) {
      example.scene += line + "\n";
    } else if (state == 2) {
      EXPECT_EQ(line, "```text") << "docs/scenes.md line " << number
                                 << ": an example scene is followed by its message";
      state = line == "```text" ? 3 : 0;
    } else if (state == 3 && line == "```") {
      examples.push_back(example);
      state = 0;
    } else if (state == 3) {
      example.message += (example.message.empty() ? "" : "\n") + line;
    }
  }
  return examples;
}

// Every message the documentation shows for a scene is, word for word, what the host says: an
// error fails the render and writes nothing, a warning leaves the picture written.
TEST(SceneDocs, EveryMessageShownIsWhatTheHostSays) {
  const std::vector<MessageExample> examples = messageExamples();
  // The Errors section's examples, those of --set and the tile map's warning.
  EXPECT_GE(examples.size(), 15u);
  for (const MessageExample& example : examples) {
    ScratchDirectory dir;
    const std::string& file = example.fileAndArgs.front();
    dir.writeFile(file, example.scene);
    std::vector<std::string> args = {"--quiet", "render", (dir / file).string(), "-o",
                                     (dir / "out.png").string()};
    args.insert(args.end(), example.fileAndArgs.begin() + 1, example.fileAndArgs.end());
    std::vector<std::string> warnings;
    const zelkan::host::WarningSink previous = zelkan::host::setWarningSink(
        [&](const std::string& w) { warnings.push_back("zelkan: warning: " + w); });
    const RunResult r = run(args);
    zelkan::host::setWarningSink(previous);
    // The host names the file as it was given; the page names it without the directory.
    std::string said = example.warning ? (warnings.empty() ? "" : warnings.front()) : r.err;
    for (size_t at; (at = said.find(dir.path().string() + "/")) != std::string::npos;) {
      said.erase(at, dir.path().string().size() + 1);
    }
    const std::string where = "docs/scenes.md line " + std::to_string(example.line);
    EXPECT_EQ(said, example.message + (example.warning ? "" : "\n")) << where;
    EXPECT_EQ(r.status, example.warning ? 0 : 1) << where << ": " << r.err;
    EXPECT_EQ(std::filesystem::exists(dir / "out.png"), example.warning) << where;
  }
}

}  // namespace
