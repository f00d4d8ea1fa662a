#pragma once

namespace zelkan::host {

// The zlib level PNG files are compressed at: 0 (stored, fastest) to 9 (smallest, slowest).
// Set once, on the main thread, before any image is written.
inline constexpr int kDefaultPngLevel = 6;
void setPngLevel(int level);
int pngLevel();

}  // namespace zelkan::host
