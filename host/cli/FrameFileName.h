#pragma once

#include <filesystem>

namespace zelkan::host {

// The file of one frame of a sequence: the frame number, four digits or more (a minus sign
// before negative ones), put before the extension: out.png, frame 7 -> out.0007.png.
std::filesystem::path frameFileName(const std::filesystem::path& output, int frame);

}  // namespace zelkan::host
