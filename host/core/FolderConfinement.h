#pragma once

#include <filesystem>

namespace zelkan::host {

// The path name stands for, with every symbolic link resolved (a tail that does not exist yet kept
// as written), when that lies inside folder; throws InputError naming name and why otherwise.
// Relative names are taken below folder.
std::filesystem::path insideFolder(const std::filesystem::path& folder,
                                   const std::filesystem::path& name);

}  // namespace zelkan::host
