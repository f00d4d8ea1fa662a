#pragma once

#include <span>
#include <string_view>

namespace zelkan::host::edit {

// A file of the editor's page (host/edit/web/), built into the program.
struct WebFile {
  std::string_view name;
  std::string_view bytes;
};

std::span<const WebFile> webFiles();

}  // namespace zelkan::host::edit
