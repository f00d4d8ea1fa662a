#pragma once

#include "sdk/WinTypes.h"

// The rollout's commands. Beside the maker's web page, opened by a click on the banner, this
// file's source holds the map's open-file and reload commands (Varion::OpenFiles, ReloadFiles).
namespace varionmap {

// A fixed address; no user text reaches the shell.
inline constexpr const char* kMakerPage = "https://zelkan.example/pellion/";

// Opens kMakerPage with the shell's "open" verb, shown normally.
void OpenMakerPage(HWND owner);

}  // namespace varionmap
