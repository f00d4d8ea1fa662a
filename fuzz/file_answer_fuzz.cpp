// The multi-texture map's open-file answer: the first two input bytes are the dialog's name
// offset, the rest its buffer, ended by the pair of zero characters the dialog always writes.
// The buffer is exactly that long, so that any read beyond it is caught, and each name found
// is joined to the directory as the map does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "maps/varion/FileAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t nameOffset = size_t(data[0]) | size_t(data[1]) << 8;
  std::vector<char> answer(size, '\0');
  std::copy(data + 2, data + size, answer.begin());
  const std::optional<varionmap::FileAnswer> files = varionmap::SplitFileAnswer(answer, nameOffset);
  if (!files) return 0;
  if (files->directory.empty() || files->names.empty()) __builtin_trap();
  for (const std::string& name : files->names) {
    if (name.empty() || name.find('\0') != std::string::npos) __builtin_trap();
    const std::optional<std::string> path = varionmap::JoinFilePath(files->directory, name);
    if (path && path->size() >= varionmap::kMaxPathBuffer) __builtin_trap();
  }
  return 0;
}
