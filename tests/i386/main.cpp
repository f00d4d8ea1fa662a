#include <vector>

#include "tests/i386/Check.h"
#include "tests/i386/ExpectedLibrary.h"
#include "tests/i386/LibraryChecks.h"
#include "tests/plugin/ClassTable.h"
#include "tests/plugin/LibraryAnswers.h"

// Checks every plug-in library of a 32-bit build, and the program and SDK library themselves,
// without a test framework; the exit status is non-zero when any check failed.
int main() {
  std::vector<ExpectedLibrary> libraries = {
      {"release14000/ZelkanNoise",
       ZELKAN_MODULE_ZelkanNoise,
       kNoiseLibraryDescription,
       kNoiseLibraryVersion,
       {kVarionRow}},
      {"every-class/ZelkanNoise", ZELKAN_MODULE_ZelkanNoiseEveryClass, kNoiseLibraryDescription,
       kNoiseLibraryVersion, kEveryClass},
  };
  for (const VarionBuild& build : kVarionBuilds) {
    libraries.push_back({build.name, build.path, nullptr, build.version, {kVarionRow}});
  }

  CheckTally tally;
  tally.subject = "program";
  CheckIsI386(tally, "/proc/self/exe");
  tally.subject = "sdk";
  CheckIsI386(tally, ZELKAN_SDK_LIBRARY);
  for (const ExpectedLibrary& library : libraries) CheckLibrary(tally, library);
  return FinishChecks(tally);
}
