/*
 * Splits the dialog's answer into a directory and names, and joins the two again into full paths.
 * Both directions report failure through an empty optional instead of a shortened result.
 */
#include "maps/varion/FileAnswer.h"

#include <algorithm>
#include <filesystem>

namespace varionmap {
namespace {

constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

// The zero-terminated string at the start of text, or nothing when no terminator follows.
std::optional<std::string_view> terminated(std::span<const char> text) {
  const auto end = std::find(text.begin(), text.end(), '\0');
  if (end == text.end()) return std::nullopt;
  return std::string_view(text.data(), static_cast<size_t>(end - text.begin()));
}

}  // namespace

std::optional<FileAnswer> SplitFileAnswer(std::span<const char> answer, size_t nameOffset) {
  if (nameOffset == 0 || nameOffset >= answer.size()) return std::nullopt;
  const std::optional<std::string_view> first = terminated(answer);
  if (!first) return std::nullopt;
  FileAnswer result;
  // A single file "C:\maps\a.png" with offset 8 gives "C:\maps\"; with several, the first string
  // "C:\maps" is shorter than the offset and stays whole.
  result.directory = std::string(first->substr(0, nameOffset));
  // Without a directory the names would be joined to the root.
  if (result.directory.empty()) return std::nullopt;
  std::span<const char> rest = answer.subspan(nameOffset);
  for (;;) {
    const std::optional<std::string_view> name = terminated(rest);
    if (!name) return std::nullopt;
    if (name->empty()) break;
    result.names.emplace_back(*name);
    // The terminator was found inside rest, so skipping it stays in range; an exhausted rest fails
    // on the next pass.
    rest = rest.subspan(name->size() + 1);
  }
  if (result.names.empty()) return std::nullopt;
  return result;
}

std::optional<std::string> JoinFilePath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (path.empty() || path.back() != kSeparator) path.push_back(kSeparator);
  path.append(name);
  // The longest path accepted has 259 characters, leaving one for the terminator.
  if (path.size() >= kMaxPathBuffer) return std::nullopt;
  return path;
}

}  // namespace varionmap
