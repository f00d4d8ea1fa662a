/*
 * Keeps two process-wide paths without a lock: the directory that relative names are joined to and
 * the folder that readableAsset holds the joined path to.
 */
#include "host/core/AssetDirectory.h"

#include "host/core/FolderConfinement.h"

namespace zelkan::host {
namespace {

std::filesystem::path assetDirectory;
std::filesystem::path confiningFolder;

}  // namespace

void setAssetDirectory(const std::filesystem::path& directory) { assetDirectory = directory; }

std::filesystem::path resolveAsset(const std::filesystem::path& name) {
  if (name.is_absolute() || assetDirectory.empty()) return name;
  return assetDirectory / name;
}

void confineAssetsTo(const std::filesystem::path& folder) { confiningFolder = folder; }

std::filesystem::path readableAsset(const std::filesystem::path& name) {
  const std::filesystem::path resolved = resolveAsset(name);
  if (confiningFolder.empty()) return resolved;
  // A path still relative here, as when no asset directory is set, is taken below confiningFolder,
  // not the working directory.
  return insideFolder(confiningFolder, resolved);
}

}  // namespace zelkan::host
