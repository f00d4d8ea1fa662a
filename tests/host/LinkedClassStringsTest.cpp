#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/cli/CommandLine.h"

namespace {

struct LinkedClass {
  const char* name;
  const char* listEntries;  // one list parameter's entries as describe prints them
  const char* shownAs;      // one parameter's display text
};

class LinkedClassStrings : public testing::TestWithParam<LinkedClass> {};

// The classes the host links find their texts through the host's own module, as they would in a
// library: every list parameter shows its entries and the named parameters their display texts.
TEST_P(LinkedClassStrings, EveryListShowsItsEntries) {
  std::ostringstream out, err;
  ASSERT_EQ(zelkan::host::runCommandLine({"describe", GetParam().name}, out, err), 0) << err.str();
  const std::string text = out.str();
  EXPECT_NE(text.find(GetParam().listEntries), std::string::npos) << text;
  EXPECT_NE(text.find(GetParam().shownAs), std::string::npos) << text;
  std::istringstream lines(text);
  for (std::string line, next; std::getline(lines, line);) {
    if (line.find("(list entry)") == std::string::npos) continue;
    ASSERT_TRUE(std::getline(lines, next)) << line;
    EXPECT_NE(next.find("entries: 0 "), std::string::npos) << line << "\n" << next;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, LinkedClassStrings,
    testing::Values(
        LinkedClass{"ZelkanNoise", "entries: 0 None, 1 Fractal, 2 Turbulence",
                    "shown as \"Noise Function\""},
        LinkedClass{"ZelkanWood",
                    "entries: 0 Radial wood, 1 Perlin wood, 2 Simplex wood, 3 Linear wood",
                    "shown as \"Wood type\""},
        LinkedClass{"ZelkanTile", "entries: 0 None, 1 Linear, 2 Round, 3 Smooth",
                    "shown as \"Tile style\""},
        LinkedClass{
            "ZelkanGradient",
            "entries: 0 Linear, 1 Smooth, 2 Solid - Nearest, 3 Solid - Left, 4 Solid - Right",
            "shown as \"Gradient type\""},
        LinkedClass{"Pellion", "entries: 0 Material ID, 1 Object, 2 ZelkanTile",
                    "shown as \"General Hue\""}),
    [](const testing::TestParamInfo<LinkedClass>& info) { return std::string(info.param.name); });

}  // namespace
