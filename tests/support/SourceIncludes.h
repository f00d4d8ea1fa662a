#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The paths a source file includes, quoted or bracketed, in the order written.
std::vector<std::string> IncludesOf(const std::filesystem::path& file);
