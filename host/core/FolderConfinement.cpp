/*
 * Resolves folder and name to canonical paths and accepts the name when the folder's components
 * begin it.
 */
#include "host/core/FolderConfinement.h"

#include <algorithm>
#include <system_error>

#include "host/core/InputError.h"

namespace zelkan::host {

std::filesystem::path insideFolder(const std::filesystem::path& folder,
                                   const std::filesystem::path& name) {
  std::error_code error;
  const std::filesystem::path root = std::filesystem::canonical(folder, error);
  if (error) throw InputError(folder.string(), "", "the folder cannot be used: " + error.message());
  const std::filesystem::path given = name.is_absolute() ? name : root / name;
  // Links and ".." are resolved before the comparison, so a name is judged by where it ends up.
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(given, error);
  if (error) throw InputError(name.string(), "", "the path cannot be resolved: " + error.message());
  // Component by component, so /root-other is not taken for a place inside /root.
  const auto [rootEnd, nameAt] =
      std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  // With root /a/b, /a/b/c uses up all of root and passes, as does /a/b itself; /a/c stops at b
  // and is refused.
  if (rootEnd != root.end()) {
    throw InputError(
        name.string(), "",
        "lies outside the folder " + root.string() + " (as " + resolved.string() + ")");
  }
  return resolved;
}

}  // namespace zelkan::host
