#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

// The *.json files directly in examples/, sorted; its subdirectories hold assets, not examples.
// Listed when a test runs, so a new example is covered as soon as it is there.
inline std::vector<std::filesystem::path> exampleScenes() {
  const std::filesystem::path examples = std::filesystem::path(ZELKAN_SOURCE_DIR) / "examples";
  std::vector<std::filesystem::path> scenes;
  for (const auto& entry : std::filesystem::directory_iterator(examples)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      scenes.push_back(entry.path());
    }
  }
  std::sort(scenes.begin(), scenes.end());
  return scenes;
}
