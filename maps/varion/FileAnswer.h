#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The answer of the open-file dialog with multiple selection, split into the directory and the
// names chosen in it. The answer comes from outside: nothing is read beyond its buffer.
namespace varionmap {

// Full paths are assembled in buffers of this many characters, the terminator included.
inline constexpr size_t kMaxPathBuffer = 260;

struct FileAnswer {
  std::string directory;
  std::vector<std::string> names;
};

// answer holds the first string and, from nameOffset on, the names, each ended by a zero
// character, the list by an empty name. The directory is the first string cut at nameOffset:
// with several files that is the whole first string, with one the full path's directory. No
// answer when nameOffset lies outside the buffer or is 0, when a string runs off the end of the
// buffer, or when the directory or the list of names is empty.
std::optional<FileAnswer> SplitFileAnswer(std::span<const char> answer, size_t nameOffset);

// directory + the host's path separator + name, the separator only when directory does not
// already end with one; no path when it would not fit kMaxPathBuffer.
std::optional<std::string> JoinFilePath(std::string_view directory, std::string_view name);

}  // namespace varionmap
