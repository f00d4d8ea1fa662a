#include "host/image/DiskSpace.h"

#include <sys/statvfs.h>

#include <cstdio>
#include <string>

#include "host/core/InputError.h"

namespace zelkan::host {
namespace {

// The folder the file goes into: that of the file a link names, when output is one.
std::filesystem::path folderOf(const std::filesystem::path& output) {
  std::error_code error;
  std::filesystem::path file = output;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(output, error))) {
    const std::filesystem::path named = std::filesystem::canonical(output, error);
    if (!error) file = named;
  }
  const std::filesystem::path folder = file.parent_path();
  return folder.empty() ? "." : folder;
}

}  // namespace

std::string readableBytes(uint64_t bytes) {
  if (bytes < 1000) return std::to_string(bytes) + " bytes";
  const char* units[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
  double value = double(bytes) / 1000.0;
  int unit = 0;
  while (value >= 1000.0 && unit < 5) {
    value /= 1000.0;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
  return text;
}

void checkDiskSpace(const std::filesystem::path& output, uint64_t bytes) {
  struct statvfs disk {};
  // A file system of no size (/proc, /sys) holds no files: writing there fails on its own.
  if (statvfs(folderOf(output).c_str(), &disk) != 0 || disk.f_blocks == 0) return;
  const uint64_t free = uint64_t(disk.f_bavail) * uint64_t(disk.f_frsize);
  if (bytes <= free) return;
  throw InputError(output.string(), "",
                   "may take up to " + readableBytes(bytes) +
                       " (the picture uncompressed), more than the " + readableBytes(free) +
                       " free on its disk");
}

}  // namespace zelkan::host
