#pragma once

#include <filesystem>

namespace zelkan::host {

// Where relative file names in a scene (bitmaps) are looked up: the directory of the scene
// file being used. Set on the main thread before the maps update; empty means the working
// directory.
void setAssetDirectory(const std::filesystem::path& directory);

// name itself when absolute, else name below the asset directory.
std::filesystem::path resolveAsset(const std::filesystem::path& name);

// Confines the files scenes may read to folder (after symbolic links); empty lifts it.
void confineAssetsTo(const std::filesystem::path& folder);

// resolveAsset(name), refused with an InputError naming it when it lies outside the confining
// folder.
std::filesystem::path readableAsset(const std::filesystem::path& name);

}  // namespace zelkan::host
