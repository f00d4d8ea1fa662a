#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The zelkan command line run in this process.
struct RunResult {
  int status;
  std::string out, err;
};

RunResult run(const std::vector<std::string>& args);

// The arguments with every "@" in them replaced by the directory.
std::vector<std::string> inDirectory(const std::vector<std::string>& args,
                                     const std::filesystem::path& directory);

std::string fileBytes(const std::filesystem::path& path);
