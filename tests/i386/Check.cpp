/*
 * Keeps the counts of a run in a tally the caller owns and turns them into an exit status at the
 * end.
 */
#include "tests/i386/Check.h"

#include <cstring>
#include <iostream>

bool Check(CheckTally& tally, bool ok, const std::string& what, const char* file, int line) {
  if (ok) {
    ++tally.passed;
  } else {
    ++tally.failed;
    std::cerr << file << ":" << line << ": " << tally.subject << ": failed: " << what << "\n";
  }
  return ok;
}

int FinishChecks(const CheckTally& tally) {
  std::cout << tally.passed << " passed, " << tally.failed << " failed\n";
  return tally.failed == 0 && tally.passed > 0 ? 0 : 1;
}

bool SameText(const char* a, const char* b) {
  // strcmp may not be given a null, so pointers are compared then, and null differs from "".
  return a == nullptr || b == nullptr ? a == b : std::strcmp(a, b) == 0;
}
