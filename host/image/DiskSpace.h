#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zelkan::host {

// Refuses, before any work is done, to write a file of up to bytes where the file system that
// will hold it has less room free for this user: throws an InputError naming the file, with
// what it may take and what is free. A file system that cannot be asked, or that reports no
// size at all, is not refused.
void checkDiskSpace(const std::filesystem::path& output, uint64_t bytes);

// Bytes as people read them: "512 bytes", "3.2 MB", "16.0 GB" (powers of 1000).
std::string readableBytes(uint64_t bytes);

}  // namespace zelkan::host
