/*
 * Runs the host program on a plug-in library with its describe command and checks the exit status
 * and the printed text. The listing of all classes is compared word by word, so column widths do
 * not matter, while the description of a single class must match to the character. Each run's
 * status is asserted first, with the error text as the message, since the output means little
 * after a failed run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/plugin/ClassTable.h"
#include "tests/plugin/HostRun.h"
#include "tests/plugin/PluginModule.h"

namespace {

// The lines of text, each split at white space.
std::vector<std::vector<std::string>> words(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  // An empty line gives an empty list of words, so the result has one entry for each line of text.
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    lines.emplace_back(std::istream_iterator<std::string>(fields),
                       std::istream_iterator<std::string>());
  }
  return lines;
}

// A class's line of the listing: its names, its category and the library it came from.
std::vector<std::string> listing(const ClassRow& row, const std::string& library) {
  std::vector<std::string> line{row.className, row.internalName};
  if (row.composite) {
    line.push_back("Compositors");
  } else {
    // The category "3D Maps" counts as two words here because words() splits the printed line at
    // the space.
    line.insert(line.end(), {"3D", "Maps"});
  }
  line.push_back(library);
  return line;
}

TEST(HostProgram, ListsEveryClassOfALoadedLibrary) {
  const HostRun run = runHost(plugin(kNoiseEveryClassLibrary) + "describe");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto lines = words(run.out);
  for (const ClassRow& row : kEveryClass) {
    // The whole line has to match, with no word missing or added, but the order of the lines is
    // left open and other lines, such as a heading, are ignored.
    EXPECT_NE(std::ranges::find(lines, listing(row, kNoiseEveryClassLibrary)), lines.end())
        << row.className << " in\n"
        << run.out;
  }
}

TEST(HostProgram, DescribesTheClassOfTheReleaseLibrary) {
  const HostRun run = runHost(plugin(kNoiseLibrary) + "describe Pellion");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Searching backwards from position 0 can match only at the very start, so rfind() returns 0 if
  // the output begins with this text and npos otherwise. Whatever follows the library line is not
  // checked.
  EXPECT_EQ(run.out.rfind("Pellion (internal name Pellion)\n"
                          "  class id (0x55c6d763, 0xc637bb2e), category Compositors\n"
                          "  library: " +
                              kNoiseLibrary + "\n",
                          0),
            0u)
      << run.out;
}

// The standalone library's map shows its parameters with that library's texts.
TEST(HostProgram, DescribesTheMapOfTheStandaloneLibrary) {
  const HostRun run = runHost(plugin(ZELKAN_MODULE_Varion12000) + "describe Pellion");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const char* shown :
       {"shown as \"Seed\"", "shown as \"Submaps\"", "shown as \"General Saturation\""}) {
    EXPECT_NE(run.out.find(shown), std::string::npos) << shown << " in\n" << run.out;
  }
}

// The name is both the argument of describe and the suffix of the test's name, so it may hold only
// characters googletest accepts there, which rules out spaces. The identity is the text the output
// must begin with.
struct ClassCase {
  const char* name;
  const char* identity;
};

class HostDescribeTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(HostDescribeTest, DescribesALoadedClass) {
  const HostRun run = runHost(plugin(kNoiseEveryClassLibrary) + "describe " + GetParam().name);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind(GetParam().identity, 0), 0u) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Classes, HostDescribeTest,
    ::testing::Values(ClassCase{"ZelkanWood",
                                "ZelkanWood (internal name ZelkanWood)\n"
                                "  class id (0x2bf7396b, 0x783d8f00), category 3D Maps\n"},
                      ClassCase{"ZelkanMapping",
                                "ZelkanMapping (internal name ZelkanMapping)\n"
                                "  class id (0x2fb3e417, 0x7d47fd34), category 3D Maps\n"},
                      ClassCase{"Pellion",
                                "Pellion (internal name Pellion)\n"
                                "  class id (0x55c6d763, 0xc637bb2e), category Compositors\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
