#include "host/core/AssetDirectory.h"

namespace zelkan::host {
namespace {

std::filesystem::path assetDirectory;

}  // namespace

void setAssetDirectory(const std::filesystem::path& directory) { assetDirectory = directory; }

std::filesystem::path resolveAsset(const std::filesystem::path& name) {
  if (name.is_absolute() || assetDirectory.empty()) return name;
  return assetDirectory / name;
}

}  // namespace zelkan::host
