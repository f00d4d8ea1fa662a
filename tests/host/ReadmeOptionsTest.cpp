#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "CommandLineRun.h"

namespace {

// The README's "Using the host" section.
std::string usingTheHost() {
  std::ifstream in(std::string(ZELKAN_SOURCE_DIR) + "/README.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  const size_t start = all.find("## Using the host");
  const size_t end = all.find("\n## ", start + 1);
  return start == std::string::npos ? "" : all.substr(start, end - start);
}

// The long options a help text lists ("  --size TEXT ...", "  -o,--output TEXT"), --help left out.
std::vector<std::string> optionsOf(const std::string& help) {
  std::vector<std::string> options;
  const std::regex option(R"(^  (?:-\w,)?(--[a-z][a-z-]*))");
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    std::smatch found;
    if (std::regex_search(line, found, option) && found[1] != "--help") {
      options.push_back(found[1]);
    }
  }
  return options;
}

// Every command and every option the program offers has its line in the README, as a table
// row that starts with it in backquotes.
TEST(Readme, UsingTheHostListsEveryCommandAndOption) {
  const std::string section = usingTheHost();
  ASSERT_FALSE(section.empty());
  const RunResult top = run({"--help"});
  std::vector<std::string> options = optionsOf(top.out);
  const std::regex command(R"(^  ([a-z]+)  )");
  std::istringstream lines(top.out.substr(top.out.find("Subcommands:")));
  int commands = 0;
  for (std::string line; std::getline(lines, line);) {
    std::smatch found;
    if (!std::regex_search(line, found, command)) continue;
    ++commands;
    EXPECT_NE(section.find("\n| `" + found[1].str()), std::string::npos) << found[1];
    const std::vector<std::string> own = optionsOf(run({found[1], "--help"}).out);
    options.insert(options.end(), own.begin(), own.end());
  }
  EXPECT_EQ(commands, 8);
  for (const std::string& option : options) {
    const bool listed = section.find("| `" + option) != std::string::npos ||
                        section.find("`, `" + option) != std::string::npos;
    EXPECT_TRUE(listed) << option;
  }
}

}  // namespace
