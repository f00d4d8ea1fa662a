#pragma once

#include <filesystem>

namespace zelkan::host {

// Where relative file names in a scene (bitmaps) are looked up: the directory of the scene
// file being used. Set on the main thread before the maps update; empty means the working
// directory.
void setAssetDirectory(const std::filesystem::path& directory);

// name itself when absolute, else name below the asset directory.
std::filesystem::path resolveAsset(const std::filesystem::path& name);

}  // namespace zelkan::host
