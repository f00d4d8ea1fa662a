/*
 * Reads a file line by line and collects what its include directives name; a file that can't be
 * opened yields an empty list.
 */
#include "tests/support/SourceIncludes.h"

#include <fstream>
#include <regex>

std::vector<std::string> IncludesOf(const std::filesystem::path& file) {
  static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::vector<std::string> included;
  std::ifstream in(file);
  std::smatch match;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_search(line, match, include)) included.push_back(match[1]);
  }
  return included;
}
