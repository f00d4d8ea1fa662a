#pragma once

#include <sstream>
#include <string>

// The tally of a run of checks. A failed check prints where it stands, the library it was
// about (the subject) and what it expected, and makes the run's exit status non-zero.
struct CheckTally {
  int passed = 0;
  int failed = 0;
  std::string subject;
};

// Counts ok; when it is false, prints "file:line: subject: failed: what" to standard error.
// Answers ok.
bool Check(CheckTally& tally, bool ok, const std::string& what, const char* file, int line);

// Prints "N passed, N failed" and answers the exit status: 0 when every check passed and at
// least one ran, else 1.
int FinishChecks(const CheckTally& tally);

// Two strings are the same text, or both null.
bool SameText(const char* a, const char* b);

// Counts whether actual equals expected; a failure prints both values.
template <typename A, typename B>
bool CheckEqual(CheckTally& tally, const A& actual, const B& expected, const char* expression,
                const char* file, int line) {
  if (actual == expected) return Check(tally, true, expression, file, line);
  std::ostringstream text;
  text << expression << " (" << actual << " against " << expected << ")";
  return Check(tally, false, text.str(), file, line);
}

// Each argument is evaluated once.
#define CHECK(tally, condition) \
  Check((tally), static_cast<bool>(condition), #condition, __FILE__, __LINE__)
#define CHECK_EQ(tally, actual, expected) \
  CheckEqual((tally), (actual), (expected), #actual " == " #expected, __FILE__, __LINE__)
